#include "platform/shell/shell_execute.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/shell/default_application.h"
#include "platform/text/qt_text.h"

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

}  // namespace

HINSTANCE ShellExecuteA(HWND /*hwnd*/, const char* /*lpOperation*/, const char* lpFile,
                        const char* /*lpParameters*/, const char* /*lpDirectory*/,
                        int /*nShowCmd*/) {
    if (!lpFile) return Result(ERROR_FILE_NOT_FOUND);
    // Absolute, so that a program is never looked up along PATH and a name
    // with a leading dash is never read as an option.
    const QString path = QFileInfo(ToQString(lpFile)).absoluteFilePath();
    const QByteArray local = QFile::encodeName(path);
    struct stat status {};
    if (stat(local.constData(), &status) != 0) return Result(ERROR_FILE_NOT_FOUND);
    if (S_ISREG(status.st_mode) && access(local.constData(), X_OK) == 0) {
        return Result(QProcess::startDetached(path, {}) ? kStarted : SE_ERR_ACCESSDENIED);
    }
    return Result(ResultOf(OpenInDefaultApplication(local.toStdString())));
}
