/*
 * Answers questions about the running build and device, keeps a quit flag and passes web addresses
 * to a pluggable opener. Language and platform are worked out on each call unless an override is
 * set. The overrides, the opener and the record of accepted addresses share one mutex, while the
 * quit flag is an atomic that needs no lock.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace eng {
namespace {

#ifndef HOLDOUT_VERSION
#define HOLDOUT_VERSION "0.0.0"
#endif

// Guards the other globals here except gQuit. It is not recursive, so nothing that runs under it
// may call a method that locks it again.
std::mutex gMutex;
std::optional<std::string> gLanguage;
std::optional<std::string> gPlatform;
std::atomic<bool> gQuit{false};
std::function<void(const std::string&)> gUrlOpener;
std::vector<std::string> gOpenedUrls;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// An http or https address with a host and no spaces or control characters.
bool IsWebAddress(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false;
    for (char c : url) {
        // Without the cast, a signed char would turn UTF-8 bytes negative and the control
        // character test would refuse them.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

// "zh_CN.UTF-8" -> "zh-CN"; anything that is not letters, digits and '_' or '-' gives "en".
std::string LanguageFromLocale(const char* locale) {
    std::string value = locale ? locale : "";
    // Drops the encoding and the modifier: "C.UTF-8" becomes "C" and so gives "en", while
    // "de_DE@euro" becomes "de_DE" and ends as "de-DE".
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") return "en";
    for (char& c : value) {
        if (c == '_') c = '-';
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return "en";
    }
    return value;
}

std::string BuildPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "IPhonePlayer";
#else
    return "OSX";
#endif
#elif defined(_WIN32)
    return "Windows";
#else
    // Every target not matched above reports this name.
    return "Linux";
#endif
}

}  // namespace

std::string Application::Version() { return HOLDOUT_VERSION; }

bool Application::IsDevelopmentBuild() {
#ifdef HOLDOUT_DEV_BUILD
    return true;
#else
    return false;
#endif
}

std::string Application::SystemLanguage() {
    std::lock_guard<std::mutex> lock(gMutex);
    // An override is returned exactly as it was set, without the locale conversion.
    if (gLanguage) return *gLanguage;
    return LanguageFromLocale(std::getenv("LANG"));
}

std::string Application::PlatformName() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gPlatform ? *gPlatform : BuildPlatform();
}

void Application::SetSystemLanguage(const std::string& language) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (language.empty()) {
        gLanguage.reset();
    } else {
        gLanguage = language;
    }
}

void Application::SetPlatformName(const std::string& name) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (name.empty()) {
        gPlatform.reset();
    } else {
        gPlatform = name;
    }
}

void Application::Quit() { gQuit.store(true); }
bool Application::QuitRequested() { return gQuit.load(); }
void Application::ResetQuit() { gQuit.store(false); }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("OpenURL: refused, not an http or https address: \"" + url.substr(0, 200) + "\"");
        return false;
    }
    // The opener is copied under the lock and called after its release, so it may itself call
    // methods that lock gMutex. The address is already recorded by then.
    std::function<void(const std::string&)> opener;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gOpenedUrls.push_back(url);
        opener = gUrlOpener;
    }
    if (opener) opener(url);
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    std::lock_guard<std::mutex> lock(gMutex);
    gUrlOpener = std::move(opener);
}

std::vector<std::string> Application::OpenedURLs() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gOpenedUrls;
}

void Application::ClearOpenedURLs() {
    std::lock_guard<std::mutex> lock(gMutex);
    gOpenedUrls.clear();
}

}  // namespace eng
