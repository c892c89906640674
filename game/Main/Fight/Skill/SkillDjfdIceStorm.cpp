#include "Main/Fight/Skill/SkillDjfdIceStorm.h"

#include "Main/Fight/Healther.h"

namespace Main::Fight {

// No ice storm yet: the perks create nothing.
void SkillDjfdDropIceStorm(Healther&) {}

}  // namespace Main::Fight
