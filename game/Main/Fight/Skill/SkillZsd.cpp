/*
 * Implements the burning shell, its shrapnel and the crystal's small shell on top of
 * SkillBulletBase. Launch aims a shell once, and each zombie it hits then sets off the chain in
 * SkillZsd::OnCauseDamage: base hit, explosion, shrapnel, stun. Shrapnel keeps the base hit
 * handling and changes just its pierce, while the small shell replaces that handling with a fixed
 * amount of damage.
 */
#include "Main/Fight/Skill/SkillZsd.h"

#include <memory>
#include <string>

#include "Gen/CfgSkill.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

using namespace SkillShot;

// ---- The shell ----

SkillZsd* SkillZsd::Launch(const ZombieInst& target) {
    auto hero = Hero();
    // Everything that can be missing is checked before the prefab is created, so these early
    // returns leave no object behind.
    if (!hero || !BattleState::Current()) return nullptr;
    const auto from = WorldPos(*hero);
    const auto to = WorldPos(target);
    if (!from || !to) return nullptr;
    eng::GameObject* object = Instantiate(TemplatePath, {});
    if (!object) return nullptr;
    object->GetTransform().SetPosition(*from);
    auto* shell = object->GetComponent<SkillZsd>();
    if (!shell) {
        eng::Object::Destroy(object);
        return nullptr;
    }
    // The heading comes from the target's position at launch and is not updated here, so a target
    // that moves on can be missed.
    shell->SetLineMove(Heading(*to - *from), eng::Ease::Linear, false);
    return shell;
}

int SkillZsd::ShrapnelCount(const SkillChooseInfo& info) { return info.isChoose(1006) ? 6 : 3; }

void SkillZsd::Start() {
    SkillBulletBase::Start();
    Base::Util::AudioManager::PlayAudioEffect("灼烧弹瞬间", true);
}

void SkillZsd::OnCauseDamage(HealtherController& zombie) {
    // Position and handle are taken before the base hit, since that hit may kill the zombie; the
    // code below uses them instead of the reference.
    const eng::Vector3 at = zombie.GetTransform().Position();
    eng::Handle<HealtherController> target(&zombie);
    SkillBulletBase::OnCauseDamage(zombie);

    SkillChooseInfo& info = ChooseInfo();
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, "EffectExplosion", "灼烧弹命中瞬间")) {
        // The explosion carries the shell's own source context, so its hits can be traced back to
        // this shell.
        explosion->SetDamageFromContext(FromContextPtr());
        explosion->SetRange(info.isChoose(1011) ? 1011 : 1000, 0);
    }

    if (info.isChoose(1004)) {
        const int n = ShrapnelCount(info);
        // The first piece gets a random direction in the plane and the others are spread evenly
        // from it: 3 pieces are 120 degrees apart, 6 are 60. Both counts divide 360 exactly, so
        // the integer division loses nothing.
        eng::Vector3 direction = Heading(BattleState::CurrentRandom().InsideUnitSphere().XY());
        const eng::Vector3 from = GetTransform().Position();
        for (int i = 0; i < n; ++i) {
            if (eng::GameObject* object = Instantiate(ShrapnelTemplatePath, {})) {
                object->GetTransform().SetPosition(from);
                if (auto* piece = object->GetComponent<SkillZsdHw>()) {
                    piece->SetLineMove(direction, eng::Ease::Linear, false);
                    // Overrides the 3 set in SkillZsdHw::Awake, so with 1006 each of the 6 pieces
                    // has pierce 6.
                    piece->SetPuncture(n);
                }
            }
            direction = Turn(direction, static_cast<float>(360 / n));
        }
    }

    // The chance is rolled only above level 17, and the target is looked up again because it may
    // have died from the hit.
    if (ModifierMath::PerkLevel(info) > 17 && Chance(20))
        if (HealtherController* unit = Alive(target))
            unit->AddEffect(std::to_string(info.Id) + "-xy", 1, std::make_shared<EffectVertigoModifier>());
}

// ---- Shrapnel ----

void SkillZsdHw::Awake() {
    SkillBulletBase::Awake();
    // Set after the base Awake so that the base cannot overwrite it.
    _puncture = 3;
}

// ---- The crystal's small shell ----

void SkillZsdSmall::Awake() {
    SkillBulletBase::Awake();
    _puncture = 0;
    FromContext().SaveBoolValue(SmallFlag, true);
}

void SkillZsdSmall::OnCauseDamage(HealtherController& zombie) {
    // The base handler is not called; the damage is the number given to SetDamage, which is 0
    // until then.
    auto hero = Hero();
    DamageContext hit(Skill(), hero, static_cast<float>(_damage));
    Damage(zombie, hit);
}

}  // namespace Main::Fight
