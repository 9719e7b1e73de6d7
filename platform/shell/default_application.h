#pragma once

#include <string>

// Kept apart from the Windows types: GIO's headers define TRUE and FALSE.

enum class OpenResult { kOpened, kNoApplication, kFailed };

// Opens the file at `localPath` (bytes as the file system has them) in the
// desktop's default application for its type, and says whether that started.
// The windows go on painting meanwhile; a desktop that gives no answer within
// a few seconds (a session bus that does not answer) makes it a failure.
OpenResult OpenInDefaultApplication(const std::string& localPath);
