#pragma once
// Animation names of one mercenary kind: idle, walk and attack.
#include <string>

namespace cfg {

struct YongBingAnimNames {
    std::string IdleAnim;
    std::string WalkAnim;
    std::string AttackAnim;
};

}  // namespace cfg

namespace Main::Fight {
using cfg::YongBingAnimNames;
}  // namespace Main::Fight
