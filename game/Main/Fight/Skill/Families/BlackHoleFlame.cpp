// Black hole 6000 and flame 12000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void BlackHoleFlame(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
