#pragma once
// Plain crystals that change the damage of a hit under one condition (some also change one skill number),
// and the ones that change zombies' hits and heals.
#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

// 1, 25, 50 (and the fallback of every id without a class): the struck unit has a negative effect running.
class JingShi1Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// The same rule as crystal 1.
class JingShi200Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// The struck unit is a boss or an elite.
class JingShi2Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A skill's hit varies by a draw from -0.2 to P1 (FinalPctAdd).
class JingShi3Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// 4, 31, 54: a critical hit also deals P1 of the struck unit's maximum health.
class JingShi4Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// 6, 33, 55: the wall is below 30 % of its maximum health.
class JingShi6Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// 7, 34, 56: the struck unit attacks from range.
class JingShi7Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};

// Hits of one damage type.
template <DamageTypeEnum Type>
class JingShiDamageTypeModifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
class JingShi14Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::Bing> {};
class JingShi15Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::Huo> {};
class JingShi16Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::Dian> {};
class JingShi17Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::Feng> {};
class JingShi18Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::WuLi> {};
class JingShi19Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::NengLiang> {};
class JingShi20Modifier : public JingShiDamageTypeModifier<DamageTypeEnum::Weapon> {};

// Explosion hits.
class JingShi21Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// The struck unit holds at least 70 % of its maximum health.
class JingShi22Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// 70: a mercenary's hits.
class JingShiYongBingModifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Every hit also deals 4 % of the struck unit's maximum health (no parameter).
class JingShi94Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// The burning shell's explosions: damage and size.
class JingShi139Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifyExplosionRange(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// The conduction chain at permanent level 25 or lower: PctAdd 100·(0.6 - P1).
class JingShi152Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Units inside the black hole's area.
class JingShi170Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Ice storm: damage P1, size P2.
class JingShi175Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifySize(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// Lightning strike: splash range P1, splash damage P2.
class JingShi182Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifyJianSheRange(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// Whirlwind: damage P1, knock-back P2.
class JingShi186Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifyDefeatDistance(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// Fighter plane: damage P1, explosion size P2.
class JingShi192Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifyExplosionRange(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// Hurricane: damage P1, effect value PctAdd + P2 itself.
class JingShi198Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifyEffectValue(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// The flame's fire mines.
class JingShi206Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// The continuous laser's refracted branches.
class JingShi219Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};

// A hero bullet a zombie sent back: a keyed PctAdd of -100·P1 (key "224", the largest counts).
class JingShi224Modifier : public JingShiModifier {
public:
    void OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Every zombie's hit: PctAdd -100·P1.
class JingShi236Modifier : public JingShiModifier {
public:
    void OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Heals of zombies: PctAdd -100·P1.
class JingShi222Modifier : public JingShiModifier {
public:
    void OnModifyAddHealth(JingShiCombineInst& group, HealtherController& unit, FloatNumeric& value) override;
};

}  // namespace Main::Fight
