#pragma once

#include <string>

// Kept apart from the Windows types: GIO's headers define TRUE and FALSE.

enum class OpenResult { kOpened, kNoApplication, kFailed };

// Opens the file at `localPath` (bytes as the file system has them) in the
// desktop's default application for its type, and says whether that started.
OpenResult OpenInDefaultApplication(const std::string& localPath);
