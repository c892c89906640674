/*
 * Works out a skill's current numbers in a battle and which of its sub skills can be offered next.
 * A number usually starts from the owned skill, a table row or the caller, passes through the
 * skill family's hooks and then through the crystal groups, each stage handing a plain number to
 * the next; some getters leave one stage out. Results are not cached, so a new pick or crystal
 * counts from the next call on. The picks in SubIdToNum drive both the levels and the offers.
 */
#include "Main/Fight/Skill/SkillChooseInfo.h"

#include <sstream>
#include <string>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

// The tables must be loaded before this is called; in this code only the constructor checks that
// first.
const cfg::common::TbSkill& Skills() { return Base::Util::TablesUtil::Tables().TbSkill(); }

// Null when there is no battle, no player record or no such skill in it, which callers treat as
// "not owned".
std::shared_ptr<::SkillInst> OwnedSkill(int id) {
    auto* battle = BattleState::Current();
    GameRuntimeData* record = battle ? battle->PlayerRecord() : nullptr;
    return record ? record->Skill(id) : nullptr;
}

// Runs hook on every crystal group of the battle, in list order.
template <class Hook>
void EachCrystal(Hook hook) {
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) hook(*group->JingShiModifier, *group);
}

}  // namespace

// The start values are read once, here: the owned skill's values win over the table row, and later
// changes to the owned skill do not reach them. The gun returns early and keeps its default start
// values, as does an unknown id or a skill created before the tables are loaded.
SkillChooseInfo::SkillChooseInfo(int id) : Id(id), StartTime(static_cast<float>(eng::Time::ScaledTime())) {
    if (id == GunSkillId) return;
    if (auto owned = OwnedSkill(id)) {
        _startCoolDownTime = owned->CoolDown();
        _startDuration = owned->Duration();
        _startPuncture = owned->Puncture();
        return;
    }
    if (!Base::Util::TablesUtil::IsLoaded()) return;
    if (const auto* row = Skills().GetOrDefault(id)) {
        _startCoolDownTime = row->CoolDown;
        _startDuration = row->Duration;
        _startPuncture = row->Puncture;
    }
}

// Repeated picks count each time: two of one sub skill and one of another make level 3.
int SkillChooseInfo::Level() const {
    int sum = 0;
    for (auto& [id, num] : SubIdToNum) sum += num;
    return sum;
}

// Uses find, so asking about a sub skill that was never picked adds no entry to the map.
int SkillChooseInfo::ChooseNum(int subSkillId) const {
    auto it = SubIdToNum.find(subSkillId);
    return it == SubIdToNum.end() ? 0 : it->second;
}

// The gun's id is replaced by row 14001 here, while SubSkills and the family lookup in MoveSpeed
// still go by Id itself.
const cfg::CfgSkill& SkillChooseInfo::Skill() const { return Skills().Get(Id == GunSkillId ? 14001 : Id); }

const cfg::CfgSkill& SkillChooseInfo::SubSkill(int subSkillId) const { return Skills().Get(subSkillId); }

// For a skill that is not owned each call builds a new instance, so changes made to it are not
// seen by the next caller.
std::shared_ptr<::SkillInst> SkillChooseInfo::SkillInst() const {
    if (auto owned = OwnedSkill(Id)) return owned;
    return std::make_shared<::SkillInst>(Id);
}

std::vector<const cfg::CfgSkill*> SkillChooseInfo::SubSkills() const {
    std::vector<const cfg::CfgSkill*> rows;
    // A main row can carry its own id as MainId, so it is excluded by the second test. The
    // pointers refer to rows held by the table.
    for (const auto& row : Skills().DataList())
        if (row.MainId == Id && row.Id != Id) rows.push_back(&row);
    return rows;
}

bool SkillChooseInfo::IsChooseFinish(const cfg::CfgSkill& subSkill) const {
    // With a ChooseNum of 3, two picks leave the sub skill open and the third finishes it. The
    // isChoose test keeps a row whose ChooseNum is 0 from counting as finished on the count alone.
    return isChoose(subSkill.Id) && ChooseNum(subSkill.Id) >= subSkill.ChooseNum;
}

// True as well for a skill that has no sub skills.
bool SkillChooseInfo::IsChooseFinish() const {
    for (const auto* row : SubSkills())
        if (!IsChooseFinish(*row)) return false;
    return true;
}

// Looks up the family the row belongs to, not this object, so a prerequisite may lie in another
// family. A main skill counts as chosen as soon as the battle holds an info for it.
bool SkillChooseInfo::isSkillChoose(int skillId) {
    const auto& row = Skills().Get(skillId);
    auto* battle = BattleState::Current();
    auto* info = battle ? battle->SkillChooseInfo(row.MainId) : nullptr;
    if (!info) return false;
    if (row.Id == row.MainId) return true;
    return info->isChoose(skillId);
}

