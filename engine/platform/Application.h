#pragma once
// Facts about the running application.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Application {
public:
    // Version string (a build setting).
    static std::string Version();
    // True in development builds.
    static bool IsDevelopmentBuild();
    // Device language from LANG ("zh_CN.UTF-8" -> "zh-CN", "en_US" -> "en-US", unset/"C" -> "en").
    static std::string SystemLanguage();
    // Platform name: "Linux", "Windows", "OSX", "Android", "IPhonePlayer".
    static std::string PlatformName();
    // Tests and front ends may override the language and platform; an empty text clears the override.
    static void SetSystemLanguage(const std::string& language);
    static void SetPlatformName(const std::string& name);
    // Asks the application to quit; the front end reads QuitRequested.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // Opens a web address in the system browser: only http:// and https:// addresses without spaces
    // or control characters; anything else is logged and refused (false). Without an opener (headless)
    // the address is only recorded.
    static bool OpenURL(const std::string& url);
    // The window front end plugs in its browser opener (it must not go through a shell); empty: none.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    // Addresses accepted by OpenURL since the last clear, oldest first.
    static std::vector<std::string> OpenedURLs();
    static void ClearOpenedURLs();
};

}  // namespace eng
