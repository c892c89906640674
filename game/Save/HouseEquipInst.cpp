/*
 * Models a house device whose strength comes from the config tables. The same device table is read
 * in three ways: by device id, by the Level column, and with the quality number as row id. Attack
 * and Health are stored and moved step by step by LevelUp and StageUp, while costs, limits and
 * parameters are looked up on demand from Level and Quality. Device parameters are text, split
 * into parts and then parsed by index. Missing cost rows and quality fields throw, whereas LevelUp
 * answers false when a row is missing.
 */
#include "Save/HouseEquipInst.h"

#include <stdexcept>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/Random.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Builds the column name that holds the value for a quality: 3 gives "Quality3".
std::string QualityField(int quality) { return "Quality" + std::to_string(quality); }

const cfg::CfgHouseEquip& LevelRowOrThrow(int level) {
    const auto* row = HouseEquipInst::LevelUpInfo(level);
    if (!row) throw std::out_of_range("house device level " + std::to_string(level) + " has no row");
    return *row;
}

void SetLevelZeroStats(HouseEquipInst& device) {
    // A device can be constructed before the tables are loaded; its stats then keep their initial
    // values instead of failing here.
    if (!Base::Util::TablesUtil::IsLoaded()) return;
    // The starting stats come from row id 1 for every device, whatever its DataId or quality.
    if (const auto* row = T().TbHouseEquip().GetOrDefault(1)) {
        device.Attack = row->Attack;
        device.Health = row->Health;
    }
}

}  // namespace

HouseEquipInst::HouseEquipInst() { SetLevelZeroStats(*this); }

HouseEquipInst::HouseEquipInst(int dataId, int quality) : DataId(dataId), Quality(quality) { SetLevelZeroStats(*this); }

const cfg::CfgHouseEquip& HouseEquipInst::Data() const { return T().TbHouseEquip().Get(DataId); }

const cfg::CfgHouseEquip* HouseEquipInst::LevelUpInfo(int level) {
    // Scans by the Level column, since row ids stand for devices and qualities in other lookups.
    // The first match wins, and null means the level has no row.
    for (const auto& row : T().TbHouseEquip().DataList())
        if (row.Level == level) return &row;
    return nullptr;
}

const cfg::CfgHouseEquip& HouseEquipInst::QualityInfo(int quality) { return T().TbHouseEquip().Get(quality); }

// The price of leaving a level is on that level's own row, so a new device at level 0 reads the
// row with Level 0.
int HouseEquipInst::LevelUpJingBi() const { return LevelRowOrThrow(Level).LevelupCostJinbi; }

int HouseEquipInst::LevelUpTuZhi() const { return LevelRowOrThrow(Level).LevelupCostZujian; }

// Only compares the price with the player's stock; it spends nothing, and LevelUp does not call
// it.
bool HouseEquipInst::IsLevelUpMaterialEnough() const {
    auto& record = GameRuntimeData::Instance();
    return record.JinBi >= LevelUpJingBi() && record.MaterialNum(ZuJianMaterialId) >= LevelUpTuZhi();
}

int HouseEquipInst::MaxLevel() const { return QualityInfo(Quality).QualityMaxLevel; }

int64_t HouseEquipInst::TotalCostJinBi() const {
    int64_t sum = 0;
    // Adds the price of each step already taken: at level 3 the rows 0, 1 and 2 count, and at
    // level 0 the sum is 0.
    for (int level = 0; level < Level; ++level) sum += LevelRowOrThrow(level).LevelupCostJinbi;
    return sum;
}

int64_t HouseEquipInst::TotalCostTuZhi() const {
    int64_t sum = 0;
    for (int level = 0; level < Level; ++level) sum += LevelRowOrThrow(level).LevelupCostZujian;
    return sum;
}

// Starts at 25% for quality 1 and gains 5 points per quality, so quality 4 gives 0.40.
float HouseEquipInst::InheritAttackPct() const { return 0.25f + 0.05f * static_cast<float>(Quality - 1); }

std::string HouseEquipInst::QualityParam() const {
    const std::string* text = Data().StringField(QualityField(Quality));
    if (!text)
        throw std::out_of_range("house device " + std::to_string(DataId) + ": no field " + QualityField(Quality));
    return *text;
}

std::vector<std::string> HouseEquipInst::ParamsShow() const {
    const std::string text = QualityParam();
    std::vector<std::string> parts;
    for (auto piece : cfg::NumberText::Split(text, cfg::NumberText::ParamSeparator(text))) parts.emplace_back(piece);
    // If the split yields nothing, the whole text stands as the single parameter, so the list is
    // never empty.
    if (parts.empty()) parts.push_back(text);
    return parts;
}

namespace {

const std::string& Part(const std::vector<std::string>& parts, int index, int dataId) {
    if (index < 0 || index >= static_cast<int>(parts.size()))
        throw std::out_of_range("house device " + std::to_string(dataId) + ": no parameter " + std::to_string(index));
    return parts[static_cast<size_t>(index)];
}

}  // namespace

