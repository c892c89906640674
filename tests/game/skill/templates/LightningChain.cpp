// The family's skill templates and the components they must carry.
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillDccd.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using namespace Main::Fight;

// Pairs each lightning prefab with the script class it must carry and, for two of them, a child.
// SkillCdj and SkillCdj_jh share one class, so a change to SkillCdj concerns both. The
// SkillDccd_dian2 row has two empty lists: it names the path and asks for no component or child.
const SkillTemplateCases cases{{
    {"Prefabs/Fight/Skill/SkillCdj", {Has<SkillCdj>("SkillCdj")}, {}},
    {"Prefabs/Fight/Skill/SkillCdj_jh", {Has<SkillCdj>("SkillCdj")}, {}},
    {"Prefabs/Fight/Skill/SkillCdj_dcc", {Has<SkillCdjChiChang>("SkillCdjChiChang")}, {"Skin"}},
    {"Prefabs/Fight/Skill/SkillCdj_dq", {Has<SkillCdjDianQiu>("SkillCdjDianQiu")}, {}},
    {"Prefabs/Fight/Skill/SkillDccd", {Has<SkillDccd>("SkillDccd")}, {}},
    {"Prefabs/Fight/Skill/SkillDccd_xian", {Has<SkillDccdXian>("SkillDccdXian")}, {SkillDccdXian::LineChild}},
    {"Prefabs/Fight/Skill/SkillDccd_dian", {Has<SkillDccdDian>("SkillDccdDian")}, {}},
    {"Prefabs/Fight/Skill/SkillDccd_dian2", {}, {}},
    {"Prefabs/Fight/电爆炸", {Has<EffectExplosion>("EffectExplosion")}, {}},
}};

}  // namespace
}  // namespace skill
