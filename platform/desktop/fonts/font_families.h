#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Of `families`, the first that is installed, by any of its names in any
// language; none when none is.
std::optional<QString> FirstInstalledFamily(const QStringList& families);
// The panel font's families, the stock font of the face's small texts, best
// first.
const QStringList& PanelFontFamilies();
