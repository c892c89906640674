#pragma once
// Facts about the running application.
#include <string>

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
};

}  // namespace eng
