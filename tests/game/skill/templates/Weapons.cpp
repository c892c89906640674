// The weapon skills' templates: every file under "Prefabs/Fight/SkillWeapon/", the poison mark, the burning
// ground "Prefabs/Fight/HuoYan" and the weapons' explosions. The grounds, the missile and the laser get their
// components in code.
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectYanWu.h"
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"
#include "Main/Fight/SkillWeapon/WeaponLeiYunSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShenLuoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponTianXingZheSkill.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

// Lists the weapon prefabs with the components each must carry; none of the rows asks for a child.
// Where a script class belongs on the prefab it is named, as for Ji, TianXingZhe, ShenLuo and
// LeiYun. HuoKen, HuoYan and YiFuLiTe are held to a sprite and a collider, with no script class in
// their rows. A component entry is a text and a test on the game object: Has<T> supplies both, and
// the SiXing row writes them out by hand because it checks more than a component's presence.
const SkillTemplateCases cases{{
    {"Prefabs/Fight/SkillWeapon/Ji",
     {Has<Main::Fight::WeaponJiMono>("WeaponJiMono"), Has<eng::SpriteRenderer>("SpriteRenderer")},
     {}},
    {"Prefabs/Fight/SkillWeapon/EffectHuoJianYanWu",
     {Has<Main::Fight::EffectYanWu>("EffectYanWu"), Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     {}},
    {"Prefabs/Fight/EffectZhongDu", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
    {"Prefabs/Fight/SkillWeapon/HuoKen",
     {Has<eng::SpriteRenderer>("SpriteRenderer"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/HuoYan", {Has<eng::SpriteRenderer>("SpriteRenderer"), Has<eng::Collider2D>("Collider2D")}, {}},
    {"Prefabs/Fight/SkillWeapon/TianXingZhe",
     {Has<Main::Fight::WeaponTianXingZheSkillBullet>("WeaponTianXingZheSkillBullet"),
      Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/SkillWeapon/TianXingZhe_fire",
     {Has<eng::SpriteRenderer>("SpriteRenderer"), Has<eng::SpriteAnimator>("SpriteAnimator")},
     {}},
    {"Prefabs/Fight/SkillWeapon/TianXingZhe_shouji", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
    {"Prefabs/Fight/SkillWeapon/ShenLuo",
     {Has<Main::Fight::WeaponShenLuoMono>("WeaponShenLuoMono"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/SkillWeapon/ShenLuo_shouji", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
    {"Prefabs/Fight/SkillWeapon/LeiYun",
     {Has<Main::Fight::WeaponLeiYunMono>("WeaponLeiYunMono"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/SkillWeapon/YiFuLiTe",
     {Has<eng::SpriteRenderer>("SpriteRenderer"), Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/SkillWeapon/YiFuLiTeShouJi", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
    {"Prefabs/Fight/SkillWeapon/SiXing",
     {{"SkeletonAnimation with \"sixing\"",
       [](eng::GameObject& o) {
           // The animation name is looked up on the component itself, so a prefab that has a
           // SkeletonAnimation without "sixing" in it fails this entry too.
           auto* s = o.GetComponent<eng::SkeletonAnimation>();
           // The pointer is tested first: an object without the component gives false here, and
           // HasAnimation is not called through null.
           return s && s->HasAnimation("sixing");
       }},
      Has<eng::Collider2D>("Collider2D")},
     {}},
    {"Prefabs/Fight/EffectExplosionCfz", {Has<Main::Fight::EffectExplosion>("EffectExplosion")}, {}},
    {"Prefabs/Fight/EffectExplosionYflt", {Has<Main::Fight::EffectExplosion>("EffectExplosion")}, {}},
}};

}  // namespace
}  // namespace skill
