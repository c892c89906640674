// Lightning strike 8000 and conduction chain 3000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void LightningChain(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
