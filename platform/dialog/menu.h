#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// A menu's entries, in order. A dialog's system menu is one of these; it shows
// as the dialog's context menu (see CDialog::GetSystemMenu).
class CMenu {
  public:
    struct Entry {
        UINT flags;
        UINT_PTR id;
        std::string text;  // UTF-8; '&' marks the access key
    };

    // Adds a string entry that sends command nIDNewItem, or, with MF_SEPARATOR,
    // a separator line.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);

    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};
