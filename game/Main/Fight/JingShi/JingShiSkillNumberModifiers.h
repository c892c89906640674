/*
 * Adjusts single numbers of single skills, such as a duration, a piercing count, a chance or a
 * cooldown, while the battle works them out. Each template overrides one hook, compares the id it
 * is handed with its template argument and, on a match, changes the FloatNumeric passed by
 * reference; otherwise the number stays as it was. The concrete kinds are empty classes that bind
 * a template to an id, and a few kinds at the end write their hook out in full. Nothing is stored
 * here: the amount is read from the crystal's group on each call.
 */
#pragma once
// Plain crystals that change one number of one skill: each kind names its hook and its skill row (or
// learned skill) through the bases below.
#include "Gen/CfgSkill.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"

namespace Main::Fight {

namespace JingShiRowHook {
// Shared by the templates that add P1 unscaled. Parameter indices start at 0, so QualityParamEx(0)
// is P1. With P1 = 2 and row 6000, a call for row 6000 adds 2 to the base, and a call for row 6010
// adds nothing.
inline void AddP1(const JingShiCombineInst& g, const cfg::CfgSkill& s, int row, FloatNumeric& v) {
    if (s.Id == row) v.AddBase(g.QualityParamEx(0));
}
}  // namespace JingShiRowHook

// AddBase(P1) on the number of skill row Row.
template <int Row>
class JingShiDurationAdd : public JingShiModifier {
public:
    void OnModifyDuration(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
// Row is a compile-time argument, so every row gives a separate base class and no id has to be
// stored or passed to a constructor.
template <int Row>
class JingShiPunctureAdd : public JingShiModifier {
public:
    void OnModifyPuncture(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
template <int Row>
class JingShiReduceSpeedTimeAdd : public JingShiModifier {
public:
    void OnModifyReduceSpeedTime(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
template <int Row>
class JingShiMaBiTimeAdd : public JingShiModifier {
public:
    void OnModifyMaBiTime(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
template <int Row>
class JingShiZhiMangTimeAdd : public JingShiModifier {
public:
    void OnModifyZhiMangTime(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
template <int Row>
class JingShiVertigoTimeAdd : public JingShiModifier {
public:
    void OnModifyVertigoTime(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
// P1 goes in as it stands, so it has to be in the same unit as the row's own effect value.
template <int Row>
class JingShiEffectValueAdd : public JingShiModifier {
public:
    void OnModifyEffectValue(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
template <int Row>
class JingShiIgnitionTimeAdd : public JingShiModifier {
public:
    void OnModifyIgnitionTime(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
// Nothing is rounded here: a fractional P1 reaches the numeric as a fraction, and any rounding is
// left to the reader of the number.
template <int Row>
class JingShiLaunchNumAdd : public JingShiModifier {
public:
    void OnModifyLaunchNum(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        JingShiRowHook::AddP1(g, s, Row, v);
    }
};
// AddBase(100·P1) on a side-effect chance of skill row Row; no row given, nothing.
template <int Row>
class JingShiPropAdd : public JingShiModifier {
public:
    // The row comes as a pointer because a chance can be asked for without a skill row, so it must
    // be tested before its Id is read. P1 is a fraction and the chance is in percent points: P1 =
    // 0.15 adds 15.
    void OnModifyProp(JingShiCombineInst& g, const cfg::CfgSkill* s, FloatNumeric& v) override {
        if (s && s->Id == Row) v.AddBase(100.0f * g.QualityParamEx(0));
    }
};
// PctAdd +100·P1 on the explosion size of skill row Row.
template <int Row>
class JingShiExplosionRangePct : public JingShiModifier {
public:
    void OnModifyExplosionRange(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        // This is a percentage modifier and not an addition to the base, so P1 = 0.3 goes in as
        // +30 and the gain scales with the size the row already has.
        if (s.Id == Row) v.AddModifier(ModifierType::PctAdd, 100.0f * g.QualityParamEx(0));
    }
};
// MinusBase(P1) seconds (never below 0) on the cooldown of the learned skill Id.
template <int Id>
class JingShiSkillCoolDownMinus : public JingShiModifier {
public:
    using JingShiModifier::OnModifySkillCoolDown;
    // The using declaration above keeps the base's other overloads of this name visible; declaring
    // one of them here would otherwise hide the rest. The match is on the learned skill's id, not
    // on a CfgSkill row as in the templates above.
    void OnModifySkillCoolDown(JingShiCombineInst& g, SkillChooseInfo& info, FloatNumeric& v) override {
        if (info.Id == Id) v.MinusBase(g.QualityParamEx(0));
    }
};

// Each kind is a class of its own and not an alias, so every data id keeps a distinct type even
// where two share a template. The number in brackets is the row id, and it must equal the row
// asked about: 7010 below does not cover 7000.
class JingShi172Modifier : public JingShiDurationAdd<6000> {};
class JingShi203Modifier : public JingShiDurationAdd<12000> {};
class JingShi218Modifier : public JingShiDurationAdd<15000> {};
class JingShi141Modifier : public JingShiPunctureAdd<1000> {};
class JingShi178Modifier : public JingShiPunctureAdd<7010> {};
class JingShi189Modifier : public JingShiPunctureAdd<9000> {};
class JingShi144Modifier : public JingShiReduceSpeedTimeAdd<2000> {};
class JingShi156Modifier : public JingShiReduceSpeedTimeAdd<4000> {};
class JingShi164Modifier : public JingShiReduceSpeedTimeAdd<5002> {};
class JingShi151Modifier : public JingShiMaBiTimeAdd<3000> {};
class JingShi184Modifier : public JingShiMaBiTimeAdd<8000> {};
class JingShi195Modifier : public JingShiZhiMangTimeAdd<10011> {};
class JingShi194Modifier : public JingShiVertigoTimeAdd<10000> {};
class JingShi201Modifier : public JingShiVertigoTimeAdd<11003> {};
class JingShi159Modifier : public JingShiEffectValueAdd<4004> {};
class JingShi162Modifier : public JingShiEffectValueAdd<5007> {};
class JingShi165Modifier : public JingShiEffectValueAdd<5004> {};
class JingShi166Modifier : public JingShiEffectValueAdd<5011> {};
class JingShi188Modifier : public JingShiEffectValueAdd<9008> {};
class JingShi217Modifier : public JingShiEffectValueAdd<15003> {};
class JingShi220Modifier : public JingShiEffectValueAdd<15007> {};
class JingShi205Modifier : public JingShiIgnitionTimeAdd<12004> {};
// Kinds that share a row do not collide when their hooks differ: row 2000 gets a longer slow from
// 144 and more launches from 145, each on its own number.
class JingShi145Modifier : public JingShiLaunchNumAdd<2000> {};
class JingShi149Modifier : public JingShiLaunchNumAdd<3010> {};
class JingShi154Modifier : public JingShiLaunchNumAdd<3000> {};
class JingShi155Modifier : public JingShiPropAdd<4002> {};
class JingShi168Modifier : public JingShiPropAdd<6011> {};
class JingShi169Modifier : public JingShiPropAdd<6010> {};
class JingShi176Modifier : public JingShiPropAdd<7007> {};
class JingShi183Modifier : public JingShiPropAdd<8010> {};
class JingShi187Modifier : public JingShiPropAdd<9002> {};
class JingShi208Modifier : public JingShiPropAdd<12007> {};
// Works on the same row as 208 above, but on the explosion's size, where 208 changes a chance.
class JingShi207Modifier : public JingShiExplosionRangePct<12007> {};
// From here down to 215 the numbers are learned skill ids, and P1 is in seconds: P1 = 1.5 takes
// 1.5 s off the base.
class JingShi146Modifier : public JingShiSkillCoolDownMinus<2000> {};
class JingShi150Modifier : public JingShiSkillCoolDownMinus<3000> {};
class JingShi157Modifier : public JingShiSkillCoolDownMinus<4000> {};
class JingShi161Modifier : public JingShiSkillCoolDownMinus<5000> {};
class JingShi167Modifier : public JingShiSkillCoolDownMinus<6000> {};
class JingShi173Modifier : public JingShiSkillCoolDownMinus<7000> {};
class JingShi179Modifier : public JingShiSkillCoolDownMinus<8000> {};
class JingShi185Modifier : public JingShiSkillCoolDownMinus<9000> {};
class JingShi191Modifier : public JingShiSkillCoolDownMinus<10000> {};
class JingShi197Modifier : public JingShiSkillCoolDownMinus<11000> {};
class JingShi204Modifier : public JingShiSkillCoolDownMinus<12000> {};
class JingShi209Modifier : public JingShiSkillCoolDownMinus<13000> {};
class JingShi215Modifier : public JingShiSkillCoolDownMinus<15000> {};

// The freezing missile's freeze time (learned skill 2000): AddBase(P1).
class JingShi147Modifier : public JingShiModifier {
public:
    // The hook hands over the learned skill and no row, so the test is on info.Id.
    void OnModifyFrozeTime(JingShiCombineInst& g, SkillChooseInfo& info, FloatNumeric& v) override {
        if (info.Id == 2000) v.AddBase(g.QualityParamEx(0));
    }
};
// The burning shell's burning share per second (learned skill 1000): AddBase(P1).
class JingShi137Modifier : public JingShiModifier {
public:
    // P1 is added to the share itself without the factor 100: a share of 0.1 with P1 = 0.05 starts
    // from 0.15.
    void OnModifyIgnitionDamageFactor(JingShiCombineInst& g, SkillChooseInfo& info, FloatNumeric& v) override {
        if (info.Id == 1000) v.AddBase(g.QualityParamEx(0));
    }
};
// Every skill's move speed: PctAdd +100·P1.
class JingShi117Modifier : public JingShiModifier {
public:
    // The row parameter is unnamed because no test is made on it: the bonus applies whichever
    // skill asks.
    void OnModifySkillMoveSpeed(JingShiCombineInst& g, const cfg::CfgSkill&, FloatNumeric& v) override {
        v.AddModifier(ModifierType::PctAdd, 100.0f * g.QualityParamEx(0));
    }
};
// The spinning blade's move speed (row 13000): PctAdd +100·P1.
class JingShi210Modifier : public JingShiModifier {
public:
    void OnModifySkillMoveSpeed(JingShiCombineInst& g, const cfg::CfgSkill& s, FloatNumeric& v) override {
        if (s.Id == 13000) v.AddModifier(ModifierType::PctAdd, 100.0f * g.QualityParamEx(0));
    }
};
// Every side-effect chance, also with no skill row: AddBase(100·P1).
class JingShi233Modifier : public JingShiModifier {
public:
    // The row may be null here and is never read, which is what lets this kind also reach chances
    // asked for without one.
    void OnModifyProp(JingShiCombineInst& g, const cfg::CfgSkill*, FloatNumeric& v) override {
        v.AddBase(100.0f * g.QualityParamEx(0));
    }
};

}  // namespace Main::Fight
