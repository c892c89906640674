// Player-record operations on equipment, crystals, house devices, mercenaries and buildings.
#include <algorithm>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace {

// Carries out changes to equipment, crystals, house devices and mercenaries, adds up the total
// attack and tells whether a building can be built. A crystal belongs either to the bag or to the
// socket list of a piece, and the socket methods move it between the two. To socket one, its own
// type picks the piece, through EquipedId and EquipJingShis. Each successful move is reported
// through OnJingShiEquip or OnJingShiUnEquip.
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

constexpr int BuildMaterialId = 49;

void MoveToBag(std::vector<JingShiInstPtr>& bag, const JingShiInstPtr& crystal) { bag.push_back(crystal); }

// Compares pointers, not ids: another object with the same Id stays in the bag.
void TakeFromBag(std::vector<JingShiInstPtr>& bag, const JingShiInstPtr& crystal) { std::erase(bag, crystal); }

bool InBag(const std::vector<JingShiInstPtr>& bag, const JingShiInstPtr& crystal) {
    return std::find(bag.begin(), bag.end(), crystal) != bag.end();
}

}  // namespace

// ---- equipment and crystals ----

EquipInstPtr GameRuntimeData::Equip(int dataId) const {
    // Null entries are skipped, and a piece that is not owned gives null.
    for (const auto& e : EquipInsts)
        if (e && e->DataId == dataId) return e;
    return nullptr;
}

// Any type not named here falls to YiFuId, so a new slot needs its own case.
int GameRuntimeData::EquipedId(EquipTypeEnum type) const {
    switch (type) {
        case EquipTypeEnum::Weapon: return WeaponId;
        case EquipTypeEnum::XiangLian: return XiangLianId;
        case EquipTypeEnum::ShouTao: return ShouTaoId;
        case EquipTypeEnum::YaoDai: return YaoDaiId;
        case EquipTypeEnum::XieZi: return XieZiId;
        default: return YiFuId;
    }
}

// Weapons are kept in a list of their own, so a weapon id looked up through Equip could hit an
// unrelated piece.
EquipInstPtr GameRuntimeData::Equiped(EquipTypeEnum type) const {
    if (type == EquipTypeEnum::Weapon) return Weapon(WeaponId);
    return Equip(EquipedId(type));
}

int GameRuntimeData::TuZhi(EquipTypeEnum type) const {
    return MaterialNum(RecordLookups::EquipTuZhiMaterialId(static_cast<int>(type)));
}

bool GameRuntimeData::CostTuZhi(EquipTypeEnum type, int num) {
    if (!CostMaterial(RecordLookups::EquipTuZhiMaterialId(static_cast<int>(type)), num)) return false;
    OnTuZhiChange();
    return true;
}

// The weapon comes from WeaponNow alone, while the pieces are checked whether worn or not.
bool GameRuntimeData::EquipHasUp() {
    auto canUp = [](const EquipInst& e) { return e.CanLevelUpForTip() || e.CanLevelUpQuality(); };
    if (auto weapon = WeaponNow(); weapon && canUp(*weapon)) return true;
    return std::any_of(EquipInsts.begin(), EquipInsts.end(), [&](const EquipInstPtr& e) { return e && canUp(*e); });
}

// The result points into the piece itself, so changes reach the record, and it lasts no longer
// than the record keeps that piece. equipId is ignored for weapons; null means that no piece was
// found.
std::vector<JingShiInstPtr>* GameRuntimeData::EquipJingShis(EquipTypeEnum equipType, int equipId) {
    EquipInstPtr piece = equipType == EquipTypeEnum::Weapon ? EquipInstPtr(Weapon(WeaponId)) : Equip(equipId);
    return piece ? &piece->JingShiInsts() : nullptr;
}

// The crystal goes into the piece worn in the slot of its type. Refusals come before any change,
// so false leaves list and bag as they were.
bool GameRuntimeData::EquipJingShi(const JingShiInstPtr& jingShiInst) {
    if (!jingShiInst) return false;
    const EquipTypeEnum type = jingShiInst->EqupType();
    auto* list = EquipJingShis(type, EquipedId(type));
    if (!list || list->size() >= static_cast<size_t>(EquipInst::MaxJingShiPerPiece)) return false;
    // Only a bag crystal is socketed: one already socketed (here or elsewhere) would be owned twice.
    if (!InBag(JingShiInsts, jingShiInst)) {
        eng::Log::Error("EquipJingShi: crystal \"" + jingShiInst->Id + "\" is not in the bag; refused");
        return false;
    }
    list->push_back(jingShiInst);
    TakeFromBag(JingShiInsts, jingShiInst);
    OnJingShiEquip(*jingShiInst);
    return true;
}

