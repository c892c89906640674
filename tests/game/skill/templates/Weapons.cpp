// The weapon skills' templates: every file under "Prefabs/Fight/SkillWeapon/", the poison mark and the
// ghost bullet (weapon 4's own bullet, to which the skill adds its component).
#include "Main/Fight/Effect/EffectYanWu.h"
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

const SkillTemplateCases cases{{
    {"Prefabs/Fight/SkillWeapon/Ji",
     {Has<Main::Fight::WeaponJiMono>("WeaponJiMono"), Has<eng::SpriteRenderer>("SpriteRenderer")},
     {}},
    {"Prefabs/Fight/SkillWeapon/EffectHuoJianYanWu",
     {Has<Main::Fight::EffectYanWu>("EffectYanWu"), Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     {}},
    {"Prefabs/Fight/EffectZhongDu", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
}};

}  // namespace
}  // namespace skill
