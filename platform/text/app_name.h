#pragma once

// The program's name: its executable's file name without the extension, in
// UTF-8. The caption of the message boxes that have none of their own. The
// text lives as long as the program.
const char* AfxGetAppName();
