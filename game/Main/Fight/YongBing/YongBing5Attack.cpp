/*
 * Throws a curving fireball and gives timed or lasting effects to the hero, the house and its
 * attackers. Awake and Start install the lasting ones according to the skills owned, while
 * TriggerSkill2 renews the hero's buff. The fireball does its damage through Explosion, whether it
 * meets a unit or reaches the end of its flight.
 */
#include "Main/Fight/YongBing/YongBing5Attack.h"

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectAttackCdModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {
constexpr const char* Key = "ybs5";
}  // namespace

void YongBing5Attack::Awake() {
    YongBingAttack::Awake();
    if (BattleState* fm = BattleState::Current(); fm && Skill(4))
        fm->HouseEquipCoolDownModifierEvent.Add(
            [](FloatNumeric& coolDown) { coolDown.AddModifier(ModifierType::PctAdd, DeviceCoolDownPct); });
}

void YongBing5Attack::Start() {
    YongBingAttack::Start();
    const cfg::CfgYongBing* row = Row();
    BattleState* fm = BattleState::Current();
    if (!row || !fm) return;
    // Skill2Param2 is also the duration of the buff that TriggerSkill2 gives.
    RepeatSkill2(row->Skill2Param2);
    if (Skill(3))
        if (HouseController* house = fm->House())
            house->AddEffect(Key, 0, std::make_shared<YongBing5HouseEffectModifier>(0.2f));
    if (Skill(6) && fm->HouseHealtherInst)
        fm->HouseHealtherInst->SkillHandlers.push_back(std::make_shared<YongBing5HouseSkillHandler>());
}

void YongBing5Attack::OnAttackImpl(const AttackTarget& target) {
    // This roll decides about the sound alone: the whole numbers 0 to 20 play it, and the fireball
    // is thrown either way.
    if (BattleState::CurrentRandom().Range(0, 100) <= 20)
        Base::Util::AudioManager::PlayAudioEffect("吉他手普攻音效", true);
    if (auto* fireball = MakeShot<YongBing5Skill1>(GetTransform().Position())) fireball->SetTrackMove(target, false);
}

void YongBing5Attack::TriggerSkill2() {
    const cfg::CfgYongBing* row = Row();
    BattleState* fm = BattleState::Current();
    if (IsStopped() || !row || !fm) return;
    // The modifier takes a fraction, so a Skill2Param1 of 0.3 is passed as -0.3 and shortens the
    // hero's attack cooldown by 30 %.
    if (HealtherController* hero = YongBingSkill::UnitOf(fm->RoleHealtherInst))
        hero->AddEffect(Key, row->Skill2Param2, std::make_shared<EffectAttackCdModifier>(-row->Skill2Param1));
}

// ---- Fireball ----

void YongBing5Skill1::OnMoveFinish() {
    // Without a config row the factor is 0, but the explosion still takes place.
    const float factor = Row() ? Row()->Skill1DamageFactor : 0.0f;
    Explosion(2, factor, false, "灼烧弹命中瞬间");
}

// A direct hit deals no damage of its own; it sets off the same burst, and the struck unit is hurt
// as part of that.
void YongBing5Skill1::OnCauseDamage(HealtherController&) { OnMoveFinish(); }

void YongBing5Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    eng::Handle<HealtherController> held(&unit);
    // The handle is taken before this call because the damage may destroy the unit; a unit that
    // did not survive gets no stun.
    unit.Damage(damageContext);
    if (Skill(5) && IsAlive(held)) held.Get()->AddEffect(Key, 2, std::make_shared<EffectVertigoModifier>());
}

// ---- House ----

void YongBing5HouseEffectModifier::OnModifyDefense(EffectInfo&, HealtherController&, FloatNumeric& value) {
    // PctAdd counts in percent, so the fraction 0.2 given in Start becomes 20.
    value.AddModifier(ModifierType::PctAdd, _pct * 100.0f);
}

void YongBing5HouseSkillHandler::OnModifyDamage(HealtherController&, DamageContext& damageContext) {
    if (!damageContext.IsFromZombie()) return;
    // From is a weak reference, so the zombie may be gone by the time its damage arrives. The
    // damage itself is left unchanged; the handler just reacts to it.
    if (HealtherController* zombie = YongBingSkill::UnitOf(damageContext.From.lock());
        zombie && !zombie->IsDestroying())
        zombie->AddEffect(Key, 0, std::make_shared<EffectAttackCdModifier>(AttackCdPct));
}

}  // namespace Main::Fight
