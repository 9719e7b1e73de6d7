#pragma once

#include <string>

#include "platform/window/wnd.h"

// Lets the user choose a file (a spreadsheet by default, a program, or any
// file) and opens it with its default action; tells the user when that fails.
// The chooser starts at `chosenFilePath`, the file chosen last (empty at
// first), and leaves the new choice there, as the file system names it (never
// as a text: a name need not be UTF-8). It is not limited to 260 bytes:
// cutting a long path would open another file.
void OpenSettingsFile(CWnd* owner, std::string& chosenFilePath);
