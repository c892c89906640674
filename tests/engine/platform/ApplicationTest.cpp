/*
 * Checks the process-wide settings of Application: the language taken from the environment, the
 * build facts, the platform name, the quit request and the opening of web addresses. They are
 * reached through static calls, so a change outlives the test that made it, and each test puts
 * back what it replaced before it ends. An empty string or a null opener is the way back to the
 * default. The longer tests walk a table of cases under a trace that names the failing row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

using eng::Application;

// The underscore becomes a dash and whatever follows a dot or an at sign is dropped, so
// "zh_CN.UTF-8" gives "zh-CN". "C", "POSIX" and an empty, unset or malformed value all give "en".
TEST(Application, LanguageComesFromLang) {
    struct Case {
        const char* Lang;
        const char* Language;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-CN"},
        {"en_US", "en-US"},
        {"de_DE@euro", "de-DE"},
        {"ja", "ja"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"", "en"},
        {nullptr, "en"},
        {"x;rm -rf", "en"},
    };
    // A later setenv may invalidate the pointer getenv returned, so the text is copied at once.
    // Afterwards the pointer is only tested for null, which tells an unset variable from an empty
    // one.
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
    // The last row left LANG at a value that reads as "en", so getting "ko-KR" shows that the
    // override wins over the environment.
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

TEST(Application, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* Url;
        bool Opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    std::vector<std::string> opened;
    // The opener holds a reference to the local vector, so it must be removed before this test
    // returns.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Application::ClearOpenedURLs();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(Application::OpenURL(c.Url), c.Opened);
        if (c.Opened) expected.push_back(c.Url);
    }
    // Both lists are compared in order as well as content, and a refused address may appear in
    // neither.
    EXPECT_EQ(Application::OpenedURLs(), expected);
    EXPECT_EQ(opened, expected);
    // Headless (no opener) the address is only recorded.
    Application::SetUrlOpener(nullptr);
    Application::ClearOpenedURLs();
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(Application::OpenedURLs().size(), 1u);
    // The count is unchanged, so the removed opener was not called again.
    EXPECT_EQ(opened.size(), expected.size());
    Application::ClearOpenedURLs();
}