float HouseEquipInst::ParamPct(int index) const {
    // The list must stay in a named local because Part returns a reference into it.
    const auto parts = ParamsShow();
    const std::string& part = Part(parts, index, DataId);
    // Text with a percent sign goes through the percent conversion; other text is parsed as a
    // plain number and used unscaled.
    if (part.find('%') != std::string::npos) return GM::MyUtil::PercentShowToFloat(part);
    auto value = cfg::NumberText::ParseNumber(part);
    if (!value)
        throw std::invalid_argument("house device " + std::to_string(DataId) + ": \"" + part + "\" is not a number");
    return static_cast<float>(*value);
}

int HouseEquipInst::ParamInt(int index) const {
    const auto parts = ParamsShow();
    const std::string& part = Part(parts, index, DataId);
    auto value = cfg::NumberText::ParseInt(part);
    if (!value)
        throw std::invalid_argument("house device " + std::to_string(DataId) + ": \"" + part + "\" is not an integer");
    return *value;
}

float HouseEquipInst::SkillParam(int skillId) const {
    const auto& row = T().TbHouseEquipSkill().Get(skillId);
    const float* value = row.FloatField(QualityField(Quality));
    if (!value)
        throw std::out_of_range("device affix " + std::to_string(skillId) + ": no field " + QualityField(Quality));
    return *value;
}

int HouseEquipInst::FinalHealth() {
    // The hook works on a local number seeded with Health, so its adjustment does not build up in
    // the stored field from call to call.
    Main::Fight::FloatNumeric value(static_cast<float>(Health));
    RecordHooks::Skills().DeviceHook(*this, RecordNumber::Health, value);
    value.Update();
    return value.IntValue();
}

std::vector<int> HouseEquipInst::QualitySkillIds(int quality, int part) {
    std::vector<int> ids;
    const std::string field = QualityField(quality);
    for (const auto& row : T().TbHouseEquipSkill().DataList()) {
        const float* value = row.FloatField(field);
        // An affix is offered at a quality only if its value there is above zero; the negated test
        // also drops a NaN.
        if (!value || !(*value > 0.0f)) continue;
        for (int p : row.Parts)
            if (p == part) {
                ids.push_back(row.Id);
                // Stops at the first match so that a part listed twice does not add the id twice
                // and double its chance.
                break;
            }
    }
    return ids;
}

int HouseEquipInst::RandomSkillByQuality(int quality, int part) {
    const auto ids = QualitySkillIds(quality, part);
    // 0 tells the caller that no affix fits this quality and part; it also keeps an empty list
    // from being indexed.
    if (ids.empty()) return 0;
    return ids[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(ids.size())))];
}

HouseEquipInstPtr HouseEquipInst::RandomByQuality(int quality) {
    const auto& ids = GameRuntimeData::Instance().HouseEquipUnlockIds;
    int dataId = FallbackDataId;
    // The list size is passed as upper bound, so this relies on Range leaving that bound out. With
    // nothing unlocked, FallbackDataId is used.
    if (!ids.empty()) dataId = ids[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(ids.size())))];
    return std::make_shared<HouseEquipInst>(dataId, quality);
}

std::vector<const cfg::CfgHouseEquip*> HouseEquipInst::ValidHouseEquip() {
    std::vector<const cfg::CfgHouseEquip*> rows;
    for (const auto& row : T().TbHouseEquip().DataList()) {
        if (row.Id == 16 || row.Id == 17 || row.Id == 18 || row.Name.empty()) continue;
        // These point at the table's own rows, so they are good only while the tables stay loaded.
        rows.push_back(&row);
    }
    return rows;
}

bool HouseEquipInst::LevelUp() {
    if (Level >= MaxLevelCap) return false;
    const auto* now = LevelUpInfo(Level);
    const auto* next = LevelUpInfo(Level + 1);
    // Both rows are needed before anything changes, so a false result leaves the device as it was.
    if (!now || !next) return false;
    // Adding the difference keeps bonuses from StageUp: with rows of 100 and 120, an Attack of 130
    // becomes 150, not 120.
    Attack += next->Attack - now->Attack;
    Health += next->Health - now->Health;
    Level += 1;
    GameRuntimeData::OnHouseEquipLevelUp(*this);
    return true;
}

bool HouseEquipInst::StageUp() {
    if (Quality >= MaxQuality) return false;
    // Fetched before Quality moves, so the bonus comes from the quality being left: going from 2
    // to 3 uses row 2.
    const auto& row = QualityInfo(Quality);
    Quality += 1;
    Attack += row.QualityStageupAddAttack;
    Health += row.QualityStageupAddHealth;
    return true;
}

// Read TotalCostJinBi and TotalCostTuZhi before calling this, because both return 0 once Level is
// 0.
void HouseEquipInst::Reset() {
    Level = 0;
    SetLevelZeroStats(*this);
}
