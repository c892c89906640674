// Burning shell 1000 and freezing missile 2000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void ShellMissile(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
