/*
 * Fires a laser from the drone in stages. OnInitFight shows the drone and puts a repeating timer
 * on the hero, the timer places a laser under the drone's mount, and the laser aims itself once,
 * damages the units it meets and removes itself when it finishes. The battle and the drone are
 * looked up again at each tick, so a missing one costs only that shot.
 */
#include "Main/Fight/SkillWeapon/WeaponSiXingSkill.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void WeaponSiXingSkill::OnInitFight(HealtherController& hero) {
    // The timer is added whether or not skill 1 is unlocked. Trigger tests the flag at each tick,
    // so a later unlock would still take effect.
    hero.AddEffectComponent<WeaponSiXingMono>(ComponentKey);
    if (BattleState* fm = BattleState::Current()) fm->ShowWuRenJi();
}

// ---- The timer ----

void WeaponSiXingMono::Start() {
    InvokeRepeating("Trigger", Period, Period, [this] { Trigger(); });
}

void WeaponSiXingMono::Trigger() {
    if (!WeaponSkill::IsSkillUnlock(1)) return;
    BattleState* fm = BattleState::Current();
    eng::GameObject* drone = fm ? fm->WuRenJi.Get() : nullptr;
    auto* mount = drone ? drone->GetComponent<RoleJiGuangQi>() : nullptr;
    eng::Transform* parent = mount ? mount->JiGuangParent() : nullptr;
    if (!parent) return;
    if (eng::GameObject* laser = eng::Templates::Instantiate(LaserTemplate, parent))
        laser->AddComponent<WeaponSiXingJiguang>();
    else
        eng::Log::Error(std::string("WeaponSiXingMono: no laser, missing template \"") + LaserTemplate + "\"");
}

// ---- The laser ----

void WeaponSiXingJiguang::Start() {
    SkillJiguangBase::Start();
    BattleState* fm = BattleState::Current();
    // The aim is taken once, at the start, and does not follow the zombie. Without a zombie the
    // laser still fires and keeps the rotation it has.
    if (ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr)
        if (eng::GameObject* target = zombie->Transform.Get())
            GetTransform().SetRotation(RotationZ(target->GetTransform().LocalPosition()));
    if (WeaponSkill::IsSkillUnlock(2)) GetTransform().SetLocalScale({Skill2Scale, Skill2Scale, 0});
}

void WeaponSiXingJiguang::OnFinish() {
    SkillJiguangBase::OnFinish();
    eng::Object::Destroy(GetGameObject());
}

void WeaponSiXingJiguang::OnCauseDamage(HealtherController& unit) {
    auto hero = SkillShot::Hero();
    const HealtherPtr target = unit.healther;
    if (!hero || !target) return;
    // The damage may destroy the unit, so the push and the blinding go through the handle and are
    // skipped for a dead or vanished unit.
    eng::Handle<HealtherController> handle(&unit);
    DamageContext hit = hero->WeaponSkillDamage(DamageTypeEnum::NengLiang, 1);
    Damage(unit, hit);
    HealtherController* live = handle.Get();
    if (!live || target->IsDead) return;
    live->DefeatForce({0, 1, 0}, PushDistance, PushSeconds, false);
    // The flag is tested first, so without skill 3 no number is drawn and the battle's seeded
    // sequence is not advanced. A draw of 0.19 blinds, 0.2 does not.
    if (WeaponSkill::IsSkillUnlock(3) && BattleState::CurrentRandom().Value() < BlindChance)
        live->AddEffect(BlindKey, BlindSeconds, std::make_shared<EffectZhiMangModifier>());
}

}  // namespace Main::Fight
