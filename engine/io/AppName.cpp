#include "engine/io/AppName.h"

#include <cctype>
#include <mutex>

#ifndef ENG_APP_NAME
#define ENG_APP_NAME "app"
#endif

namespace eng {
namespace {

// Function-local, so a name asked for while the program starts is already there.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& Name() {
    static std::string name = ENG_APP_NAME;
    return name;
}

}  // namespace

std::string AppName::Get() {
    std::lock_guard<std::mutex> lock(Mutex());
    return Name();
}

void AppName::Set(std::string name) {
    std::lock_guard<std::mutex> lock(Mutex());
    Name() = std::move(name);
}

std::string AppName::EnvVar(std::string_view suffix) {
    std::string var = Get();
    for (char& c : var) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    var += '_';
    var += suffix;
    return var;
}

}  // namespace eng
