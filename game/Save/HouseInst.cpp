/*
 * Derives the house's growth steps from the TbHouseLevelUp rows and works out the health and
 * defence totals. Health and Defense are running sums kept in the record: LevelUp and StageUp add
 * the difference between two neighbouring rows and then raise Level. Slots and their devices live
 * in GameRuntimeData, not in this class, so the unlock methods and both totals go through that
 * shared record. The totals start from a base number, pass it through the skill hooks and read it
 * back as an integer.
 */
#include "Save/HouseInst.h"

#include <algorithm>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

const cfg::CfgHouseLevelUp& Row(int level) { return T().TbHouseLevelUp().Get(level); }

// Clamped to the top level, so at the top the next row is the current row and both step methods
// give 0 instead of asking for a row past the end.
const cfg::CfgHouseLevelUp& NextRow(int level) { return Row(std::min(level + 1, HouseInst::MaxLevel())); }

}  // namespace

bool HouseInst::NeedStageUp() const { return Row(Level).StageupCost > 0; }

// Takes the last row rather than searching for the largest level, so the rows must be in ascending
// order. With an empty table the result is 0, and LevelUp and StageUp then refuse at once for a
// house at level 1.
int HouseInst::MaxLevel() {
    const auto& rows = T().TbHouseLevelUp().DataList();
    return rows.empty() ? 0 : rows.back().Level;
}

int HouseInst::LevelUpTuZhi() const { return Row(Level).LevelupCost; }

int HouseInst::StageUpMaterial() const { return Row(Level).StageupCost; }

int HouseInst::LevelUpAddHealth() const { return NextRow(Level).Health - Row(Level).Health; }

int HouseInst::StageUpAddDefense() const { return NextRow(Level).Defense - Row(Level).Defense; }

// Does not consult NeedStageUp: the caller picks between this and StageUp. Only the health step is
// added here, so a defence difference between the two rows is not applied.
bool HouseInst::LevelUp() {
    if (Level >= MaxLevel()) return false;
    // Must come before Level rises, because the step is read from the current Level. Going from 4
    // to 5 adds row 5 minus row 4; after the increment it would add row 6 minus row 5.
    Health += LevelUpAddHealth();
    Level += 1;
    return true;
}

bool HouseInst::StageUp() {
    if (Level >= MaxLevel()) return false;
    Defense += StageUpAddDefense();
    Level += 1;
    return true;
}

int HouseInst::UnlockHousePartLevel(HousePartEnum part) {
    switch (part) {
        case HousePartEnum::RightPaoTa: return 25;
        case HousePartEnum::HeXin: return 15;
        case HousePartEnum::JiGuan: return 45;
        default: return 0;
    }
}

void HouseInst::UnlockHousePart(HousePartEnum part) {
    if (IsPartUnlock(part)) return;
    GameRuntimeData::Instance().HousePartInsts.push_back(std::make_shared<HousePartInst>(part));
}

// The presence of a slot in the record's list is the unlock mark itself; there is no separate
// flag. Null entries are skipped.
bool HouseInst::IsPartUnlock(HousePartEnum part) const {
    for (const auto& p : GameRuntimeData::Instance().HousePartInsts)
        if (p && p->Part == part) return true;
    return false;
}

int HouseInst::FinalHealth() const {
    auto& record = GameRuntimeData::Instance();
    float base = static_cast<float>(Health);
    // Only a device on the HeXin slot adds its own health. Devices on the other slots count
    // through their affixes alone. This sum is finished before the FloatNumeric is built, so the
    // hooks start from wall plus device health.
    for (const auto& slot : record.HousePartInsts)
        if (slot && slot->Part == HousePartEnum::HeXin && slot->EquipInst)
            base += static_cast<float>(slot->EquipInst->FinalHealth());
    Main::Fight::FloatNumeric value(base);
    const RecordSkills& skills = RecordHooks::Skills();
    for (const auto& slot : record.HousePartInsts) {
        if (!slot || !slot->EquipInst) continue;
        for (int id : slot->EquipInst->SkillIds) skills.AffixHook(*slot->EquipInst, id, RecordNumber::Health, value);
    }
    skills.GroupHooks(record.JingShiCombineInsts(), RecordNumber::Health, value);
    value.Update();
    return value.IntValue();
}

int HouseInst::FinalDefense() const {
    auto& record = GameRuntimeData::Instance();
    Main::Fight::FloatNumeric value(static_cast<float>(Defense));
    const RecordSkills& skills = RecordHooks::Skills();
    for (const auto& slot : record.HousePartInsts) {
        if (!slot || !slot->EquipInst) continue;
        auto& device = *slot->EquipInst;
        // Unlike health, a device's own share of defence comes from a hook, and it is asked for on
        // every occupied slot, before that device's affixes.
        skills.DeviceHook(device, RecordNumber::Defense, value);
        for (int id : device.SkillIds) skills.AffixHook(device, id, RecordNumber::Defense, value);
    }
    skills.GroupHooks(record.JingShiCombineInsts(), RecordNumber::Defense, value);
    value.Update();
    return value.IntValue();
}
