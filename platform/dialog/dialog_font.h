#pragma once

#include <QFont>

#include <string>

// The font that a dialog template names. Windows' Japanese dialog font is not
// on Linux; IPAPGothic, proportional like it, stands in at the same point size.
QFont DialogFont(const std::string& fontName, int pointSize);
