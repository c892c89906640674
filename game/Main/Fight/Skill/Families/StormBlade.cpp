// Ice storm 7000, hurricane 11000, whirlwind 9000 and spinning blade 13000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void StormBlade(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
