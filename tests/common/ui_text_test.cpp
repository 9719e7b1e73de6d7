#include "common/ui_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/text_format.h"

namespace {

// Sets the locale variables, then chooses from them as a program does at
// start; gives the programs' own texts back afterwards.
class DesktopLanguage : public testing::Test {
  protected:
    void Use(const char* language, const char* lang) {
        Set("LANGUAGE", language);
        Set("LC_ALL", "");
        Set("LC_MESSAGES", "");
        Set("LANG", lang);
        UseDesktopLanguage();
    }
    void TearDown() override { UseCatalogueLanguages({}, ""); }

  private:
    static void Set(const char* name, const char* value) {
        if (*value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
};

TEST_F(DesktopLanguage, OwnTextsUnderCAndJapanese) {
    for (const char* lang : {"C.UTF-8", "C", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(lang);
        Use("", lang);
        EXPECT_STREQ(UiText("日曜日"), "日曜日");
        EXPECT_STREQ(UiPlural("%d日間", "%d日間", 2), "%d日間");
        EXPECT_EQ(UiLanguage(), "ja");
    }
}

TEST_F(DesktopLanguage, EnglishUnderEnglishAndLanguagesWithoutACatalogue) {
    for (const char* lang : {"en_US.UTF-8", "de_DE.UTF-8", "xx_YY.UTF-8"}) {
        SCOPED_TRACE(lang);
        Use("", lang);
        EXPECT_STREQ(UiText("日曜日"), "Sunday");
        EXPECT_STREQ(UiTextIn("time left", "%s %s"), "%s %s");
        EXPECT_EQ(UiLanguage(), "en");
    }
}

TEST_F(DesktopLanguage, JapaneseAfterAMissingLanguageKeepsOwnTexts) {
    Use("de:ja", "de_DE.UTF-8");
    EXPECT_STREQ(UiText("日曜日"), "日曜日");
    EXPECT_EQ(UiLanguage(), "ja");
}

TEST_F(DesktopLanguage, UnknownKeysStayAsWritten) {
    Use("", "en_US.UTF-8");
    EXPECT_STREQ(UiText("まだ訳のない文"), "まだ訳のない文");
    EXPECT_STREQ(UiTextIn("no such context", "日曜日"), "日曜日");
}

TEST_F(DesktopLanguage, PluralsFollowTheLanguage) {
    struct Case {
        int32_t count;
        const char* english;
    };
    const Case cases[] = {
        {0, "0 days"}, {1, "1 day"}, {2, "2 days"}, {21, "21 days"}, {-1, "-1 day"}};
    Use("", "en_US.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(FormatText(UiPlural("%d日", "%d日", c.count), {c.count}), c.english);
    }
    Use("", "C.UTF-8");
    EXPECT_EQ(FormatText(UiPlural("%d日", "%d日", 2), {2}), "2日");
}

}  // namespace
