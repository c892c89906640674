// The status effect classes.
#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/Effect/EffectAddHealthMono.h"
#include "Main/Fight/Effect/EffectAttackCdModifier.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/Effect/EffectInvincibleModifier.h"
#include "Main/Fight/Effect/EffectJiaSuModifier.h"
#include "Main/Fight/Effect/EffectLiuXueModifier.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectPctAddDamageModifier.h"
#include "Main/Fight/Effect/EffectPctReduceBloodDamageMono.h"
#include "Main/Fight/Effect/EffectReduceDamageModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/Effect/EffectYinRanDamageMono.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

namespace {

// A ticking component on the holder's child named exactly `child`: each key ticks on its own.
template <class T>
T* OwnComponent(HealtherController& unit, const std::string& child) {
    // The child's name is the effect's identity on the unit, so effects with different keys get
    // separate children and tick independently. Null comes back when there is no child to use, and
    // callers then skip setting up the tick.
    eng::GameObject* holderChild = unit.AddEffectChild(child);
    if (!holderChild) return nullptr;
    // Reusing a component already there keeps one child from ticking twice.
    if (T* found = holderChild->GetComponent<T>()) return found;
    return holderChild->AddComponent<T>();
}

}  // namespace

// ---- Heal over time ----

void EffectAddHealthModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    // Done before the early return below, so a re-applied heal passes its key again, while the
    // component keeps its first percentage and no second visual is asked for.
    if (unit.healther) unit.healther->AddContinusTreatEffectKey(info.key);
    const std::string hp = info.key + "_hp";
    if (unit.HasEffectObject(hp)) return;
    if (auto* mono = OwnComponent<EffectAddHealthMono>(unit, hp)) mono->Set(_pct, unit);
    if (_showEffect) unit.AddEffectObject(info.key + "_ef", "Prefabs/Fight/ZombieSkill/ZhiLiao");
}

// Both suffixes must match those of OnStartEffect. The ticking component lives on the _hp child,
// so the healing ends when that child is removed.
void EffectAddHealthModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) {
    unit.RemoveEffectObject(info.key + "_hp", 0);
    unit.RemoveEffectObject(info.key + "_ef", 0);
}

// ---- Cooldown, damage taken ----

void EffectAttackCdModifier::OnModifyAttackCd(EffectInfo&, HealtherController&, FloatNumeric& value) {
    // _pct is a fraction and PctAdd takes percent points: 0.25 becomes 25.
    value.AddModifier(ModifierType::PctAdd, _pct * 100.0f);
}

void EffectPctAddDamageModifier::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, _pct * 100.0f);
}

void EffectReduceDamageModifier::OnModifyDamageEx(EffectInfo&, DamageContext& hit) {
    // A damage type without an entry leaves the hit as it is. Entries are percent points already,
    // so 20 becomes a FinalPctAdd of -20 with no scaling by 100.
    auto it = _reduce.find(hit.DamageType);
    if (it != _reduce.end()) hit.Damage.AddModifier(ModifierType::FinalPctAdd, -it->second);
}

void EffectInvincibleModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    if (_isShowEffect) unit.AddEffectObject(info.key, "Prefabs/Fight/ZombieSkill/Invincible");
}

void EffectInvincibleModifier::OnModifyDamageEx(EffectInfo&, DamageContext& hit) {
    hit.Damage.SetBase(0.0f);
    hit.IsInvalid = true;
}

// ---- Freeze, stun, paralysis, blindness ----

void EffectFrozeModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) { unit.SetFroze(info.key, true); }
void EffectFrozeModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) { unit.SetFroze(info.key, false); }

// The stun state is changed before UpdateSpeed, here and in OnEndEffect, so that the update sees
// the new state.
void EffectVertigoModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    unit.SetVertigo(info.key, true);
    unit.UpdateSpeed();
}

void EffectVertigoModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) {
    unit.SetVertigo(info.key, false);
    unit.UpdateSpeed();
}

void EffectVertigoModifier::OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.SetBase(0.0f);
}

void EffectMaBiModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    unit.SetMaBi(info.key, true);
    unit.UpdateSpeed();
}

void EffectMaBiModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) {
    unit.SetMaBi(info.key, false);
    unit.UpdateSpeed();
}

