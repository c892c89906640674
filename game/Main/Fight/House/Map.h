#pragma once
// The scene's map: "Preview" (the main screen's level preview), "Fight" (shown during a battle) and
// "House" (the wall, with its damage sprites).
//
// Children it binds: "Preview", "Fight", "House/100", "House/80", "House/50", "House/20", "House/0".
#include "engine/core/Component.h"

namespace Main::Fight {

class Map : public eng::Component {
public:
    struct BoundChild {
        const char* Path;
        bool Required;
    };
    static constexpr BoundChild BoundChildren[] = {{"Preview", true},  {"Fight", true},    {"House/100", true},
                                                   {"House/80", true}, {"House/50", true}, {"House/20", true},
                                                   {"House/0", true}};

    // "House/100" shown, the other damage sprites hidden.
    void ResetHouse();
};

}  // namespace Main::Fight
