#pragma once
// Registries from skill, weapon, device, affix and crystal ids to their hook objects. Lookups never fail:
// an id without an entry gets an object whose hooks all keep their defaults.
#include <functional>
#include <map>
#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/HouseEquip/HouseEquipModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifier.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

class SkillFactory {
public:
    using ModifierHook = std::function<void(Main::Fight::SkillModifier&, SkillChooseInfo&, FloatNumeric&)>;
    using JingShiMaker = std::function<std::shared_ptr<Main::Fight::JingShiModifier>()>;

    // Empties the registries and fills them again; called once at start-up after the tables are loaded.
    static void Init();

    static void RegisterSkillModifier(int skillId, std::shared_ptr<Main::Fight::SkillModifier> modifier);
    static void RegisterWeaponSkill(int weaponId, std::shared_ptr<Main::Fight::WeaponSkill> skill);
    static void RegisterHouseEquipModifier(int dataId, std::shared_ptr<Main::Fight::HouseEquipModifier> modifier);
    static void RegisterHouseEquipSkillModifier(int skillId,
                                                std::shared_ptr<Main::Fight::HouseEquipSkillModifier> modifier);
    static void RegisterJingShiModifier(int dataId, JingShiMaker maker);

    // The modifier of a main skill id (14000 included), or the shared EmptySkill.
    static Main::Fight::SkillModifier& SkillModifier(int skillId);
    // The weapon skill of the running battle's hero weapon, or the shared EmptyWeaponSkill (also outside a battle).
    static Main::Fight::WeaponSkill& WeaponSkill();
    // The shared modifier of a house-device data id, or a new HouseEquipEmptyModifier.
    static std::shared_ptr<Main::Fight::HouseEquipModifier> HouseEquipModifier(int houseEquipDataId);
    // The shared modifier of a device-affix id, or a new HouseEquipSkillEmptyModifier.
    static std::shared_ptr<Main::Fight::HouseEquipSkillModifier> HouseEquipSkillModifier(int skillId);
    // A new crystal modifier of the class registered for the id; JingShi1Modifier when none is.
    static std::shared_ptr<Main::Fight::JingShiModifier> JingShiModifier(int dataId);

    // value unchanged without a choice record; otherwise passed through the skill's modifier, the battle's
    // global modifier of that id, and for 14000 the weapon skill (those two only while a battle runs).
    // The by-id forms take the learned state from the running battle: value unchanged when there is none.
    static float CallModifierValue(float value, SkillChooseInfo* chooseInfo, const ModifierHook& hook);
    static float CallModifierValue(float value, int skillId, const ModifierHook& hook);
    // As CallModifierValue, rounded half to even.
    static int CallModifierValueInt(int value, SkillChooseInfo* chooseInfo, const ModifierHook& hook);
    static int CallModifierValueInt(int value, int skillId, const ModifierHook& hook);

private:
    static std::map<int, std::shared_ptr<Main::Fight::SkillModifier>> _skillModifiers;
    static std::map<int, std::shared_ptr<Main::Fight::WeaponSkill>> _weaponSkills;
    static std::map<int, std::shared_ptr<Main::Fight::HouseEquipModifier>> _houseEquipModifiers;
    static std::map<int, std::shared_ptr<Main::Fight::HouseEquipSkillModifier>> _houseEquipSkillModifiers;
    static std::map<int, JingShiMaker> _jingShiMakers;
};

}  // namespace Main::Fight
