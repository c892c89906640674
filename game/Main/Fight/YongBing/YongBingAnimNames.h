#pragma once
// Animation names of one mercenary kind: idle, walk and attack.
#include <string>

namespace Main::Fight {

struct YongBingAnimNames {
    std::string IdleAnim;
    std::string WalkAnim;
    std::string AttackAnim;
};

}  // namespace Main::Fight
