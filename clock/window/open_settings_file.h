#pragma once

#include "platform/window/wnd.h"

// Lets the user choose a file (a spreadsheet by default, a program, or any
// file) and opens it with its default action; tells the user when that fails.
// The chooser starts at the file chosen last.
void OpenSettingsFile(CWnd* owner);
