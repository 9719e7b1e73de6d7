#pragma once

#include <string>

#include "platform/win_types.h"

inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// What the file chooser is asked. Fields left zero are unused.
struct OPENFILENAMEA {
    DWORD lStructSize = 0;  // sizeof(OPENFILENAMEA)
    HWND hwndOwner = nullptr;
    // Pairs of a description and its patterns ("*.xls", several joined by
    // ';'), each ending in a NUL byte, the list ending in an empty string. As
    // on Windows, "*.*" means every file, names without a dot too.
    const char* lpstrFilter = nullptr;
    DWORD nFilterIndex = 0;  // the pair shown first, from 1; 0 is the first pair
    // In: the file to start from (its folder is where the chooser opens; the
    // working folder when empty).
    // Out: the chosen file's full path. No length limit: a long path is kept
    // whole, never cut. Paths are bytes as the file system has them, not
    // texts, so that a name in any bytes leads to that very file.
    std::string* lpstrFile = nullptr;
    const char* lpstrTitle = nullptr;  // UTF-8
    DWORD Flags = 0;
    // Added (after a dot) to a typed name that has no dot, unless a file of
    // exactly the typed name exists.
    const char* lpstrDefExt = nullptr;
};

// Shows the file chooser, modal to the owner, with UTF-8 texts.
// TRUE when the user chose a file (with OFN_FILEMUSTEXIST, only an existing
// one: another name is refused with a warning and the chooser stays open);
// FALSE, the path unchanged, when they cancelled. The working folder of the
// process never changes.
BOOL GetOpenFileNameA(OPENFILENAMEA* lpofn);
