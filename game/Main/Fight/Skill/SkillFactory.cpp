/*
 * Keeps the id-to-hook registries and runs numbers through the hooks found there. Init fills the
 * maps; later lookups fall back to neutral objects, so callers need no null test.
 * CallModifierValue is the path for skill numbers, while RegistryForRecord gives the player record
 * the same lookups through RecordHooks. The weapon lookup and the global modifiers also depend on
 * the running battle, so the same call can give another result outside one.
 */
#include "Main/Fight/Skill/SkillFactory.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HouseEquip/HouseEquipEmptyModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipRegistry.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiDamageModifiers.h"
#include "Main/Fight/JingShi/JingShiRegistry.h"
#include "Main/Fight/Skill/EmptySkill.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Save/HouseEquipInst.h"
#include "Save/RecordHooks.h"

namespace Main::Fight {

namespace {
// The shared fallbacks, stateless, alive for the whole run.
EmptySkill& SharedEmptySkill() {
    // Built on the first call, so the fallback exists whatever the order of static initialisation.
    static EmptySkill empty;
    return empty;
}
EmptyWeaponSkill& SharedEmptyWeaponSkill() {
    static EmptyWeaponSkill empty;
    return empty;
}

// The registry as the player record asks it.
class RegistryForRecord final : public RecordSkills {
public:
    std::shared_ptr<Main::Fight::JingShiModifier> CrystalModifier(int dataId) const override {
        return SkillFactory::JingShiModifier(dataId);
    }
    CrystalGroups GroupCrystals(const std::vector<EquipInst*>& pieces) const override {
        return JingShiCombineInst::Group(pieces);
    }
    // A device has hooks for health and defense; an attack request leaves the value as it is.
    void DeviceHook(HouseEquipInst& device, RecordNumber number, FloatNumeric& value) const override {
        auto modifier = SkillFactory::HouseEquipModifier(device.DataId);
        if (number == RecordNumber::Health)
            modifier->OnModifyHealth(device, value);
        else if (number == RecordNumber::Defense)
            modifier->OnModifyDefense(device, value);
    }
    void AffixHook(HouseEquipInst& device, int skillId, RecordNumber number, FloatNumeric& value) const override {
        auto modifier = SkillFactory::HouseEquipSkillModifier(skillId);
        switch (number) {
            case RecordNumber::Attack: modifier->OnModifyAttack(device, skillId, value); break;
            case RecordNumber::Health: modifier->OnModifyHealth(device, skillId, value); break;
            case RecordNumber::Defense: modifier->OnModifyDefense(device, skillId, value); break;
        }
    }
    // One new modifier, made by the group's first crystal, handles the whole group. Empty groups
    // are skipped because front() needs at least one element.
    void GroupHooks(const CrystalGroups& groups, RecordNumber number, FloatNumeric& value) const override {
        for (const auto& group : groups) {
            if (group->MergeInsts.empty()) continue;
            auto modifier = group->MergeInsts.front()->CreateModifier();
            switch (number) {
                case RecordNumber::Attack: modifier->OnModifyAttack(*group, value); break;
                case RecordNumber::Health: modifier->OnModifyHouseHealth(*group, value); break;
                case RecordNumber::Defense: modifier->OnModifyHouseDefense(*group, value); break;
            }
        }
    }
    // The weapon skill acts first, then the crystal groups in their order. Unlike GroupHooks, this
    // uses the modifier already stored in the group, and a group without one adds nothing.
    void CritHooks(const CrystalGroups& groups, FloatNumeric& chance) const override {
        SkillFactory::WeaponSkill().OnModifyBaoJi(chance);
        for (const auto& group : groups)
            if (group && group->JingShiModifier) group->JingShiModifier->OnModifyBaoji(*group, chance);
    }
    const CrystalGroups& BattleCrystals() const override { return BattleState::CurrentJingShiCombines(); }
    eng::Random& BattleRandom() const override { return BattleState::CurrentRandom(); }
};

const RegistryForRecord g_registryForRecord;
// Initialising this constant installs the adapter before main code asks for it; the comma
// expression just gives the bool a value. It must stay below g_registryForRecord, since statics of
// one source file are initialised from top to bottom.
[[maybe_unused]] const bool g_recordAsksRegistry = (RecordHooks::SetSkills(&g_registryForRecord), true);

}  // namespace

std::map<int, std::shared_ptr<SkillModifier>> SkillFactory::_skillModifiers;
std::map<int, std::shared_ptr<WeaponSkill>> SkillFactory::_weaponSkills;
std::map<int, std::shared_ptr<HouseEquipModifier>> SkillFactory::_houseEquipModifiers;
std::map<int, std::shared_ptr<HouseEquipSkillModifier>> SkillFactory::_houseEquipSkillModifiers;
std::map<int, SkillFactory::JingShiMaker> SkillFactory::_jingShiMakers;

// Clearing first means a second run leaves no stale entries. It also releases the registered
// modifiers, so a reference obtained from SkillModifier or WeaponSkill must not be kept across
// this call.
void SkillFactory::Init() {
    _skillModifiers.clear();
    _weaponSkills.clear();
    _houseEquipModifiers.clear();
    _houseEquipSkillModifiers.clear();
    _jingShiMakers.clear();
    SkillTrigger::ClearLaunches();
    // The skill families register their modifiers and launches; weapon, device, affix and crystal
    // families register their classes here.
    RegisterSkillFamilies(SkillFamilyRegistrar::Stage::Rows);
    JingShiRegistry::Register();
    GM::HouseEquipRegistry::RegisterRows();
}

// A later registration for the same id replaces the earlier one. The type is written with its
// namespace because inside this class the bare name means the lookup method.
void SkillFactory::RegisterSkillModifier(int skillId, std::shared_ptr<Main::Fight::SkillModifier> modifier) {
    _skillModifiers[skillId] = std::move(modifier);
}

void SkillFactory::RegisterWeaponSkill(int weaponId, std::shared_ptr<Main::Fight::WeaponSkill> skill) {
    _weaponSkills[weaponId] = std::move(skill);
}

void SkillFactory::RegisterHouseEquipModifier(int dataId, std::shared_ptr<Main::Fight::HouseEquipModifier> modifier) {
    _houseEquipModifiers[dataId] = std::move(modifier);
}

void SkillFactory::RegisterHouseEquipSkillModifier(int skillId,
                                                   std::shared_ptr<Main::Fight::HouseEquipSkillModifier> modifier) {
    _houseEquipSkillModifiers[skillId] = std::move(modifier);
}

// Crystals register a maker instead of a shared object, so each lookup can hand out a modifier of
// its own.
void SkillFactory::RegisterJingShiModifier(int dataId, JingShiMaker maker) {
    _jingShiMakers[dataId] = std::move(maker);
}

Main::Fight::SkillModifier& SkillFactory::SkillModifier(int skillId) {
    auto it = _skillModifiers.find(skillId);
    // An entry holding null counts as no entry.
    if (it != _skillModifiers.end() && it->second) return *it->second;
    return SharedEmptySkill();
}

Main::Fight::WeaponSkill& SkillFactory::WeaponSkill() {
    auto* battle = BattleState::Current();
    if (!battle) return SharedEmptyWeaponSkill();
    // The weapon id is read from the battle on each call, so the result follows the current battle
    // and is not cached.
    auto it = _weaponSkills.find(battle->WeaponId());
    if (it != _weaponSkills.end() && it->second) return *it->second;
    return SharedEmptyWeaponSkill();
}

std::shared_ptr<Main::Fight::HouseEquipModifier> SkillFactory::HouseEquipModifier(int houseEquipDataId) {
    auto it = _houseEquipModifiers.find(houseEquipDataId);
    if (it != _houseEquipModifiers.end() && it->second) return it->second;
    // The neutral object is new on each call, whereas a registered modifier is shared by all who
    // ask for that id.
    return std::make_shared<HouseEquipEmptyModifier>();
}

std::shared_ptr<Main::Fight::HouseEquipSkillModifier> SkillFactory::HouseEquipSkillModifier(int skillId) {
    auto it = _houseEquipSkillModifiers.find(skillId);
    if (it != _houseEquipSkillModifiers.end() && it->second) return it->second;
    return std::make_shared<HouseEquipSkillEmptyModifier>();
}

std::shared_ptr<Main::Fight::JingShiModifier> SkillFactory::JingShiModifier(int dataId) {
    auto it = _jingShiMakers.find(dataId);
    if (it != _jingShiMakers.end() && it->second)
        if (auto made = it->second()) return made;
    return std::make_shared<JingShi1Modifier>();
}

// All hooks work on one FloatNumeric, so each one sees what the earlier ones changed: family
// first, then the battle's global modifier, then the weapon skill for the gun. The result is
// computed once at the end.
float SkillFactory::CallModifierValue(float value, SkillChooseInfo* chooseInfo, const ModifierHook& hook) {
    if (!chooseInfo || !hook) return value;
    FloatNumeric numeric(value);
    hook(SkillModifier(chooseInfo->Id), *chooseInfo, numeric);
    // Without a battle only the family modifier runs.
    if (auto* battle = BattleState::Current()) {
        if (auto* global = battle->GlobalSkillModifier(chooseInfo->Id)) hook(*global, *chooseInfo, numeric);
        if (chooseInfo->Id == SkillChooseInfo::GunSkillId) hook(WeaponSkill(), *chooseInfo, numeric);
    }
    return numeric.Update();
}

float SkillFactory::CallModifierValue(float value, int skillId, const ModifierHook& hook) {
    auto* battle = BattleState::Current();
    // Outside a battle, or for a skill the battle has no record of, info is null and the value
    // comes back unchanged.
    SkillChooseInfo* info = battle ? battle->SkillChooseInfo(skillId) : nullptr;
    return CallModifierValue(value, info, hook);
}

int SkillFactory::CallModifierValueInt(int value, SkillChooseInfo* chooseInfo, const ModifierHook& hook) {
    // Half to even means 2.5 gives 2 and 3.5 gives 4. The integer travels through a float, which
    // holds whole numbers exactly up to 16777216.
    return RoundHalfEven(static_cast<double>(CallModifierValue(static_cast<float>(value), chooseInfo, hook)));
}

int SkillFactory::CallModifierValueInt(int value, int skillId, const ModifierHook& hook) {
    auto* battle = BattleState::Current();
    SkillChooseInfo* info = battle ? battle->SkillChooseInfo(skillId) : nullptr;
    return CallModifierValueInt(value, info, hook);
}

}  // namespace Main::Fight
