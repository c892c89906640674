#pragma once
// The application's name, which names its folders and its environment variables: the "<name>" data and
// settings folders, "$<NAME>_DATA_DIR" and the like, and the "<name>.json" deployment settings file.
#include <string>
#include <string_view>

namespace eng {

class AppName {
public:
    // Set's value, else the build's project name.
    static std::string Get();
    // Names the application (a plain lower-case word); done at start-up, before any folder is asked for.
    static void Set(std::string name);
    // "<NAME>_<suffix>" with the name upper-cased: EnvVar("DATA_DIR") gives "HOLDOUT_DATA_DIR" for "holdout".
    static std::string EnvVar(std::string_view suffix);
};

}  // namespace eng
