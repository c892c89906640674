/*
 * Turns shares of maximum health into periodic healing or hits. The heal repeats on its own timer
 * and calls AddHealth directly, while bleeding and burning work out an amount per tick and pass it
 * to SendTickHit, which sends it through the unit's Damage. A tick does nothing once the unit or
 * its healther is gone.
 */
#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectAddHealthMono.h"
#include "Main/Fight/Effect/EffectPctReduceBloodDamageMono.h"
#include "Main/Fight/Effect/EffectTickHit.h"
#include "Main/Fight/Effect/EffectYinRanDamageMono.h"
#include "Main/Fight/HealtherController.h"
#include "engine/log/Log.h"

namespace Main::Fight {

void EffectAddHealthMono::Set(float pct, HealtherController& unit) {
    _pct = pct;
    _unit = eng::Handle<HealtherController>(&unit);
    // Cancelling first keeps a second Set from leaving two repeats running. The first heal comes
    // with no delay, then one each second.
    CancelInvoke("Trigger");
    InvokeRepeating("Trigger", 0.0f, 1.0f, [this] { Trigger(); });
}

void EffectAddHealthMono::Trigger() {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    auto* unit = _unit.Get();
    if (!unit || !unit->healther) return;
    // Halves go to the even number: 0.25 of 50 is 12.5 and heals 12.
    unit->AddHealth(RoundHalfEven(static_cast<double>(_pct) * unit->healther->HealthMax));
}

void SendTickHit(HealtherController& unit, float damage, int skillId) {
    HealtherPtr from;
    if (auto* battle = BattleState::Current()) from = battle->RoleHealther();
    // Stays null for an id of 0 or less, unloaded tables or an unknown id; the tick is then sent
    // with skill 0, not dropped.
    const cfg::CfgSkill* row = nullptr;
    if (skillId > 0 && Base::Util::TablesUtil::IsLoaded()) {
        row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(skillId);
        if (!row) eng::Log::Warning("status effect tick: no skill row " + std::to_string(skillId));
    }
    DamageContext hit = row ? DamageContext(*row, from, damage) : DamageContext(0, from, damage);
    hit.SetTo(unit);
    unit.Damage(hit);
}

void EffectPctReduceBloodDamageMono::OnCauseDamage() {
    auto* unit = Unit();
    if (!unit || !unit->healther) return;
    SendTickHit(*unit, pct * static_cast<float>(unit->healther->HealthMax), skillId);
}

void EffectYinRanDamageMono::OnCauseDamage() {
    auto* unit = Unit();
    if (!unit || !unit->healther) return;
    SendTickHit(*unit, (pct + unit->healther->YinRanAddPct) * static_cast<float>(unit->healther->HealthMax), skillId);
}

}  // namespace Main::Fight
