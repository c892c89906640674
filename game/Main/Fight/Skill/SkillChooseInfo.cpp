#include "Main/Fight/Skill/SkillChooseInfo.h"

#include <sstream>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FloatNumeric.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

const cfg::common::TbSkill& Skills() { return Base::Util::TablesUtil::Tables().TbSkill(); }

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

SkillChooseInfo::SkillChooseInfo(int id) : Id(id), StartTime(static_cast<float>(eng::Time::ScaledTime())) {
    if (id == GunSkillId) return;
    if (auto owned = OwnedSkill(id)) {
        _startCoolDown = owned->CoolDown();
        _startDuration = owned->Duration();
        _startPuncture = owned->Puncture();
        return;
    }
    if (!Base::Util::TablesUtil::IsLoaded()) return;
    if (const auto* row = Skills().GetOrDefault(id)) {
        _startCoolDown = row->CoolDown;
        _startDuration = row->Duration;
        _startPuncture = row->Puncture;
    }
}

int SkillChooseInfo::Level() const {
    int sum = 0;
    for (auto& [id, num] : SubIdToNum) sum += num;
    return sum;
}

int SkillChooseInfo::ChooseNum(int subSkillId) const {
    auto it = SubIdToNum.find(subSkillId);
    return it == SubIdToNum.end() ? 0 : it->second;
}

const cfg::CfgSkill& SkillChooseInfo::Skill() const { return Skills().Get(Id == GunSkillId ? 14001 : Id); }

const cfg::CfgSkill& SkillChooseInfo::SubSkill(int subSkillId) const { return Skills().Get(subSkillId); }

std::shared_ptr<::SkillInst> SkillChooseInfo::SkillInst() const {
    if (auto owned = OwnedSkill(Id)) return owned;
    return std::make_shared<::SkillInst>(Id);
}

std::vector<const cfg::CfgSkill*> SkillChooseInfo::SubSkills() const {
    std::vector<const cfg::CfgSkill*> rows;
    for (const auto& row : Skills().DataList())
        if (row.MainId == Id && row.Id != Id) rows.push_back(&row);
    return rows;
}

bool SkillChooseInfo::IsChooseFinish(const cfg::CfgSkill& subSkill) const {
    return isChoose(subSkill.Id) && ChooseNum(subSkill.Id) >= subSkill.ChooseNum;
}

bool SkillChooseInfo::IsChooseFinish() const {
    for (const auto* row : SubSkills())
        if (!IsChooseFinish(*row)) return false;
    return true;
}

bool SkillChooseInfo::isSkillChoose(int skillId) {
    const auto& row = Skills().Get(skillId);
    auto* battle = BattleState::Current();
    auto* info = battle ? battle->SkillChooseInfo(row.MainId) : nullptr;
    if (!info) return false;
    if (row.Id == row.MainId) return true;
    return info->isChoose(skillId);
}

bool SkillChooseInfo::CheckPrevSkill(const cfg::CfgSkill& subSkill) {
    auto& modifier = SkillFactory::SkillModifier(subSkill.MainId);
    if (!modifier.CanChoose(*this, subSkill)) return false;
    if (subSkill.PreId.empty()) return true;
    if (modifier.CheckPrevSkill(*this, subSkill)) return true;
    std::stringstream parts(subSkill.PreId);
    std::string part;
    while (std::getline(parts, part, ',')) {
        auto id = cfg::NumberText::ParseInt(part);
        if (!id) throw std::invalid_argument("skill " + std::to_string(subSkill.Id) + ": pre_id \"" + subSkill.PreId +
                                             "\" is not a list of ids");
        if (!isSkillChoose(*id)) return false;
    }
    return true;
}

std::vector<int> SkillChooseInfo::CanChooseSubSkillIds() {
    std::vector<int> ids;
    for (const auto* row : SubSkills()) {
        if (row->Id == NeverOfferedSubSkill || IsChooseFinish(*row)) continue;
        if (CheckPrevSkill(*row)) ids.push_back(row->Id);
    }
    return ids;
}

float SkillChooseInfo::CoolDownTime() {
    float piped = SkillFactory::CallModifierValue(_startCoolDown, this, [](auto& m, auto& info, auto& n) {
        m.OnModifyCoolDown(info, n);
    });
    FloatNumeric value(piped);
    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) {
        m.OnModifySkillCoolDown(g, value);
        m.OnModifySkillCoolDown(g, *this, value);
    });
    return value.Update();
}

int SkillChooseInfo::ShootNum(int num) {
    return SkillFactory::CallModifierValueInt(num, this, [](auto& m, auto& info, auto& n) { m.OnModifyShootNum(info, n); });
}

float SkillChooseInfo::LaunchSize(float initSize) {
    float piped = SkillFactory::CallModifierValue(initSize, this, [](auto& m, auto& info, auto& n) {
        m.OnModifySize(info, n);
    });
    FloatNumeric value(piped);
    const cfg::CfgSkill& main = Skill();
    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifySize(g, main, value); });
    return RoundHalfEven(value.Update(), 2);
}

int SkillChooseInfo::LaunchContinuousNum(int initNum) {
    int piped = SkillFactory::CallModifierValueInt(initNum, this, [](auto& m, auto& info, auto& n) {
        m.OnModifyLaunchContinuousNum(info, n);
    });
    FloatNumeric value(static_cast<float>(piped));
    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyLaunchContinuousNum(g, value); });
    value.Update();
    return value.IntValue();
}

float SkillChooseInfo::DefeatDistance(int skillId) {
    const cfg::CfgSkill& row = SubSkill(skillId);
    float piped = SkillFactory::CallModifierValue(row.DefeatDistance, this, [](auto& m, auto& info, auto& n) {
        m.OnModifyDefeat(info, n);
    });
    FloatNumeric value(piped);
    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyDefeatDistance(g, row, value); });
    return value.Update();
}

}  // namespace Main::Fight
