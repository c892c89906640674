// Gun upgrade line 14000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillWeapon14006.h"
#include "Main/Fight/Skill/SkillWeaponModifier.h"

namespace Main::Fight::SkillFamilies {

// 14000 is learned at every battle's start and never fires from a trigger: no launch.
void Gun(SkillFamilyRegistrar& r) {
    r.Component<SkillWeapon14006>("SkillWeapon14006");
    r.Modifier(14000, std::make_shared<SkillWeaponModifier>());
}

}  // namespace Main::Fight::SkillFamilies
