#include "platform/text/app_name.h"

#include <QFile>
#include <QFileInfo>

#include <string>

#include "platform/text/qt_text.h"

// Read from the running executable itself, so that it is known before Qt's
// application object exists (a display that fails to open is reported under
// this name) and once for the whole run: every pointer handed out stays valid.
const char* AfxGetAppName() {
    static const std::string name = FromQString(
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).completeBaseName());
    return name.c_str();
}
