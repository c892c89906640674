#pragma once
// Named flags of the source that produced a hit (an explosion, a skill object).
#include <map>
#include <optional>
#include <string>

namespace Main::Fight {

class DamageFromContext {
public:
    void SaveBoolValue(const std::string& key, bool b) {
        if (!DicBool) DicBool.emplace();
        (*DicBool)[key] = b;
    }
    // False when the map or the key is absent.
    bool BoolValue(const std::string& key) const {
        if (!DicBool) return false;
        auto it = DicBool->find(key);
        return it != DicBool->end() && it->second;
    }

    std::optional<std::map<std::string, bool>> DicBool;  // absent until the first SaveBoolValue
};

}  // namespace Main::Fight
