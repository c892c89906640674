#pragma once
// The mercenary family's component kinds, the attack component of each kind, and the placement of the
// deployed mercenaries at the start of a normal battle.
//
// Unit template "Prefabs/Fight/YongBing/<id>": a circle trigger (the range) on a layer only zombies reach,
// and the children below.
#include <memory>
#include <string>

#include "Save/YongBingInst.h"

namespace eng {
class GameObject;
}

namespace Main::Fight {

class YongBingAttack;
class YongBingHealther;

struct YongBingBoundChild {
    const char* Path;
    bool Required;
};
// The children of a unit template that placement and the attack components look up.
inline constexpr YongBingBoundChild YongBingBoundChildren[] = {
    {"Range", true}, {"Range/Circle", true}, {"Skin", true}, {"Skin/Talk", true}, {"Effect", true}, {"Click", true}};

void RegisterYongBingComponents();
// Adds YongBing<id>Attack (kinds 1 to 12); null for any other id.
YongBingAttack* AddYongBingAttack(eng::GameObject& unit, int id);
// Places one deployed mercenary under the fight manager; null (one logged line) without a template.
std::shared_ptr<YongBingHealther> PlaceYongBing(const YongBingInst& inst);

}  // namespace Main::Fight
