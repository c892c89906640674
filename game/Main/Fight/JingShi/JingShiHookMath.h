#pragma once
// Small helpers the crystal classes share: the group's summed parameters and the usual changes.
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

}  // namespace Main::Fight::JingShiHookMath
