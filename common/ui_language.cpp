#include "common/ui_language.h"

#include <cstdlib>
#include <string_view>

namespace {

// "ja" of "ja_JP.UTF-8@variant", "C" of "C.UTF-8".
std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsCOrPosix(std::string_view locale) {
    const std::string_view language = LanguageOf(locale);
    return language == "C" || language == "POSIX";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::vector<std::string> CatalogueLanguages(const LocaleVariables& variables) {
    const std::string& locale = !variables.lcAll.empty()        ? variables.lcAll
                                : !variables.lcMessages.empty() ? variables.lcMessages
                                                                : variables.lang;
    std::vector<std::string> languages;
    if (locale.empty() || IsCOrPosix(locale)) return languages;
    const std::string_view list = variables.language.empty() ? std::string_view(locale)
                                                             : std::string_view(variables.language);
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        // The program's own texts are what gettext shows for these, and C
        // says so in its list: nothing after them is reached.
        if (IsCOrPosix(entry) || LanguageOf(entry) == "ja") {
            if (!languages.empty()) languages.emplace_back("C");
            return languages;
        }
        languages.emplace_back(entry);
        if (LanguageOf(entry) == "en") return languages;
    }
    if (!languages.empty()) languages.emplace_back("en");
    return languages;
}

LocaleVariables EnvironmentLocaleVariables() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}
