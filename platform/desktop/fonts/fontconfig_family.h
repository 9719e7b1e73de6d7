#pragma once

#include <QString>

// Whether an installed font has `family` among its family names, whatever the
// language of the name: fontconfig keeps every name a font has (IPAGothic and
// IPAゴシック), where Qt lists each font by the one for the locale's language.
// No substitution rule is applied: an alias finds nothing.
bool FontconfigHasFamily(const QString& family);
