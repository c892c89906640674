/*
 * Gives one main skill a damage bonus per crystal kind. The base class owns the only damage hook:
 * it asks the virtual SkillId() which skill the kind serves and leaves hits from other skills
 * alone. The concrete kinds supply just that id and hold no state, since the strength is read from
 * the group passed in with each hit.
 */
#pragma once
// Crystals that raise the damage of one main skill's hits by P1 as a percentage, and their thirteen kinds.
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

class JingShiSkillDamageModifierBase : public JingShiModifier {
public:
    // A hit whose source skill id is SkillId(): PctAdd +100·P1.
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
    // The skill whose hits this kind raises.
    virtual int SkillId() const = 0;
};

// The id is compared for exact equality. With P1 = 0.2, a hit whose source is 1000 gains 20
// percent points, while one whose source is a related row such as 1001 gains nothing. A new kind
// needs only its own override of SkillId(), which is pure in the base, so forgetting it fails to
// compile.
class JingShi9Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 1000; }
};
class JingShi10Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 2000; }
};
class JingShi11Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 3000; }
};
class JingShi26Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 4000; }
};
class JingShi27Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 5000; }
};
class JingShi48Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 6000; }
};
class JingShi49Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 7000; }
};
class JingShi78Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 8000; }
};
class JingShi79Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 9000; }
};
class JingShi101Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 10000; }
};
class JingShi102Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 11000; }
};
class JingShi123Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 12000; }
};
class JingShi124Modifier : public JingShiSkillDamageModifierBase {
public:
    int SkillId() const override { return 13000; }
};

}  // namespace Main::Fight
