#include "engine/physics/Layers.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace eng {

namespace {
constexpr std::array<std::string_view, 9> kNames = {
    "Default", "Zombie", "House", "Player", "Skill", "Bullet", "BulletToPlayer", "PlayerBody", "Obstacle"};
}

int Layers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Unknown physics layer \"" + std::string(name) + "\"");
            continue;
        }
        mask |= MaskOf(layer);
    }
    return mask;
}

}  // namespace eng
