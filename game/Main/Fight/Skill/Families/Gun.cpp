// Gun upgrade line 14000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void Gun(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
