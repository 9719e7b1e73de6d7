#pragma once

#include "platform/win_types.h"

// Failure values of ShellExecuteA; anything above 32 is success.
inline constexpr int ERROR_FILE_NOT_FOUND = 2;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_NOASSOC = 31;

// The file's default action, the only one the programs use (no verb, no
// parameters, no folder): a program file (a regular file that may be
// executed and starts with an ELF header or a "#!" line, and is no desktop
// entry) is started on its own with its path as the whole argument vector,
// never through a shell; any other file, whatever its mode bits, opens in the
// desktop's default application for its type. The answer is known before
// this returns (a few seconds at most, while the windows go on painting): a
// value above 32 when it started, else ERROR_FILE_NOT_FOUND (missing file),
// SE_ERR_NOASSOC (no application for the type) or SE_ERR_ACCESSDENIED (the
// start failed). `lpFile` is the path as the file system has it (bytes, not a
// text: a name need not be UTF-8); a relative path is taken from the working
// folder.
HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile,
                        const char* lpParameters, const char* lpDirectory, int nShowCmd);
