// War chariot 4000 and fighter plane 10000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void ChariotPlane(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
