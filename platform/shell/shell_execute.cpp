#include "platform/shell/shell_execute.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "platform/shell/default_application.h"

namespace {

constexpr INT_PTR kStarted = 42;

HINSTANCE Result(INT_PTR value) {
    return reinterpret_cast<HINSTANCE>(value);
}

INT_PTR ResultOf(OpenResult opened) {
    switch (opened) {
        case OpenResult::kOpened:
            return kStarted;
        case OpenResult::kNoApplication:
            return SE_ERR_NOASSOC;
        case OpenResult::kFailed:
            break;
    }
    return SE_ERR_ACCESSDENIED;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           strncasecmp(text.data() + text.size() - end.size(), end.data(), end.size()) == 0;
}

// Whether the file starts as a program does: an ELF header or a "#!" line.
bool LooksLikeAProgram(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    char head[4] = {};
    const ssize_t n = read(fd, head, sizeof head);
    close(fd);
    const std::string_view start(head, n > 0 ? static_cast<size_t>(n) : 0);
    return start.starts_with(
               "\x7F"
               "ELF") ||
           start.starts_with("#!");
}

// As file managers have it: the exec bit alone (which every file of some
// drives carries) does not make a document a program, and a desktop entry
// is shown, never run.
bool IsProgram(const std::string& path, const struct stat& status) {
    return S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0 &&
           !EndsWithIgnoringCase(path, ".desktop") && LooksLikeAProgram(path);
}

}  // namespace

HINSTANCE ShellExecuteA(HWND /*hwnd*/, const char* /*lpOperation*/, const char* lpFile,
                        const char* /*lpParameters*/, const char* /*lpDirectory*/,
                        int /*nShowCmd*/) {
    if (!lpFile || !*lpFile) return Result(ERROR_FILE_NOT_FOUND);
    // Absolute, so that a program is never looked up along PATH and a name
    // with a leading dash is never read as an option.
    std::error_code ignored;
    const std::string path = std::filesystem::absolute(lpFile, ignored).string();
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return Result(ERROR_FILE_NOT_FOUND);
    if (IsProgram(path, status)) {
        return Result(QProcess::startDetached(QFile::decodeName(path.c_str()), {})
                          ? kStarted
                          : SE_ERR_ACCESSDENIED);
    }
    return Result(ResultOf(OpenInDefaultApplication(path)));
}
