// Pulse laser 5000 and continuous laser 15000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void Lasers(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
