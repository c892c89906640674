#include <algorithm>
#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Main/Fight/FloatNumeric.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Random.h"

namespace {
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
}  // namespace

// ---- EquipInst ----

EquipInst::EquipInst(int dataId, EquipTypeEnum type) : DataId(dataId), Quality(1), Type(type) {
    Attack = T().TbEquip().Get(dataId).Attack;
}

void to_json(nlohmann::json& j, const EquipInst& e) {
    j = nlohmann::json{{"DataId", e.DataId},   {"Level", e.Level}, {"Quality", e.Quality},
                       {"QualityStar", e.QualityStar}, {"Type", e.Type}, {"Attack", e.Attack},
                       {"KeyToJingShiInsts", e.KeyToJingShiInsts}};
}

void from_json(const nlohmann::json& j, EquipInst& e) {
    EquipInst d;
    e.DataId = j.value("DataId", d.DataId);
    e.Level = j.value("Level", d.Level);
    e.Quality = j.value("Quality", d.Quality);
    e.QualityStar = j.value("QualityStar", d.QualityStar);
    e.Type = j.value("Type", d.Type);
    e.Attack = j.value("Attack", d.Attack);
    e.KeyToJingShiInsts = j.value("KeyToJingShiInsts", d.KeyToJingShiInsts);
}

// ---- WeaponInst ----

WeaponInst::WeaponInst(int dataId) {
    const auto& row = T().TbWeapon().Get(dataId);
    DataId = dataId;
    Type = EquipTypeEnum::Weapon;
    Quality = row.Quality;
    Attack = Main::Fight::RoundHalfEven(static_cast<double>(row.Attack));
}

float WeaponInst::Grow() const { return Weapon().Grow; }
int WeaponInst::StartQuality() const { return Weapon().Quality; }
const cfg::CfgWeapon& WeaponInst::Weapon() const { return T().TbWeapon().Get(DataId); }

void to_json(nlohmann::json& j, const WeaponInst& w) {
    to_json(j, static_cast<const EquipInst&>(w));
    j["IsNew"] = w.IsNew;
}

void from_json(const nlohmann::json& j, WeaponInst& w) {
    from_json(j, static_cast<EquipInst&>(w));
    w.IsNew = j.value("IsNew", false);
}

// ---- JingShiInst ----

const cfg::CfgJingShi& JingShiInst::Data() const { return T().TbJingShi().Get(DataId); }

std::shared_ptr<JingShiInst> JingShiInst::RandomByQuality(int quality) {
    static const int attackIds[] = {12, 35, 57, 80, 103, 125};
    bool early = GameRuntimeData::Instance().UnlockLevelId <= 14;
    std::vector<const cfg::CfgJingShi*> rows;
    std::string field = "Quality" + std::to_string(quality);
    for (const auto& row : T().TbJingShi().DataList()) {
        const std::string* text = row.StringField(field);
        if (!text || text->empty() || row.Id > 236) continue;
        if (early && std::find(std::begin(attackIds), std::end(attackIds), row.Id) != std::end(attackIds)) continue;
        rows.push_back(&row);
    }
    if (rows.empty()) return nullptr;
    const auto* row = rows[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(rows.size())))];
    return std::make_shared<JingShiInst>(row->Id, quality);
}

// ---- HouseEquipInst ----

const cfg::CfgHouseEquip& HouseEquipInst::Data() const { return T().TbHouseEquip().Get(DataId); }

std::vector<const cfg::CfgHouseEquip*> HouseEquipInst::ValidHouseEquip() {
    std::vector<const cfg::CfgHouseEquip*> rows;
    for (const auto& row : T().TbHouseEquip().DataList()) {
        if (row.Id == 16 || row.Id == 17 || row.Id == 18 || row.Name.empty()) continue;
        rows.push_back(&row);
    }
    return rows;
}

// ---- HouseInst ----

int HouseInst::UnlockHousePartLevel(HousePartEnum part) {
    switch (part) {
        case HousePartEnum::RightPaoTa: return 25;
        case HousePartEnum::HeXin: return 15;
        case HousePartEnum::JiGuan: return 45;
        default: return 0;
    }
}

void HouseInst::UnlockHousePart(HousePartEnum part) {
    auto& parts = GameRuntimeData::Instance().HousePartInsts;
    for (const auto& p : parts)
        if (p && p->Part == part) return;
    parts.push_back(std::make_shared<HousePartInst>(part));
}

// ---- TaskInst ----

int TaskInst::TotalNum() const {
    const auto* row = T().TbTask().GetOrDefault(DataId);
    return row ? row->TotalNum : 0;
}
