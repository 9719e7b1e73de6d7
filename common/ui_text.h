#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The texts a user reads. The programs' own texts are Japanese and are the
// catalogue's keys; under another language they come from its translation in
// the catalogue "orbanel" (gettext), English where that language has none.
// Every text a user meets goes through these calls, which xgettext finds by
// their names (po/CMakeLists.txt).

// Chooses the language from the environment as gettext does
// (CatalogueLanguages) and opens the catalogue in the folder the translations
// were installed in, or the build tree's for a program run from there. Call
// once at start, after the toolkit has set the locale, before any text is
// made; until then the programs' own texts are shown.
void UseDesktopLanguage();

// Shows the texts of the first of `languages` (gettext's names: "de_AT", "en")
// that `catalogueFolder` holds a translation for, the programs' own when
// `languages` is empty. For tests and for UseDesktopLanguage.
void UseCatalogueLanguages(const std::vector<std::string>& languages,
                           const std::string& catalogueFolder);

// `japanese`, or its translation in the language in use. Never null.
const char* UiText(const char* japanese);

// The same, for a key that reads the same in two places of different meaning:
// `context` tells them apart (msgctxt).
const char* UiTextIn(const char* context, const char* japanese);

// The form of `japanese` for the count `n` in the language in use, as its
// plural rules choose (English: "%d day" for 1, "%d days" for 0 and 2).
// Japanese has one form for every count: `japanesePlural` is the same text,
// there for the catalogue's template. A negative count takes the form of its
// magnitude.
const char* UiPlural(const char* japanese, const char* japanesePlural, int32_t n);

// The language of the texts in use, as the catalogue names it ("en", "de"),
// "ja" for the programs' own: what the toolkit's own texts follow.
std::string UiLanguage();