// The new crystal's type picks the piece, so an old crystal socketed in a piece of another slot is
// not found and nothing changes.
bool GameRuntimeData::ReplaceEquipJingShi(const JingShiInstPtr& jingShiInst, const JingShiInstPtr& oldJingShiInst) {
    if (!jingShiInst || !oldJingShiInst) return false;
    const EquipTypeEnum type = jingShiInst->EqupType();
    auto* list = EquipJingShis(type, EquipedId(type));
    if (!list) return false;
    auto it = std::find(list->begin(), list->end(), oldJingShiInst);
    if (it == list->end()) return false;
    return ReplaceEquipJingShi(jingShiInst, static_cast<int>(it - list->begin()));
}

bool GameRuntimeData::ReplaceEquipJingShi(const JingShiInstPtr& jingShiInst, int index) {
    if (!jingShiInst) return false;
    const EquipTypeEnum type = jingShiInst->EqupType();
    auto* list = EquipJingShis(type, EquipedId(type));
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return false;
    // Kept before the slot is overwritten; otherwise the old crystal would be lost instead of
    // returning to the bag.
    JingShiInstPtr old = (*list)[static_cast<size_t>(index)];
    // The new crystal must come from the bag (a socketed one would be listed twice).
    if (!InBag(JingShiInsts, jingShiInst)) {
        eng::Log::Error("ReplaceEquipJingShi: crystal \"" + jingShiInst->Id + "\" is not in the bag; refused");
        return false;
    }
    (*list)[static_cast<size_t>(index)] = jingShiInst;
    MoveToBag(JingShiInsts, old);
    TakeFromBag(JingShiInsts, jingShiInst);
    if (old) OnJingShiUnEquip(*old);
    OnJingShiEquip(*jingShiInst);
    return true;
}

// Unlike the socketing methods above, this one gets the piece from the caller, so it need not be
// the worn one.
bool GameRuntimeData::UnEquipJingShi(EquipInst& equipInst, const JingShiInstPtr& jingShiInst) {
    auto& list = equipInst.JingShiInsts();
    auto it = std::find(list.begin(), list.end(), jingShiInst);
    if (it == list.end() || !jingShiInst) return false;
    list.erase(it);
    MoveToBag(JingShiInsts, jingShiInst);
    OnJingShiUnEquip(*jingShiInst);
    return true;
}

void GameRuntimeData::UnEquipJingShiAll(EquipInst& equipInst) {
    // A copy, so both loops run over the same crystals whatever the calls do to the piece. All
    // crystals are in the bag before the first OnJingShiUnEquip, and null entries vanish with the
    // clear.
    const auto list = equipInst.JingShiInsts();
    for (const auto& c : list)
        if (c) MoveToBag(JingShiInsts, c);
    for (const auto& c : list)
        if (c) OnJingShiUnEquip(*c);
    equipInst.JingShiInsts().clear();
}

// Takes the equipped weapon together with all owned pieces, worn or not, whereas TotalAttack adds
// the base attack of worn pieces only.
std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>> GameRuntimeData::JingShiCombineInsts() {
    std::vector<EquipInst*> pieces;
    if (auto weapon = Weapon(WeaponId)) pieces.push_back(weapon.get());
    for (const auto& e : EquipInsts)
        if (e) pieces.push_back(e.get());
    return RecordHooks::Skills().GroupCrystals(pieces);
}

