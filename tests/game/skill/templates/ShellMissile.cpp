// The family's skill templates and the components they must carry.
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Skill/SkillZsd.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using namespace Main::Fight;

const SkillTemplateCases cases{{
    {"Prefabs/Fight/Skill/SkillZsd", {Has<SkillZsd>("SkillZsd")}, {}},
    {"Prefabs/Fight/Skill/SkillZsd_hw", {Has<SkillZsdHw>("SkillZsdHw")}, {}},
    {"Prefabs/Fight/Skill/SkillZsdSmall", {Has<SkillZsdSmall>("SkillZsdSmall")}, {}},
    // Its creators add SkillDjfd or SkillDjfd2012.
    {"Prefabs/Fight/Skill/SkillDjfd", {}, {}},
    {"Prefabs/Fight/Skill/SkillDjfd_baodian", {}, {}},
    {"Prefabs/Fight/Skill/SkillBb_explosion", {Has<EffectExplosion>("EffectExplosion")}, {}},
}};

}  // namespace
}  // namespace skill
