#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// A dialog resource: the window and its controls, placed in dialog units of
// the dialog's font (a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height).

enum class DialogItemKind {
    PushButton,
    DefPushButton,    // the button that Enter presses wherever the focus is
    Static,           // left-aligned text, '&' shown as it stands
    Edit,             // one line with a border, scrolling horizontally
    GroupBox,         // a titled frame; takes no focus
    AutoRadioButton,  // checks itself and clears the others of its group
    Icon,             // the icon resource `icon`, at its natural size
};

// Item styles that change behaviour here.
inline constexpr DWORD WS_TABSTOP = 0x00010000;  // visited by Tab, in template order
inline constexpr DWORD WS_GROUP = 0x00020000;    // starts a group; a radio group ends before it

inline constexpr int IDC_STATIC = -1;

struct DialogItem {
    DialogItemKind kind;
    int id;
    std::string text;  // UTF-8
    int x, y, cx, cy;  // dialog units
    DWORD style = 0;
    UINT icon = 0;  // resource id, for DialogItemKind::Icon
};

struct DialogTemplate {
    UINT id;
    std::string caption;  // UTF-8
    int cx, cy;           // client size in dialog units
    std::string fontName;
    int pointSize;
    std::vector<DialogItem> items;  // in template order: the order of Tab and of groups
};
