#include "common/ui_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    LocaleVariables variables;
    std::vector<std::string> languages;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueLanguagesTest : public testing::TestWithParam<Case> {};

TEST_P(CatalogueLanguagesTest, ChoosesAsGettextDoesWithEnglishLast) {
    EXPECT_EQ(CatalogueLanguages(GetParam().variables), GetParam().languages);
}

using Languages = std::vector<std::string>;

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
const Case kCases[] = {
    {"NothingSetIsC", {"", "", "", ""}, {}},
    {"CLocale", {"", "", "", "C"}, {}},
    {"CUtf8Locale", {"", "", "", "C.UTF-8"}, {}},
    {"PosixLocale", {"", "POSIX", "", ""}, {}},
    {"JapaneseLocale", {"", "", "", "ja_JP.UTF-8"}, {}},
    {"EnglishLocale", {"", "", "", "en_US.UTF-8"}, Languages{"en_US.UTF-8"}},
    {"GermanLocaleFallsBackToEnglish", {"", "", "", "de_DE.UTF-8"}, Languages{"de_DE.UTF-8", "en"}},
    {"LcAllBeforeLcMessages",
     {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"},
     Languages{"fr_FR.UTF-8", "en"}},
    {"LcMessagesBeforeLang", {"", "", "ja_JP.UTF-8", "de_DE.UTF-8"}, {}},
    {"LcAllCOverridesLang", {"", "C", "", "de_DE.UTF-8"}, {}},
    {"LanguageListBeforeLocale", {"fr:de", "", "", "en_US.UTF-8"}, Languages{"fr", "de", "en"}},
    {"LanguageIgnoredUnderC", {"de:fr", "", "", "C.UTF-8"}, {}},
    {"LanguageIgnoredWhenNothingSet", {"de", "", "", ""}, {}},
    {"LanguageUnderJapaneseLocale", {"de", "", "", "ja_JP.UTF-8"}, Languages{"de", "en"}},
    {"JapaneseInTheListEndsIt", {"de:ja:fr", "", "", "de_DE.UTF-8"}, Languages{"de", "C"}},
    {"JapaneseFirstInTheList", {"ja_JP:de", "", "", "de_DE.UTF-8"}, {}},
    {"CInTheListEndsIt", {"fr:C:de", "", "", "de_DE.UTF-8"}, Languages{"fr", "C"}},
    {"EnglishInTheListEndsIt", {"en_GB:de", "", "", "de_DE.UTF-8"}, Languages{"en_GB"}},
    {"EmptyEntriesSkipped", {"::de::", "", "", "fr_FR.UTF-8"}, Languages{"de", "en"}},
    {"ModifierKept", {"", "", "", "sr_RS.UTF-8@latin"}, Languages{"sr_RS.UTF-8@latin", "en"}},
};

// A program that chose once and set LANGUAGE to its choice chooses the same
// again.
TEST_P(CatalogueLanguagesTest, ItsOwnListGivesTheSameList) {
    const std::vector<std::string>& languages = GetParam().languages;
    if (languages.empty()) return;
    std::string list;
    for (const std::string& language : languages) list += (list.empty() ? "" : ":") + language;
    LocaleVariables again = GetParam().variables;
    again.language = list;
    EXPECT_EQ(CatalogueLanguages(again), languages);
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueLanguagesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
