#pragma once
// Plain crystals that change the hero's and the wall's totals, the critical chance and effect durations.
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

// Attack: PctAdd +100·P1.
class JingShi12Modifier : public JingShiModifier {
public:
    void OnModifyAttack(JingShiCombineInst& g, FloatNumeric& v) override {
        v.AddModifier(ModifierType::PctAdd, 100.0f * g.QualityParamEx(0));
    }
};
// Critical chance: AddBase(P1), P1 in percent points.
class JingShi13Modifier : public JingShiModifier {
public:
    void OnModifyBaoji(JingShiCombineInst& g, FloatNumeric& v) override { v.AddBase(g.QualityParamEx(0)); }
};
// Every status effect's duration: PctAdd +100·P1.
class JingShi23Modifier : public JingShiModifier {
public:
    void OnModifyNagativeEffectDuration(JingShiCombineInst& g, FloatNumeric& v) override {
        v.AddModifier(ModifierType::PctAdd, 100.0f * g.QualityParamEx(0));
    }
};
// 227 to 232: the wall's health AddBase(P1) and defence AddBase(P2).
class JingShiHouseHealthModifier : public JingShiModifier {
public:
    void OnModifyHouseHealth(JingShiCombineInst& g, FloatNumeric& v) override { v.AddBase(g.QualityParamEx(0)); }
    void OnModifyHouseDefense(JingShiCombineInst& g, FloatNumeric& v) override { v.AddBase(g.QualityParamEx(1)); }
};

}  // namespace Main::Fight
