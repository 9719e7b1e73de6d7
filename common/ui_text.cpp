#include "common/ui_text.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "common/ui_language.h"

namespace {

constexpr const char* kDomain = "orbanel";

bool translating = false;

// The catalogues of a program run from the build tree are the build tree's;
// an installed one's are where they were installed.
std::string CatalogueFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string buildTree = ORBANEL_BUILD_TREE "/";
    if (!error && program.native().compare(0, buildTree.size(), buildTree) == 0) {
        return ORBANEL_BUILD_LOCALEDIR;
    }
    return ORBANEL_LOCALEDIR;
}

std::string Joined(const std::vector<std::string>& languages) {
    std::string list;
    for (const std::string& language : languages) {
        if (!list.empty()) list += ':';
        list += language;
    }
    return list;
}

}  // namespace

void UseDesktopLanguage() {
    std::setlocale(LC_MESSAGES, "");
    UseCatalogueLanguages(CatalogueLanguages(EnvironmentLocaleVariables()), CatalogueFolder());
}

void UseCatalogueLanguages(const std::vector<std::string>& languages,
                           const std::string& catalogueFolder) {
    translating = !languages.empty();
    if (!translating) return;
    // gettext looks at LANGUAGE only where the messages locale is not C: where
    // the user's locale is not installed, C.UTF-8 (which it takes as any
    // other) lets the chosen languages through.
    const std::string_view locale = std::setlocale(LC_MESSAGES, nullptr);
    if (locale == "C" || locale == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
    // gettext's own way of taking a list of languages. Programs started from
    // the clock inherit it; it begins with the user's own choice.
    setenv("LANGUAGE", Joined(languages).c_str(), 1);
    bindtextdomain(kDomain, catalogueFolder.c_str());
    // Texts inside are UTF-8 whatever the locale's character set.
    bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* UiText(const char* japanese) {
    return translating ? dgettext(kDomain, japanese) : japanese;
}

const char* UiTextIn(const char* context, const char* japanese) {
    if (!translating) return japanese;
    // gettext keys a text with a context as "context\4text".
    const std::string key = std::string(context) + '\4' + japanese;
    const char* translated = dgettext(kDomain, key.c_str());
    return translated == key.c_str() ? japanese : translated;
}

const char* UiPlural(const char* japanese, const char* japanesePlural, int32_t n) {
    if (!translating) return japanese;
    const unsigned long count =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    return dngettext(kDomain, japanese, japanesePlural, count);
}

std::string UiLanguage() {
    if (!translating) return "ja";
    // The catalogue's header (the translation of the empty key) names its
    // language.
    const char* header = dgettext(kDomain, "");
    if (!*header) return "ja";  // none of the languages has a catalogue
    const char* field = std::strstr(header, "Language: ");
    if (!field) return "en";
    field += std::strlen("Language: ");
    return std::string(field, std::strcspn(field, "\n"));
}
