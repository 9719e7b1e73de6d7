#include "platform/text/app_name.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <string>

#include "platform/text/qt_text.h"

const char* AfxGetAppName() {
    static std::string name;
    name = FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    return name.c_str();
}
