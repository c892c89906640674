/*
 * Reacts to lost health by testing four thresholds, each marked as used in the unit's skill
 * values, and closes the shell by adding a component under one effect key. That component holds
 * the stop flag, the animations and the timed heal, while a separate effect of the same length
 * changes the damage taken.
 */
#include "Main/Fight/ZombieSkill/Zombie63SkillHandler.h"

#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"

namespace Main::Fight {

void Zombie63SkillHandler::OnReduceHealth(HealtherController& healtherController, DamageContext&) {
    const HealtherPtr unit = healtherController.healther;
    // The killing hit starts no shell: its heal would undo the kill.
    if (!unit || unit->Health < 1) return;
    const double health = unit->Health, max = unit->HealthMax;
    // Highest first, ending at the first unused one, so a hit uses at most one threshold. A drop
    // from 100 % to 50 % uses 80; the next hit, if health is still at or below 60 %, uses 60.
    for (int pct : {80, 60, 40, 20})
        if (health <= pct / 100.0 * max && CheckTriggerSkill(healtherController, pct)) return;
}

bool Zombie63SkillHandler::CheckTriggerSkill(HealtherController& healtherController, int pct) {
    const int key = ZombieSkillKeys::ShellThresholdUsed(pct);
    if (healtherController.SkillIntValue(key) != 0) return false;
    healtherController.SetSkillIntValue(key, 1);
    // A closed shell is neither restarted nor extended, yet true is still returned, which ends the
    // caller's loop.
    if (!healtherController.HasEffectObject(Key))
        if (auto* shell = healtherController.AddEffectComponent<Zombie63SkillMono>(Key)) shell->Set(healtherController);
    return true;
}

void Zombie63SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    healtherController.SetStopMove(Zombie63SkillHandler::Key, true);
    if (auto* skin = healtherController.Skin(); skin && skin->HasAnimation("suo tou")) {
        skin->SetAnimation(0, "suo tou", false);
        if (skin->HasAnimation("huixue")) skin->AddAnimation(0, "huixue", true);
    }
    // The effect runs on its own timer and Finish does not remove it, so both must keep the same
    // ShellSeconds.
    healtherController.AddEffect(Zombie63SkillHandler::EffectKey, ShellSeconds,
                                 std::make_shared<Zombie63SkillEffectModifier>());
    CancelInvoke();
    // The first heal comes at once, the repeats follow a second apart. With 1000 maximum health
    // each gives 30.
    AddHealth();
    InvokeRepeating("AddHealth", 1, 1, [this] { AddHealth(); });
    Invoke("Finish", ShellSeconds, [this] { Finish(); });
}

void Zombie63SkillMono::AddHealth() {
    HealtherController* c = _healtherController.Get();
    if (!c || !c->healther) return;
    c->AddHealth(RoundHalfEven(0.03 * static_cast<double>(c->healther->HealthMax)));
}

void Zombie63SkillMono::Finish() {
    CancelInvoke();
    if (HealtherController* c = _healtherController.Get()) {
        c->SetStopMove(Zombie63SkillHandler::Key, false);
        c->PlayTempAnim("shen tou");
    }
    eng::Object::Destroy(GetGameObject());
}

void Zombie63SkillEffectModifier::OnModifyDamageEx(EffectInfo&, DamageContext& damageContext) {
    if (damageContext.DamageType == DamageTypeEnum::Dian)
        damageContext.Damage.AddModifier(ModifierType::PctAdd, 50.0f);
    else
        damageContext.Damage.AddModifier(ModifierType::FinalPctAdd, -90.0f);
}

}  // namespace Main::Fight
