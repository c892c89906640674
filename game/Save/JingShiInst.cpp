/*
 * Reads a crystal's values out of its table row, formats them for display and draws random
 * crystals. The quality selects a text column, Params splits that text, and the numeric and
 * display methods build on those parts. A lone value without a percent sign does not tell how it
 * should be shown, so fixed lists of kind ids decide that. Questions about socketed crystals are
 * passed on to the equipped piece found through GameRuntimeData.
 */
#include "Save/JingShiInst.h"

#include <algorithm>
#include <stdexcept>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"
#include "engine/core/Random.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Kinds whose single value is a plain number, not a percentage.
bool InNumberSet(int id) {
    // Both ends are inclusive, and a pair with equal ends is a single id: {97, 98} covers 97 and
    // 98, {8, 8} only 8.
    static const int ranges[][2] = {{8, 8},     {29, 29},   {52, 52},   {75, 75},   {97, 98},   {120, 120}, {140, 141},
                                    {144, 147}, {149, 151}, {154, 154}, {156, 157}, {161, 162}, {164, 164}, {166, 167},
                                    {172, 173}, {177, 179}, {184, 185}, {188, 189}, {191, 191}, {194, 195}, {197, 197},
                                    {201, 205}, {209, 209}, {215, 215}, {217, 218}, {227, 227}};
    for (const auto& r : ranges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}

// Kinds whose single value is already in percent points (crit chance): shown as stored, "2" as "2%".
bool InPercentPointSet(int id) {
    static const int ids[] = {13, 36, 58, 81, 104, 126};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Builds the column name used for the lookup, so quality 5 reads "Quality5". It has to match the
// table's field names exactly.
std::string QualityField(int quality) { return "Quality" + std::to_string(quality); }

// The crystal is passed only so that the error can name its id and quality.
float ParseNumberOrThrow(const std::string& text, const JingShiInst& crystal) {
    auto value = cfg::NumberText::ParseNumber(text);
    if (!value)
        throw std::invalid_argument("crystal " + std::to_string(crystal.DataId) + " quality " +
                                    std::to_string(crystal.Quality) + ": \"" + text + "\" is not a number");
    return static_cast<float>(*value);
}

}  // namespace

const cfg::CfgJingShi& JingShiInst::Data() const { return T().TbJingShi().Get(DataId); }

EquipTypeEnum JingShiInst::EqupType() const { return static_cast<EquipTypeEnum>(Data().EquipType); }

// The modifier is chosen by DataId alone; the quality is not handed over here.
std::shared_ptr<Main::Fight::JingShiModifier> JingShiInst::CreateModifier() const {
    return RecordHooks::Skills().CrystalModifier(DataId);
}

int JingShiInst::XiLianCost() const {
    switch (Quality) {
        case 5: return 6;
        case 6: return 12;
        case 7: return 24;
        default: return 0;
    }
}

std::string JingShiInst::QualityParamStr() const {
    const std::string* text = Data().StringField(QualityField(Quality));
    if (!text) throw std::out_of_range("crystal " + std::to_string(DataId) + ": no field " + QualityField(Quality));
    return *text;
}

std::vector<std::string> JingShiInst::Params() const {
    const std::string text = QualityParamStr();
    std::vector<std::string> parts;
    for (auto piece : cfg::NumberText::Split(text, cfg::NumberText::ParamSeparator(text))) parts.emplace_back(piece);
    // Keeps the result from ever being empty, which DescParams relies on when it calls front().
    if (parts.empty()) parts.push_back(text);
    return parts;
}

float JingShiInst::QualityParam() const { return ParseNumberOrThrow(QualityParamStr(), *this); }

// Each part is judged by itself, so one text can mix both forms: for "10,25%" index 0 gives 10 and
// index 1 gives 0.25.
float JingShiInst::QualityParamEx(int index) const {
    const auto parts = Params();
    if (index < 0 || index >= static_cast<int>(parts.size()))
        throw std::out_of_range("crystal " + std::to_string(DataId) + ": no parameter " + std::to_string(index));
    const std::string& part = parts[static_cast<size_t>(index)];
    if (part.find('%') != std::string::npos) return GM::MyUtil::PercentShowToFloat(part);
    return ParseNumberOrThrow(part, *this);
}

// Two rules apply. A lone value is looked up by kind id; with two or more parts, the part's own
// percent sign decides. For "10,25%" index 0 is a number and index 1 is not. An index out of range
// gives false instead of throwing, unlike QualityParamEx.
bool JingShiInst::IsNumber(int index) const {
    const auto parts = Params();
    if (index == 0 && parts.size() < 2) return InNumberSet(DataId);
    if (index < 0 || index >= static_cast<int>(parts.size())) return false;
    return parts[static_cast<size_t>(index)].find('%') == std::string::npos;
}

std::vector<std::string> JingShiInst::DescParams() const {
    auto parts = Params();
    // Several parts are shown exactly as written in the table, without rounding or conversion.
    if (parts.size() >= 2) return parts;
    // A percentage text ("3%") is a legal single value too: shown as that percentage.
    if (parts.front().find('%') != std::string::npos) return {GM::MyUtil::ToPercentShow(QualityParamEx(0))};
    // Reached only by a single value without a percent sign, since QualityParam parses the whole
    // text as one plain number.
    const float value = QualityParam();
    // These kinds are not in the number set, so without this branch a stored 2 would be treated as
    // a share and shown as 200% instead of 2%.
    if (InPercentPointSet(DataId))
        return {RecordLookups::FormatDecimals(Main::Fight::RoundHalfEven(value, 1), 1) + "%"};
    // One decimal only for plain numbers: a share of 0.03 shows as 3%, not as 0.0 rounded to "0%".
    if (IsNumber(0)) return {RecordLookups::FormatDecimals(Main::Fight::RoundHalfEven(value, 1), 1)};
    return {GM::MyUtil::ToPercentShow(value)};
}

// Gives null both when the slot has no equipped piece and when that piece finds no match.
JingShiInstPtr JingShiInst::EquipSameJingShiInst() const {
    auto piece = GameRuntimeData::Instance().Equiped(EqupType());
    return piece ? piece->SameJingShiInst(*this) : nullptr;
}

bool JingShiInst::EquipExistSameHighQualityJingShiInst() const {
    auto piece = GameRuntimeData::Instance().Equiped(EqupType());
    return piece && piece->ExistSameHighQualityJingShiInst(*this);
}

// The pointers refer to rows inside the loaded table, so they must not be kept beyond it. An empty
// text means the kind does not exist in that quality, and the row is skipped just like one without
// the field.
std::vector<const cfg::CfgJingShi*> JingShiInst::QualityDatas(int quality) {
    std::vector<const cfg::CfgJingShi*> rows;
    const std::string field = QualityField(quality);
    for (const auto& row : T().TbJingShi().DataList()) {
        const std::string* text = row.StringField(field);
        if (row.Id <= MaxDataId && text && !text->empty()) rows.push_back(&row);
    }
    return rows;
}

bool JingShiInst::IsAttackCrystal(int dataId) {
    static const int ids[] = {12, 35, 57, 80, 103, 125};
    return std::find(std::begin(ids), std::end(ids), dataId) != std::end(ids);
}

JingShiInstPtr JingShiInst::RandomByQuality(int quality) {
    auto rows = QualityDatas(quality);
    // Filtered before the empty check and the draw, so the remaining rows stay equally likely and
    // the index range matches the shortened list. At UnlockLevelId 14 the attack crystals are
    // still left out; at 15 they can be drawn.
    if (GameRuntimeData::Instance().UnlockLevelId <= 14)
        std::erase_if(rows, [](const cfg::CfgJingShi* row) { return IsAttackCrystal(row->Id); });
    // Callers must handle null, as Format does for its crystal grants.
    if (rows.empty()) return nullptr;
    const auto* row = rows[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(rows.size())))];
    return std::make_shared<JingShiInst>(row->Id, quality);
}
