// The family's skill templates and the components they must carry.
#include "support/SkillTemplateCases.h"

#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Skill/SkillBb.h"
#include "Main/Fight/Skill/SkillBbBinDan.h"
#include "Main/Fight/Skill/SkillBbJuFeng.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillJuFengXiao.h"
#include "Main/Fight/Skill/SkillXf.h"
#include "Main/Fight/Skill/SkillXzdj.h"
#include "Main/Fight/Skill/SkillXzdjRen.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace skill {
namespace {

using namespace Main::Fight;

// Ties fourteen prefabs to their components, with no children asked of any. The ten skill
// templates each need their own script class and a collider; SkillBb and SkillJuFeng must have a
// box, while the other eight rows name Collider2D and leave the shape open. Three rows also fix
// how the object is drawn or animated: SkillBb by a SkeletonAnimation, SkillJuFeng by a
// SpriteRenderer and SkillXf by a SpriteAnimator. The four explosion prefabs sit directly under
// "Prefabs/Fight/" and share the one class EffectExplosion.
const SkillTemplateCases cases{{
    {"Prefabs/Fight/Skill/SkillBb",
     {Has<SkillBb>("SkillBb"), Has<eng::BoxCollider2D>("BoxCollider2D"),
      Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     {}},
    {"Prefabs/Fight/Skill/SkillBb_bd", {Has<SkillBbBinDan>("SkillBbBinDan"), Has<eng::Collider2D>("Collider2D")}, {}},
    {"Prefabs/Fight/Skill/SkillBb_jf", {Has<SkillBbJuFeng>("SkillBbJuFeng"), Has<eng::Collider2D>("Collider2D")}, {}},
    {"Prefabs/Fight/Skill/SkillJuFeng",
     {Has<SkillJuFeng>("SkillJuFeng"), Has<eng::BoxCollider2D>("BoxCollider2D"),
      Has<eng::SpriteRenderer>("SpriteRenderer")},
     {}},
    {"Prefabs/Fight/Skill/SkillJuFeng_xiao",
     {Has<SkillJuFengXiao>("SkillJuFengXiao"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillXf",
     {Has<SkillXf>("SkillXf"), Has<eng::Collider2D>("Collider2D"), Has<eng::SpriteAnimator>("SpriteAnimator")},
     {}},
    {"Prefabs/Fight/Skill/SkillXfSmall", {Has<SkillXfSmall>("SkillXfSmall"), Has<eng::Collider2D>("Collider2D")}, {}},
    {"Prefabs/Fight/Skill/SkillXzdj", {Has<SkillXzdj>("SkillXzdj"), Has<eng::Collider2D>("Collider2D")}, {}},
    {"Prefabs/Fight/Skill/SkillXzdj_qiren",
     {Has<SkillXzdjQiRen>("SkillXzdjQiRen"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillXzdj_liren",
     {Has<SkillXzdjLiRen>("SkillXzdjLiRen"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/EffectExplosionXf", {Has<EffectExplosion>("EffectExplosion")}, {}},
    {"Prefabs/Fight/EffectExplosionXfHuo", {Has<EffectExplosion>("EffectExplosion")}, {}},
    {"Prefabs/Fight/EffectExplosionXfBing", {Has<EffectExplosion>("EffectExplosion")}, {}},
    {"Prefabs/Fight/EffectExplosionXfDian", {Has<EffectExplosion>("EffectExplosion")}, {}},
}};

}  // namespace
}  // namespace skill
