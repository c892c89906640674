/*
 * Fills a weapon from its table row, rolls its critical hits and carries it to and from the save.
 * Grow, start quality and skill unlocks are read from the row of DataId at each call, while Level,
 * Quality, QualityStar and Attack are the piece's own state, which Reset puts back. Saving extends
 * the EquipInst fields with IsNew.
 */
#include "Save/WeaponInst.h"

#include <stdexcept>
#include <string>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/Random.h"

namespace {
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
}  // namespace

WeaponInst::WeaponInst(int dataId) {
    // Looked up first, because quality and attack both come from this row.
    const auto& row = T().TbWeapon().Get(dataId);
    DataId = dataId;
    Type = EquipTypeEnum::Weapon;
    Quality = row.Quality;
    // Half to even means that 10.5 gives 10 and 11.5 gives 12; Reset rounds the same way, so a
    // reset weapon matches a new one.
    Attack = Main::Fight::RoundHalfEven(static_cast<double>(row.Attack));
}

float WeaponInst::Grow() const { return Weapon().Grow; }
int WeaponInst::StartQuality() const { return Weapon().Quality; }
const cfg::CfgWeapon& WeaponInst::Weapon() const { return T().TbWeapon().Get(DataId); }

bool WeaponInst::IsSkillUnlock(int skillIndex) const {
    // Index 2 reads the field "Skill2quality"; if that holds 4, the skill opens at Quality 4 and
    // above.
    const std::string field = "Skill" + std::to_string(skillIndex) + "quality";
    const int32_t* quality = Weapon().IntField(field);
    if (!quality) throw std::out_of_range("weapon " + std::to_string(DataId) + ": no field " + field);
    return Quality >= *quality;
}

bool WeaponInst::RandomBaoji() const { return RandomBaoji(RecordHooks::Skills().BattleCrystals()); }

bool WeaponInst::RandomBaoji(const std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>>& combines) const {
    const RecordSkills& skills = RecordHooks::Skills();
    Main::Fight::FloatNumeric value(Weapon().Baoji);
    // The hooks take the value by reference and may change it, so Update has to come after them
    // and before Value is read.
    skills.CritHooks(combines, value);
    value.Update();
    return value.Value >= static_cast<float>(skills.BattleRandom().Range(0, 100));
}

void WeaponInst::Reset() {
    const auto& row = Weapon();
    Level = 0;
    Attack = Main::Fight::RoundHalfEven(static_cast<double>(row.Attack));
    Quality = row.Quality;
    QualityStar = 0;
    // Raised last, when all four fields already hold their reset values.
    GameRuntimeData::OnEquipReset(*this);
}

void to_json(nlohmann::json& j, const WeaponInst& w) {
    to_json(j, static_cast<const EquipInst&>(w));
    j["IsNew"] = w.IsNew;
}

void SaveWrite(save_json::Writer& w, const WeaponInst& weapon) {
    // Built on the first write and shared by all later ones. The null pointers only tell
    // SaveFields the types.
    static const save_json::FieldTable fields = [] {
        auto all = SaveFields(static_cast<const EquipInst*>(nullptr), static_cast<const WeaponInst*>(nullptr));
        all.push_back({"IsNew", [](save_json::Writer& out, const void* self) {
                           save_json::Write(out, static_cast<const WeaponInst*>(self)->IsNew);
                       }});
        return save_json::SortedFields(std::move(all));
    }();
    save_json::WriteFields(w, &weapon, fields);
}

void SaveRead(const nlohmann::json& j, WeaponInst& w) {
    SaveRead(j, static_cast<EquipInst&>(w));
    save_json::Field(j, "IsNew", w.IsNew);
}

void from_json(const nlohmann::json& j, WeaponInst& w) { save_json::Read(j, w); }
