#pragma once
// Small helpers the crystal classes share: the group's summed parameters and the usual changes.
#include <string>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"

namespace Main::Fight::JingShiHookMath {

// The group's first and second summed parameters.
inline float P1(const JingShiCombineInst& group) { return group.QualityParamEx(0); }
inline float P2(const JingShiCombineInst& group) { return group.QualityParamEx(1); }

// Raises a number by a fraction (0.1 = +10 %) in the percentage bucket.
inline void AddPct(FloatNumeric& value, float fraction) { value.AddModifier(ModifierType::PctAdd, 100.0f * fraction); }
inline void AddPct(DamageContext& hit, float fraction) { AddPct(hit.Damage, fraction); }

// A hit dealt by the player's side (the hero, skills, devices, mercenaries): its source is no zombie.
// Crystals that look only at the struck unit or the hit's flags act on these hits alone.
inline bool FromPlayerSide(const DamageContext& hit) { return !hit.IsFromZombie(); }

// A fresh draw from 0 to 1 on the battle's generator is at most x.
inline bool Chance(float x) { return BattleState::CurrentRandom().Value() <= x; }

// The key of the effects a group puts on a unit, and of its flag on a hit's source: "js<data id>".
inline std::string EffectKey(const JingShiCombineInst& group) { return "js" + std::to_string(group.DataId); }

}  // namespace Main::Fight::JingShiHookMath