// The order matters: the family's CanChoose is a veto that nothing later can lift, while its
// CheckPrevSkill can only grant, standing in for the PreId list. Failing that, each id in the list
// must be chosen: "8001,8003" needs both.
bool SkillChooseInfo::CheckPrevSkill(const cfg::CfgSkill& subSkill) {
    auto& modifier = SkillFactory::SkillModifier(subSkill.MainId);
    if (!modifier.CanChoose(*this, subSkill)) return false;
    if (subSkill.PreId.empty()) return true;
    if (modifier.CheckPrevSkill(*this, subSkill)) return true;
    std::stringstream parts(subSkill.PreId);
    std::string part;
    while (std::getline(parts, part, ',')) {
        auto id = cfg::NumberText::ParseInt(part);
        // Unreadable text throws instead of quietly hiding the sub skill. The list is read only up
        // to the first id not chosen, so a bad entry behind that one goes unnoticed in this call.
        if (!id)
            throw std::invalid_argument("skill " + std::to_string(subSkill.Id) + ": pre_id \"" + subSkill.PreId +
                                        "\" is not a list of ids");
        if (!isSkillChoose(*id)) return false;
    }
    return true;
}

std::vector<int> SkillChooseInfo::CanChooseSubSkillIds() {
    std::vector<int> ids;
    for (const auto* row : SubSkills()) {
        // Finished rows are dropped before the prerequisites are looked at, so their PreId text is
        // not parsed.
        if (row->Id == NeverOfferedSubSkill || IsChooseFinish(*row)) continue;
        if (CheckPrevSkill(*row)) ids.push_back(row->Id);
    }
    return ids;
}

namespace {

using Hook = SkillFactory::ModifierHook;

// value through every crystal group's hook, as one number.
template <class CrystalHook>
float ThroughCrystals(float value, CrystalHook hook) {
    // All groups write into one number, which is read once at the end. The incoming value is
    // already the finished result of the stage before: if the family turns 10 into 15, the
    // crystals work from 15, not from 10.
    FloatNumeric number(value);
    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { hook(m, g, number); });
    return number.Update();
}

}  // namespace

float SkillChooseInfo::CoolDownTime() {
    // Static is fine here because the lambda captures nothing; the info is handed in on each call.
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyCoolDown(info, n); };
    // Both overloads of one group before the next group.
    return ThroughCrystals(SkillFactory::CallModifierValue(_startCoolDownTime, this, hook),
                           [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
                               m.OnModifySkillCoolDown(g, n);
                               m.OnModifySkillCoolDown(g, *this, n);
                           });
}

float SkillChooseInfo::Duration() {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyDuration(info, n); };
    const cfg::CfgSkill& main = Skill();
    return ThroughCrystals(
        SkillFactory::CallModifierValue(_startDuration, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyDuration(g, main, n); });
}

int SkillChooseInfo::Punture() {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyPuncture(info, n); };
    // -1 stands for endless piercing and must skip the hooks: an added 1 would turn it into 0.
    // Crystal groups have no say in this number.
    if (_startPuncture == -1) return -1;
    return SkillFactory::CallModifierValueInt(_startPuncture, this, hook);
}

// Rounded twice, once to an integer after the family stage and once after the crystals. The second
// rounding sends halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int SkillChooseInfo::LaunchNum(int initNum) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyLaunchNum(info, n); };
    const cfg::CfgSkill& main = Skill();
    const int piped = SkillFactory::CallModifierValueInt(initNum, this, hook);
    return RoundHalfEven(static_cast<double>(ThroughCrystals(
        static_cast<float>(piped),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyLaunchNum(g, main, n); })));
}

// Same two roundings as LaunchNum, but the crystal hook gets no row and so cannot tell which skill
// is asking.
int SkillChooseInfo::LaunchContinuousNum(int initNum) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyLaunchContinuousNum(info, n); };
    const int piped = SkillFactory::CallModifierValueInt(initNum, this, hook);
    return RoundHalfEven(static_cast<double>(ThroughCrystals(
        static_cast<float>(piped),
        [](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyLaunchContinuousNum(g, n); })));
}

float SkillChooseInfo::LaunchSize(float initSize) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifySize(info, n); };
    const cfg::CfgSkill& main = Skill();
    // Rounded to two decimals at the end only, so 1.234 becomes 1.23.
    return RoundHalfEven(ThroughCrystals(SkillFactory::CallModifierValue(initSize, this, hook),
                                         [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
                                             m.OnModifySize(g, main, n);
                                         }),
                         2);
}

float SkillChooseInfo::MoveSpeed(const cfg::CfgSkill& skill) {
    // The family modifier only: no global modifier, no weapon skill.
    FloatNumeric speed(skill.Speed);
    // The speed comes from the row passed in, which may be a sub skill's, while the modifier is
    // that of this object's own family.
    SkillFactory::SkillModifier(Id).OnModifySpeed(*this, speed);
    return ThroughCrystals(speed.Update(), [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
        m.OnModifySkillMoveSpeed(g, skill, n);
    });
}

// Ends after the family stage; crystal groups do not change the attack range. ShootNum below works
// the same way.
float SkillChooseInfo::AttackRange(float initRange) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyAttackRange(info, n); };
    return SkillFactory::CallModifierValue(initRange, this, hook);
}

