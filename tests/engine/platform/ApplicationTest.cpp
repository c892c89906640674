#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Application.h"

using eng::Application;

TEST(Application, LanguageComesFromLang) {
    struct Case {
        const char* Lang;
        const char* Language;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"en_US", "en-US"}, {"de_DE@euro", "de-DE"}, {"ja", "ja"},
        {"C", "en"},  {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"}, {nullptr, "en"}, {"x;rm -rf", "en"},
    };
    const char* old = std::getenv("LANG");
    std::string saved = old ? old : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lang ? c.Lang : "(unset)");
        if (c.Lang) {
            ::setenv("LANG", c.Lang, 1);
        } else {
            ::unsetenv("LANG");
        }
        EXPECT_EQ(Application::SystemLanguage(), c.Language);
    }
    Application::SetSystemLanguage("ko-KR");
    EXPECT_EQ(Application::SystemLanguage(), "ko-KR");
    Application::SetSystemLanguage("");
    if (old) {
        ::setenv("LANG", saved.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
}

TEST(Application, BuildFactsAndPlatform) {
    EXPECT_EQ(Application::Version(), HOLDOUT_VERSION);
    EXPECT_FALSE(Application::Version().empty());
#ifdef HOLDOUT_DEV_BUILD
    EXPECT_TRUE(Application::IsDevelopmentBuild());
#else
    EXPECT_FALSE(Application::IsDevelopmentBuild());
#endif
    EXPECT_EQ(Application::PlatformName(), "Linux");
    Application::SetPlatformName("IPhonePlayer");
    EXPECT_EQ(Application::PlatformName(), "IPhonePlayer");
    Application::SetPlatformName("");
    EXPECT_EQ(Application::PlatformName(), "Linux");
}

TEST(Application, QuitIsRequestedUntilReset) {
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}
