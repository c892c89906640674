#include "engine/platform/Application.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace eng {
namespace {

#ifndef HOLDOUT_VERSION
#define HOLDOUT_VERSION "0.0.0"
#endif

std::mutex gMutex;
std::optional<std::string> gLanguage;
std::optional<std::string> gPlatform;
std::atomic<bool> gQuit{false};

// "zh_CN.UTF-8" -> "zh-CN"; anything that is not letters, digits and '_' or '-' gives "en".
std::string LanguageFromLocale(const char* locale) {
    std::string value = locale ? locale : "";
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

}  // namespace eng