int SkillChooseInfo::ShootNum(int num) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyShootNum(info, n); };
    return SkillFactory::CallModifierValueInt(num, this, hook);
}

// The other way round: crystal groups only, with no family hook, starting from the caller's
// radius.
float SkillChooseInfo::JianSheRange(float initRange) {
    const cfg::CfgSkill& main = Skill();
    return ThroughCrystals(initRange, [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
        m.OnModifyJianSheRange(g, main, n);
    });
}

float SkillChooseInfo::ReduceSpeedTime() {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyReduceSpeedTime(info, n); };
    const cfg::CfgSkill& main = Skill();
    return ThroughCrystals(
        SkillFactory::CallModifierValue(main.ReduceSpeedTime, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyReduceSpeedTime(g, main, n); });
}

float SkillChooseInfo::ReduceSpeedTime2(int subSkillId) {
    const cfg::CfgSkill& sub = SubSkill(subSkillId);
    // Not static, unlike the hooks without captures: it refers to this call's row, and a static
    // one would stay bound to the row of the first call. IgnitionTime2 builds its hook anew for
    // the same reason.
    const Hook hook = [&sub](auto& m, auto& info, auto& n) { m.OnModifyReduceSpeedTime2(info, sub, n); };
    return ThroughCrystals(
        SkillFactory::CallModifierValue(sub.ReduceSpeedTime, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyReduceSpeedTime(g, sub, n); });
}

float SkillChooseInfo::FrozeTime() {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyFrozeTime(info, n); };
    // The crystal hook receives this info instead of a table row, so it can also see the picks.
    return ThroughCrystals(
        SkillFactory::CallModifierValue(Skill().FrozeTime, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyFrozeTime(g, *this, n); });
}

// For the lightning, two picks of 8003 add 2 x 1.5 to the base, so a row value of 1 gives 4 before
// the crystal groups.
float SkillChooseInfo::MaBiTime() {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyMaBiTime(info, n); };
    const cfg::CfgSkill& main = Skill();
    return ThroughCrystals(
        SkillFactory::CallModifierValue(main.PalsyTime, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyMaBiTime(g, main, n); });
}

// The family hook is not told which row is meant, so its change applies to whichever skill id is
// asked about; the crystal hook does get the row.
float SkillChooseInfo::DefeatDistance(int skillId) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyDefeat(info, n); };
    const cfg::CfgSkill& row = SubSkill(skillId);
    return ThroughCrystals(
        SkillFactory::CallModifierValue(row.DefeatDistance, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyDefeatDistance(g, row, n); });
}

float SkillChooseInfo::IgnitionTime2(int subSkillId) {
    const cfg::CfgSkill& sub = SubSkill(subSkillId);
    const Hook hook = [&sub](auto& m, auto& info, auto& n) { m.OnModifyIgnitionTime2(info, sub, n); };
    return ThroughCrystals(
        SkillFactory::CallModifierValue(sub.IgnitionTime, this, hook),
        [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyIgnitionTime(g, sub, n); });
}

// The skill id selects only the starting factor; neither stage of hooks is given it.
float SkillChooseInfo::IgnitionDamageFactor(int skillId) {
    static const Hook hook = [](auto& m, auto& info, auto& n) { m.OnModifyIgnitionDamageFactor(info, n); };
    return ThroughCrystals(SkillFactory::CallModifierValue(SubSkill(skillId).IgnitionDamageFactor, this, hook),
                           [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
                               m.OnModifyIgnitionDamageFactor(g, *this, n);
                           });
}

// The starting time is the caller's, not the row's; the row is looked up only to tell the crystal
// groups which skill is meant. VertigoTime and EffectValue follow the same pattern.
float SkillChooseInfo::ZhiMangTime(int skillId, float initTime) {
    const cfg::CfgSkill& row = SubSkill(skillId);
    return ThroughCrystals(initTime, [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
        m.OnModifyZhiMangTime(g, row, n);
    });
}

float SkillChooseInfo::VertigoTime(int skillId, float initTime) {
    const cfg::CfgSkill& row = SubSkill(skillId);
    return ThroughCrystals(initTime, [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
        m.OnModifyVertigoTime(g, row, n);
    });
}

float SkillChooseInfo::EffectValue(int skillId, float initValue) {
    const cfg::CfgSkill& row = SubSkill(skillId);
    return ThroughCrystals(initValue, [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) {
        m.OnModifyEffectValue(g, row, n);
    });
}

// Crystal groups alone change this chance, and the result is not clamped to 0 to 100, so callers
// compare it as it comes.
float SkillChooseInfo::Prop(int skillId, float initProp) {
    const cfg::CfgSkill& row = SubSkill(skillId);
    return ThroughCrystals(
        initProp, [&](JingShiModifier& m, JingShiCombineInst& g, FloatNumeric& n) { m.OnModifyProp(g, &row, n); });
}

}  // namespace Main::Fight
