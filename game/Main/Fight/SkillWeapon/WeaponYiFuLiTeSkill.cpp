/*
 * Turns gun hits into explosions and critical hits into homing-free missile salvos. The weapon
 * skill puts a launcher component on the hero when the fight starts, and later finds it again
 * under the same key through the attacker recorded in the hit. The launcher's coroutine spawns
 * missiles, each missile deals one hit and may leave a ground object, and that ground deals hits
 * of its own. Every hit here is a fresh fire DamageContext built from the hero, so each path first
 * checks that a hero exists.
 */
#include "Main/Fight/SkillWeapon/WeaponYiFuLiTeSkill.h"

#include "Gen/CfgWeapon.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/UI/Common/CameraShake.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void WeaponYiFuLiTeSkill::OnInitFight(HealtherController& hero) {
    hero.AddEffectComponent<WeaponYiFuLiTeSkillMono>(ComponentKey);
}

// The blast needs both a target and the hero's equipped weapon; without either there is no shake,
// effect or damage. The effect is shown with the full ExplosionRange while damage reaches half of
// it, so a range of 4 hurts zombies within 2.
void WeaponYiFuLiTeSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    HealtherController* target = hit.ToController.Get();
    auto hero = Hero();
    auto weapon = hero ? hero->WeaponInst() : nullptr;
    if (!target || !weapon) return;
    const float range = weapon->Weapon().ExplosionRange;
    Main::UI::Common::CameraShake::TriggerMain();
    if (EffectExplosion* explosion =
            EffectExplosion::CreateEx(target->GetTransform().LocalPosition(), ExplosionName, ExplosionSound))
        explosion->Show(range);
    // Taken from the query before anyone is hit; the gun hit's target is among them.
    for (const auto& handle : SkillShot::ZombiesWithin(target->GetTransform().Position(), range * 0.5f)) {
        HealtherController* unit = handle.Get();
        // A blast hit can remove zombies still waiting in the list, so each handle is resolved
        // just before its use.
        if (!unit) continue;
        DamageContext blast = hero->WeaponSkillDamage(DamageTypeEnum::Huo, 1);
        unit->Damage(blast);
    }
}

// The attacker is held weakly by the hit and may be gone by now, so it is locked before its
// controller is looked up. A null at any link, including a source that carries no launcher, simply
// means no salvo.
void WeaponYiFuLiTeSkill::OnCauseDamageAfter(SkillChooseInfo&, DamageContext& hit, int) {
    if (!IsSkillUnlock(1) || !hit.IsBaoji) return;
    const HealtherPtr from = hit.From.lock();
    HealtherController* source = from ? SkillShot::Controller(*from) : nullptr;
    if (auto* launcher = source ? source->GetEffectComponent<WeaponYiFuLiTeSkillMono>(ComponentKey) : nullptr)
        launcher->Trigger();
}

// ---- The salvo ----

void WeaponYiFuLiTeSkillMono::Trigger() { StartCoroutine(TriggerImpl()); }

// Template and missile count are settled once, before the first launch. With 3 missiles they leave
// at about 0, 0.3 and 0.6 seconds, and a turn that finds no zombie still uses up its missile and
// its wait.
eng::Routine WeaponYiFuLiTeSkillMono::TriggerImpl() {
    Base::Util::AudioManager::PlayAudioEffect(Sound);
    auto missile = eng::Templates::Load(MissileTemplate);
    if (!missile) {
        eng::Log::Error(std::string("WeaponYiFuLiTeSkillMono: no missiles, missing template \"") + MissileTemplate +
                        "\"");
        co_return;
    }
    // Taken once, so the whole salvo leaves from where the launcher stood at the trigger, even if
    // the hero moves meanwhile.
    const eng::Vector3 start = GetTransform().Position();
    const int count = WeaponSkill::IsSkillUnlock(2) ? MissilesSkill2 : Missiles;
    for (int i = 0; i < count; ++i) {
        // Battle and target are looked up again on each turn because either may have gone during
        // the wait. The draws are independent, so several missiles can pick the same zombie.
        BattleState* fm = BattleState::Current();
        ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
        if (eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr) {
            if (eng::GameObject* object = missile->Instantiate(&fm->GetTransform())) {
                object->GetTransform().SetPosition(start);
                object->GetTransform().SetLocalRotation(0);
                eng::Vector3 d = target->GetTransform().Position() - start;
                // Depth is dropped so that the heading lies in the plane of play and a difference
                // in Z does not tilt it.
                d.Z = 0;
                const eng::Vector3 heading = SkillShot::Heading(d);
                object->AddComponent<WeaponYiFuLiTeFeiDan>()->SetDirection({heading.X, heading.Y}, MissileSpeed);
            }
        }
        co_await eng::WaitForSeconds{Step};
    }
}

// ---- The missile ----

void WeaponYiFuLiTeFeiDan::OnCauseDamage(HealtherController& unit) {
    auto hero = SkillShot::Hero();
    if (!hero) return;
    EffectShouJi2::Create(SparkTemplate, GetTransform().Position());
    DamageContext hit = hero->WeaponSkillDamage(DamageTypeEnum::Huo, 1);
    if (WeaponSkill::IsSkillUnlock(3)) {
        // Adds 100 percent to this hit alone; the ground builds its own hits without the modifier.
        hit.Damage.AddModifier(ModifierType::PctAdd, Skill3Pct);
        if (eng::GameObject* ground = SkillBehaviour::Instantiate(GroundTemplate, {})) {
            // The ground is placed before the damage below, while the unit's position can still be
            // read.
            ground->GetTransform().SetPosition(unit.GetTransform().Position());
            ground->AddComponent<WeaponYiFuLiTeHuoKen>();
        } else {
            eng::Log::Error(std::string("WeaponYiFuLiTeFeiDan: no burning ground, missing template \"") +
                            GroundTemplate + "\"");
        }
    }
    unit.Damage(hit);
    // Ends the missile with its first damaging hit.
    eng::Object::Destroy(GetGameObject());
}

// ---- The burning ground ----

void WeaponYiFuLiTeHuoKen::OnCauseDamage(HealtherController& unit) {
    auto hero = SkillShot::Hero();
    if (!hero) return;
    DamageContext hit = hero->WeaponSkillDamage(DamageTypeEnum::Huo, 1);
    Damage(unit, hit);
}

}  // namespace Main::Fight
