// The shared skill object bases.
#include "Main/Fight/Skill/SkillFamilies.h"

namespace Main::Fight::SkillFamilies {

void Bases(SkillFamilyRegistrar& /*r*/) {}

}  // namespace Main::Fight::SkillFamilies