int GameRuntimeData::TotalAttack() {
    // Summed in 64 bits because many int values are added. Empty slots and mercenaries for which
    // IsUp is false add nothing.
    int64_t base = 0;
    if (auto weapon = Weapon(WeaponId)) base += weapon->Attack;
    for (int id : {ShouTaoId, XiangLianId, YiFuId, XieZiId, YaoDaiId})
        if (auto piece = Equip(id)) base += piece->Attack;
    for (const auto& slot : HousePartInsts)
        if (slot && slot->EquipInst) base += slot->EquipInst->Attack;
    for (const auto& y : YongBingInsts)
        if (y && y->IsUp()) base += y->Attack;
    Main::Fight::FloatNumeric value(static_cast<float>(base));
    const RecordSkills& skills = RecordHooks::Skills();
    // The affixes of mounted devices are applied before the crystal groups, both to the same
    // value, and Update runs ahead of reading the result.
    for (const auto& slot : HousePartInsts) {
        if (!slot || !slot->EquipInst) continue;
        for (int id : slot->EquipInst->SkillIds) skills.AffixHook(*slot->EquipInst, id, RecordNumber::Attack, value);
    }
    skills.GroupHooks(JingShiCombineInsts(), RecordNumber::Attack, value);
    value.Update();
    return value.IntValue();
}

// ---- house devices ----

void GameRuntimeData::AddHouseEquipInst(const std::vector<HouseEquipInstPtr>& list) {
    // A kind a player cannot own, or a quality outside the tables, would not load again.
    const auto valid = HouseEquipInst::ValidHouseEquip();
    std::vector<HouseEquipInstPtr> houseEquipInsts;
    for (const auto& device : list) {
        if (!device) continue;
        const bool known = std::any_of(valid.begin(), valid.end(),
                                       [&](const cfg::CfgHouseEquip* r) { return r->Id == device->DataId; });
        if (!known || device->Quality < 1 || device->Quality > EquipInst::MaxQuality) {
            eng::Log::Error("AddHouseEquipInst: device " + std::to_string(device->DataId) + " of quality " +
                            std::to_string(device->Quality) + " cannot be owned; refused");
            continue;
        }
        houseEquipInsts.push_back(device);
    }
    // From here on the caller's own objects are changed: the Id is replaced and the drawn affixes
    // are added to those already there, so a device should be passed in once.
    for (const auto& device : houseEquipInsts) {
        device->isNew = true;
        device->Id = eng::NewGuid();
        const auto ids = HouseEquipInst::QualitySkillIds(device->Quality, device->Data().Type);
        for (int id : GM::MyUtil::RandomElements(ids, 2)) device->SkillIds.push_back(id);
    }
    for (const auto& device : houseEquipInsts) HouseEquipInsts.push_back(device);
    OnHouseEquipChange();
    RecordLookups::ReportAchievement(11);
    RecordLookups::ReportAchievement(12);
}

bool GameRuntimeData::HouseEquipInstHasNew() const {
    return std::any_of(HouseEquipInsts.begin(), HouseEquipInsts.end(),
                       [](const HouseEquipInstPtr& d) { return d && d->isNew; });
}

// ---- mercenaries ----

YongBingInstPtr GameRuntimeData::YongBingUnlock(int dataId) {
    // An owned mercenary is returned as it is, without a second entry, event or achievement
    // report.
    if (auto owned = YongBingInst(dataId)) return owned;
    auto merc = std::make_shared<::YongBingInst>(dataId);
    YongBingInsts.push_back(merc);
    OnYongBingStageUp(*merc);
    OnUpdateMainTabTip();
    RecordLookups::ReportAchievement(7);
    RecordLookups::ReportAchievement(8);
    return merc;
}

void GameRuntimeData::YongBingUp(::YongBingInst& yongBingInst) {
    // Left is filled first; once it is held, the next one goes to Right.
    const bool leftTaken = std::any_of(YongBingInsts.begin(), YongBingInsts.end(), [](const YongBingInstPtr& y) {
        return y && y->UpPos == YongBingUpPosEnum::Left;
    });
    yongBingInst.UpPos = leftTaken ? YongBingUpPosEnum::Right : YongBingUpPosEnum::Left;
}

// ---- buildings ----

bool GameRuntimeData::BuildHasBuildable() { return BuildHasBuildable(RecordHooks::Now()); }

bool GameRuntimeData::BuildHasBuildable(int64_t now) {
    // Each cost is compared with the whole stock by itself: with 50 in stock and costs of 80 and
    // 40 the answer is true.
    const int stock = MaterialNum(BuildMaterialId);
    for (int type = 1; type <= 10; ++type) {
        if (type == static_cast<int>(BuildTypeEnum::House)) continue;
        auto build = BuildInst(type);
        if (build->IsBuild) continue;
        if (build->IsBuilding(now)) continue;
        const auto* row = T().TbBuild().GetOrDefault(type);
        if (row && row->Cost <= stock) return true;
    }
    return false;
}
