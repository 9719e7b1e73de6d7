#pragma once

#include <QString>

#include <string_view>

// The system's texts are CP932 bytes; Qt's are Unicode. Every text crosses here.
QString ToQString(std::string_view cp932);
std::string FromQString(const QString& text);
