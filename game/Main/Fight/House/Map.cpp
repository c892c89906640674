/*
 * Puts the wall's damage sprites back to the undamaged look, logging and skipping any missing
 * child so that the others are still set.
 */
#include "Main/Fight/House/Map.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

void Map::ResetHouse() {
    for (const char* path : {"House/100", "House/80", "House/50", "House/20", "House/0"}) {
        eng::Transform* child = GetTransform().TryFind(path);
        if (!child) {
            eng::Log::Error(std::string("Map: no child \"") + path + "\"");
            continue;
        }
        child->GetGameObject()->SetActive(std::string_view(path) == "House/100");
    }
}

}  // namespace Main::Fight