// Asks the unit for its current state: OnEndEffect clears this key before it updates the speed, so
// once IsMaBi turns false the base is kept even if this effect is still consulted.
void EffectMaBiModifier::OnModifyMoveSpeed(EffectInfo&, HealtherController& unit, FloatNumeric& value) {
    if (unit.IsMaBi()) value.SetBase(0.0f);
}

void EffectZhiMangModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    // The visual may be null, and the blindness works without it, since the zero hit chance comes
    // from OnModifyHit alone.
    if (eng::GameObject* visual = unit.AddEffectObject(info.key, "Prefabs/Fight/ZhiMang")) {
        visual->GetTransform().SetLocalPosition(unit.TouDingLocalPos());
        visual->GetTransform().SetLocalScale(unit.EffectScaleVec(1.0f, 1.5f));
    }
}

void EffectZhiMangModifier::OnModifyHit(EffectInfo&, HealtherController&, FloatNumeric& value) { value.SetBase(0.0f); }

// ---- Speed ----

void EffectJiaSuModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    if (eng::GameObject* visual = unit.AddEffectObject(info.key, "Prefabs/Fight/ZombieSkill/JiaSu"))
        visual->GetTransform().SetLocalPosition({0, unit.SkinHeight() - 1.3f, 0});
    unit.UpdateSpeed();
}

void EffectJiaSuModifier::OnEndEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }

void EffectJiaSuModifier::OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::PctAdd, static_cast<float>(_pct));
}

void EffectReduceSpeedModifier::OnStartEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }
void EffectReduceSpeedModifier::OnEndEffect(EffectInfo&, HealtherController& unit) { unit.UpdateSpeed(); }

// The two signs work differently. A _pct of 30 on a base of 2.0 rewrites the base to 0.7 x 2.0 =
// 1.4, so a second slow on the same value multiplies; -30 leaves the base alone and adds 30 PctAdd
// points. Zero takes the second branch and changes nothing.
void EffectReduceSpeedModifier::OnModifyMoveSpeed(EffectInfo&, HealtherController&, FloatNumeric& value) {
    if (_pct > 0)
        value.SetBase(static_cast<float>(100 - _pct) / 100.0f * value.baseValue);
    else
        value.AddModifier(ModifierType::PctAdd, static_cast<float>(-_pct));
}

// ---- Bleeding and burning ----

void EffectLiuXueModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    if (unit.HasEffectObject(info.key)) return;  // a re-applied bleed keeps its first parameters
    if (auto* mono = OwnComponent<EffectPctReduceBloodDamageMono>(unit, info.key)) {
        mono->pct = _pct;
        mono->skillId = _skillId;
        mono->Set(unit, 1.0f);
    }
    unit.SetLiuXue(info.key, true);
}

void EffectLiuXueModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) { unit.SetLiuXue(info.key, false); }

// The first handler that answers true cancels the burn, and those after it aren't asked. A unit
// without a healther has no handlers to object, so the burn goes ahead.
bool EffectYinRanModifier::OnPrevEffect(const std::string&, HealtherController& unit) {
    if (!unit.healther) return false;
    // The loop runs over a copy, so a handler that changes SkillHandlers during its call can't
    // invalidate it.
    auto handlers = unit.healther->SkillHandlers;
    for (auto& handler : handlers)
        if (handler && handler->OnPrevYinRan(unit)) return true;
    return false;
}

// Handlers adjust the burn time in turn on one FloatNumeric that starts at info.duration, and the
// result is written back. This comes before the re-apply check, so a burn already ticking keeps
// its percentage and skill, but the EffectInfo passed in still gets its adjusted duration.
void EffectYinRanModifier::OnStartEffect(EffectInfo& info, HealtherController& unit) {
    FloatNumeric d(info.duration);
    if (unit.healther) {
        auto handlers = unit.healther->SkillHandlers;
        for (auto& handler : handlers)
            if (handler) handler->OnModifyIgnitionTime(unit, d);
    }
    info.duration = d.Update();
    if (unit.HasEffectObject(info.key)) return;
    if (auto* mono = OwnComponent<EffectYinRanDamageMono>(unit, info.key)) {
        mono->pct = _pct;
        mono->skillId = _skillId;
        mono->Set(unit, 1.0f);
    }
    // OnEndEffect must build the same key with the same suffix, or it would clear a different
    // entry.
    unit.SetYinRan(info.key + "yr", true);
}

void EffectYinRanModifier::OnEndEffect(EffectInfo& info, HealtherController& unit) {
    unit.SetYinRan(info.key + "yr", false);
}

}  // namespace Main::Fight
