#pragma once

#include <optional>
#include <string>

// An environment variable set (or, for a null `value`, unset) while the
// object lives; what it was comes back after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The texts of `locale` ("en_US.UTF-8"), chosen as a program chooses them at
// start, while the object lives; then the programs' own texts again, and the
// environment as it was.
class ScopedDesktopLanguage {
  public:
    explicit ScopedDesktopLanguage(const char* locale);
    ~ScopedDesktopLanguage();

  private:
    ScopedEnv language_{"LANGUAGE", nullptr};
    ScopedEnv messages_{"LC_MESSAGES", nullptr};
    ScopedEnv all_;
};
