/*
 * Runs what happens to a zombie hit by the missile as events of two effects: the end of the slow
 * can start the freeze, and the freeze reacts to hits and to death. The effects keep no state of
 * their own. Each level or sub-skill test looks up the learned 2000 at that moment, so an upgrade
 * picked while an effect runs already counts.
 */
#include "Main/Fight/Skill/SkillDjfdEffects.h"

#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillDjfd.h"
#include "Main/Fight/Skill/SkillDjfdIceStorm.h"
#include "engine/core/Transform.h"

namespace Main::Fight {

namespace {

constexpr int MissileId = 2000;

SkillChooseInfo* LearnedMissile() {
    BattleState* battle = BattleState::Current();
    return battle ? battle->SkillChooseInfo(MissileId) : nullptr;
}

}  // namespace

// ---- Slow ----

void SkillDjfdJianSuEffect::OnStartEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }

void SkillDjfdJianSuEffect::OnEndEffect(EffectInfo& info, HealtherController& unit) {
    unit.UpdateSpeed();
    SkillChooseInfo* missile = LearnedMissile();
    if (!missile || !missile->isChoose(2005)) return;
    if (BattleState::CurrentRandom().Range(0, 100) <= 50)
        unit.AddEffect(info.key + "-froze", 3, std::make_shared<SkillDjfdFrozeEffect>());
}

void SkillDjfdJianSuEffect::OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.SetBase(value.baseValue * SpeedFactor);
}

// ---- Freeze ----

void SkillDjfdFrozeEffect::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    // The extension is added to this effect's own info as it starts: from level 31 the 3 s freeze
    // of the slow becomes 5 s.
    if (SkillChooseInfo* missile = LearnedMissile(); missile && ModifierMath::PerkLevel(*missile) > 30)
        info.duration += 2;
    unit.SetFroze(info.key, true);
}

void SkillDjfdFrozeEffect::OnEndEffect(EffectInfo& info, HealtherController& unit) { unit.SetFroze(info.key, false); }

// The freeze leaves the damage value unchanged; its answer to a hit is in OnModifyDamageEx.
void SkillDjfdFrozeEffect::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric&) {}

void SkillDjfdFrozeEffect::OnModifyDamageEx(EffectInfo&, DamageContext& hit) {
    if (hit.SourceSkillId != MissileId) return;
    SkillChooseInfo* missile = LearnedMissile();
    // Level 22 is the first that passes.
    if (!missile || ModifierMath::PerkLevel(*missile) <= 21) return;
    if (HealtherController* zombie = hit.ToController.Get())
        if (zombie->healther) SkillDjfdDropIceStorm(*zombie->healther);
}

void SkillDjfdFrozeEffect::OnDead(EffectInfo&, HealtherController& unit) {
    SkillChooseInfo* missile = LearnedMissile();
    if (!missile) return;
    const eng::Vector3 body = unit.GetTransform().Position();
    // 2008 and 2011 are independent: the explosion needs neither 2011 nor a target.
    if (missile->isChoose(2008)) EffectExplosion::Create(body, 2008, "Skill/SkillBb_explosion", "");
    if (!missile->isChoose(2011)) return;
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    const int n = DeathMissileCount(ModifierMath::PerkLevel(*missile));
    auto targets = manager->RandomZombiesPriorMinY(n, FightManager::ZombieMoveTargetY + 5);
    if (targets.empty()) return;
    // The missiles go round the targets: 5 missiles on 2 zombies take 0, 1, 0, 1, 0. The empty
    // check above keeps the modulo from dividing by zero.
    for (int i = 0; i < n; ++i) SkillDjfd::Fire(body, targets[static_cast<size_t>(i) % targets.size()]);
}

}  // namespace Main::Fight
