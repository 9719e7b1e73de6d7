#pragma once

#include <QString>

#include <string>
#include <string_view>

// The system's texts are UTF-8 bytes; Qt's are UTF-16. Every text crosses here.
QString ToQString(std::string_view utf8);
std::string FromQString(const QString& text);
