#include "engine/io/AppName.h"

#include <cctype>
#include <mutex>

#ifndef ENG_APP_NAME
#define ENG_APP_NAME "app"
#endif

namespace eng {
namespace {

std::mutex gMutex;
std::string gName = ENG_APP_NAME;

}  // namespace

std::string AppName::Get() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gName;
}

void AppName::Set(std::string name) {
    std::lock_guard<std::mutex> lock(gMutex);
    gName = std::move(name);
}

std::string AppName::EnvVar(std::string_view suffix) {
    std::string var = Get();
    for (char& c : var) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    var += '_';
    var += suffix;
    return var;
}

}  // namespace eng
