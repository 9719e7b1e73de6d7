#include "tests/support/scoped_env.h"

#include <cstdlib>

#include "common/ui_text.h"

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (old_) {
        setenv(name_, old_->c_str(), 1);
    } else {
        unsetenv(name_);
    }
}

ScopedDesktopLanguage::ScopedDesktopLanguage(const char* locale) : all_("LC_ALL", locale) {
    UseDesktopLanguage();
}

ScopedDesktopLanguage::~ScopedDesktopLanguage() {
    UseCatalogueLanguages({}, "");
}
