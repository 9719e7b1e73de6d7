#pragma once

#include <string>
#include <vector>

// The locale variables that choose the language of the messages, as the
// environment holds them; an unset variable is empty.
struct LocaleVariables {
    std::string language;    // LANGUAGE: a colon-separated list of languages, in order
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// The languages whose catalogues are looked up for the messages, in order, as
// gettext takes them: the messages locale is the first of LC_ALL, LC_MESSAGES
// and LANG that is set; under C or POSIX (C.UTF-8 too) LANGUAGE is ignored and
// the program's own texts are shown, else LANGUAGE lists the languages, or the
// locale alone when LANGUAGE is empty. The program's own texts are Japanese:
// the list ends with "C" (gettext's own texts) in place of the first
// Japanese, C or POSIX entry, or with English as the last catalogue when it
// ran out without one; its own list gives the same list again. Empty when the
// program's own texts are to be shown.
std::vector<std::string> CatalogueLanguages(const LocaleVariables& variables);

// The variables of the running process's environment.
LocaleVariables EnvironmentLocaleVariables();
