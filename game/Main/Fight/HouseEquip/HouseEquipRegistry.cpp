/*
 * Links device ids to the modifiers that mount them and component names to their types, then
 * mounts the device of a house part through those links. RegisterRows has to run before Mount,
 * which looks the modifier up by the device's DataId. Mount first has ParamProblem check the row's
 * text and turns both a reported problem and a thrown exception into a log line and a false
 * result, so one bad device does not stop its caller.
 */
#include "Main/Fight/HouseEquip/HouseEquipRegistry.h"

#include <exception>
#include <memory>

#include "Gen/HouseEquipParamReads.h"
#include "Main/Fight/HouseEquip/HouseEquip7Modifier.h"
#include "Main/Fight/HouseEquip/HouseEquipClickShowRange.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundModifiers.h"
#include "Main/Fight/HouseEquip/HouseEquipHeXinModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaController.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipRefreshMono.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifiers.h"
#include "Main/Fight/HouseEquip/HouseEquipTurrets.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/HousePartInst.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

using Main::Fight::SkillFactory;

// One modifier object is registered per id, however many devices use that id, so the state of a
// single device belongs on its mounted component and not in the modifier. Ids 16 to 18 get no
// modifier here.
void HouseEquipRegistry::RegisterRows() {
    SkillFactory::RegisterHouseEquipModifier(1, std::make_shared<HouseEquip1Modifier>());
    SkillFactory::RegisterHouseEquipModifier(2, std::make_shared<HouseEquip2Modifier>());
    SkillFactory::RegisterHouseEquipModifier(3, std::make_shared<HouseEquip3Modifier>());
    SkillFactory::RegisterHouseEquipModifier(4, std::make_shared<HouseEquip4Modifier>());
    SkillFactory::RegisterHouseEquipModifier(5, std::make_shared<HouseEquip5Modifier>());
    SkillFactory::RegisterHouseEquipModifier(6, std::make_shared<HouseEquip6Modifier>());
    SkillFactory::RegisterHouseEquipModifier(7, std::make_shared<HouseEquip7Modifier>());
    SkillFactory::RegisterHouseEquipModifier(8, std::make_shared<HouseEquip8Modifier>());
    SkillFactory::RegisterHouseEquipModifier(9, std::make_shared<HouseEquip9Modifier>());
    SkillFactory::RegisterHouseEquipModifier(10, std::make_shared<HouseEquip10Modifier>());
    SkillFactory::RegisterHouseEquipModifier(11, std::make_shared<HouseEquip11Modifier>());
    SkillFactory::RegisterHouseEquipModifier(12, std::make_shared<HouseEquip12Modifier>());
    SkillFactory::RegisterHouseEquipModifier(13, std::make_shared<HouseEquip13Modifier>());
    SkillFactory::RegisterHouseEquipModifier(14, std::make_shared<HouseEquip14Modifier>());
    SkillFactory::RegisterHouseEquipModifier(15, std::make_shared<HouseEquip15Modifier>());
    SkillFactory::RegisterHouseEquipModifier(19, std::make_shared<Main::Fight::HouseEquip::HouseEquip19Modifier>());
    SkillFactory::RegisterHouseEquipModifier(20, std::make_shared<Main::Fight::HouseEquip::HouseEquip20Modifier>());
    SkillFactory::RegisterHouseEquipModifier(21, std::make_shared<HouseEquip21Modifier>());
    SkillFactory::RegisterHouseEquipModifier(22, std::make_shared<HouseEquip22Modifier>());
    SkillFactory::RegisterHouseEquipModifier(23, std::make_shared<HouseEquip23Modifier>());

    // Skill modifiers are registered through a separate call with ids of their own; 3 has none
    // here. A new device therefore needs an entry in this group only if it also has a skill
    // modifier.
    SkillFactory::RegisterHouseEquipSkillModifier(1, std::make_shared<HouseEquipSkill1Modifier>());
    SkillFactory::RegisterHouseEquipSkillModifier(2, std::make_shared<HouseEquipSkill2Modifier>());
    SkillFactory::RegisterHouseEquipSkillModifier(4, std::make_shared<HouseEquipSkill4Modifier>());
    SkillFactory::RegisterHouseEquipSkillModifier(5, std::make_shared<HouseEquipSkill5Modifier>());
    SkillFactory::RegisterHouseEquipSkillModifier(6, std::make_shared<HouseEquipSkill6Modifier>());
    SkillFactory::RegisterHouseEquipSkillModifier(7, std::make_shared<HouseEquipSkill7Modifier>());
}

// The names are written out as strings, so renaming a class does not change the name it is
// registered under. The ground devices and the turrets add their own components through the two
// calls at the start and the end; a new turret component belongs with the latter.
void HouseEquipRegistry::RegisterComponents() {
    RegisterGroundDeviceComponents();
    eng::ComponentRegistry::Register<HouseEquipSkillBase>("HouseEquipSkillBase");
    eng::ComponentRegistry::Register<HouseEquipSkillColliderTrigger>("HouseEquipSkillColliderTrigger");
    eng::ComponentRegistry::Register<HouseEquipSkillBulletBase>("HouseEquipSkillBulletBase");
    eng::ComponentRegistry::Register<HouseEquipRefreshMono>("HouseEquipRefreshMono");
    eng::ComponentRegistry::Register<HouseEquipClickShowRange>("HouseEquipClickShowRange");
    eng::ComponentRegistry::Register<HouseEquipPaoTaController>("HouseEquipPaoTaController");
    eng::ComponentRegistry::Register<HouseEquip22Mono>("HouseEquip22Mono");
    HouseEquipTurrets::RegisterComponents();
}

// Returns an empty string when the device may be mounted and otherwise the reason it may not.
std::string HouseEquipRegistry::ParamProblem(const HouseEquipInst& equip) {
    // A class that reads nothing of its row's text (a device without a table row among them) mounts as it is.
    if (cfg::HouseEquipParamReadsOf(equip.DataId).Empty()) return {};
    try {
        // QualityParam is called inside the try as well, so a failure while fetching the text is
        // reported in the same way as a fault found in it.
        return cfg::HouseEquipParamProblem(equip.DataId, equip.QualityParam());
    } catch (const std::exception& e) {
        return e.what();
    }
}

// True means that the modifier's OnInitFight returned without throwing. A turret modifier that
// finds no template also returns normally, so the result does not prove that an object was
// created.
bool HouseEquipRegistry::Mount(HousePartInst& partInst, eng::Transform* parent) {
    // A part with no device is an ordinary case and gives false without a log line.
    if (!partInst.EquipInst) return false;
    HouseEquipInst& equip = *partInst.EquipInst;
    // Device 12 of quality 3 is logged as "house device 12 (quality 3)".
    const std::string where =
        "house device " + std::to_string(equip.DataId) + " (quality " + std::to_string(equip.Quality) + ")";
    // The check comes before OnInitFight, so a row with bad text is refused before anything is
    // created in the scene.
    if (std::string problem = ParamProblem(equip); !problem.empty()) {
        eng::Log::Error(where + " not mounted: " + problem);
        return false;
    }
    try {
        // The last argument marks a battle. Device 12, for example, reaches
        // HouseEquipPaoTaModifier::OnInitFight, which loads "SkillPenHuo" and goes on to
        // AddController.
        SkillFactory::HouseEquipModifier(equip.DataId)->OnInitFight(partInst, equip, parent, 0, true);
    } catch (const std::exception& e) {
        eng::Log::Error(where + " not mounted: " + e.what());
        return false;
    }
    return true;
}

}  // namespace GM
