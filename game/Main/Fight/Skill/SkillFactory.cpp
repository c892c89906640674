#include "Main/Fight/Skill/SkillFactory.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HouseEquip/HouseEquipEmptyModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipRegistry.h"
#include "Main/Fight/JingShi/JingShiDamageModifiers.h"
#include "Main/Fight/JingShi/JingShiRegistry.h"
#include "Main/Fight/Skill/EmptySkill.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillTrigger.h"

namespace Main::Fight {

namespace {
// The shared fallbacks, stateless, alive for the whole run.
EmptySkill& SharedEmptySkill() {
    static EmptySkill empty;
    return empty;
}
EmptyWeaponSkill& SharedEmptyWeaponSkill() {
    static EmptyWeaponSkill empty;
    return empty;
}
}  // namespace

std::map<int, std::shared_ptr<SkillModifier>> SkillFactory::_skillModifiers;
std::map<int, std::shared_ptr<WeaponSkill>> SkillFactory::_weaponSkills;
std::map<int, std::shared_ptr<HouseEquipModifier>> SkillFactory::_houseEquipModifiers;
std::map<int, std::shared_ptr<HouseEquipSkillModifier>> SkillFactory::_houseEquipSkillModifiers;
std::map<int, SkillFactory::JingShiMaker> SkillFactory::_jingShiMakers;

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

void SkillFactory::RegisterJingShiModifier(int dataId, JingShiMaker maker) { _jingShiMakers[dataId] = std::move(maker); }

Main::Fight::SkillModifier& SkillFactory::SkillModifier(int skillId) {
    auto it = _skillModifiers.find(skillId);
    if (it != _skillModifiers.end() && it->second) return *it->second;
    return SharedEmptySkill();
}

Main::Fight::WeaponSkill& SkillFactory::WeaponSkill() {
    auto* battle = BattleState::Current();
    if (!battle) return SharedEmptyWeaponSkill();
    auto it = _weaponSkills.find(battle->WeaponId());
    if (it != _weaponSkills.end() && it->second) return *it->second;
    return SharedEmptyWeaponSkill();
}

std::shared_ptr<Main::Fight::HouseEquipModifier> SkillFactory::HouseEquipModifier(int houseEquipDataId) {
    auto it = _houseEquipModifiers.find(houseEquipDataId);
    if (it != _houseEquipModifiers.end() && it->second) return it->second;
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
    SkillChooseInfo* info = battle ? battle->SkillChooseInfo(skillId) : nullptr;
    return CallModifierValue(value, info, hook);
}

int SkillFactory::CallModifierValueInt(int value, SkillChooseInfo* chooseInfo, const ModifierHook& hook) {
    return RoundHalfEven(static_cast<double>(CallModifierValue(static_cast<float>(value), chooseInfo, hook)));
}

int SkillFactory::CallModifierValueInt(int value, int skillId, const ModifierHook& hook) {
    auto* battle = BattleState::Current();
    SkillChooseInfo* info = battle ? battle->SkillChooseInfo(skillId) : nullptr;
    return CallModifierValueInt(value, info, hook);
}

}  // namespace Main::Fight
