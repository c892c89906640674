/*
 * Places ground devices 1 to 6 under the given parent, laid out differently for a battle and for a
 * preview. Devices 1 and 2 only get a holder whose component lays the rows itself; 3 and 4 are
 * instantiated here and bound to the equipment at once. Devices 5 and 6 get a trigger zone in a
 * battle and an inert picture in a preview. A template that cannot be placed is skipped and the
 * rest go on. The component names registered at the end are what lets templates carry these
 * devices.
 */
#include "Main/Fight/HouseEquip/HouseEquipGroundModifiers.h"

#include <algorithm>
#include <string>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"
#include "Save/HouseEquipInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"

namespace GM {

namespace {

// The position is local to parent. Returns null when the template could not be instantiated, so
// callers test the result before using it.
eng::GameObject* Place(const char* path, eng::Transform* parent, eng::Vector3 at) {
    eng::GameObject* object = eng::Templates::Instantiate(path, parent);  // logs a missing one
    if (object) object->GetTransform().SetLocalPosition(at);
    return object;
}

// Finds the device on a placed template, on the root or below it. On failure it only logs: the
// object stays in the scene, and the caller merely leaves out binding it.
template <class T>
T* DeviceOf(eng::GameObject& object, const char* path) {
    T* device = object.GetComponentInChildren<T>(true);
    if (!device) eng::Log::Error(std::string("template \"") + path + "\" has no device component");
    return device;
}

// The holder itself gets no position; disY is handed to the component instead, which has to apply
// the shift to what it lays.
template <class Refresher>
void MountRows(const char* name, HouseEquipInst& equip, eng::Transform* parent, float disY, bool bFromFight) {
    eng::GameObject* holder = eng::GameObject::Create(name, parent);
    holder->AddComponent<Refresher>()->Set(equip, disY, bFromFight);
}

// A still picture of a grinder or bulldozer: drawn behind the wall, its device and colliders off, its
// skeleton held.
void StillPicture(eng::GameObject& picture) {
    // All devices and colliders are switched off, so the picture neither acts nor touches
    // anything, while only the first skeleton found is pushed back and frozen at time scale 0.
    for (auto* device : picture.GetComponentsInChildren<HouseEquipSkillBase>(true)) device->SetEnabled(false);
    for (auto* collider : picture.GetComponentsInChildren<eng::Collider2D>(true)) collider->SetEnabled(false);
    if (auto* skeleton = picture.GetComponentInChildren<eng::SkeletonAnimation>(true)) {
        skeleton->SetSortingOrder(HouseEquipPreviewSortingOrder);
        skeleton->TimeScale = 0;
    }
}

// Both zones share one template that does not decide the device: the Zone component added here
// does, and it gets the equipment straight away.
template <class Zone>
void MountZone(HouseEquipInst& equip, eng::Transform* parent, float y) {
    if (eng::GameObject* zone = Place(HouseEquipZonePath, parent, {0, y, 0})) zone->AddComponent<Zone>()->Set(equip);
}

}  // namespace

void HouseEquip1Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool bFromFight) {
    MountRows<HouseEquip1RefreshMono>("HouseEquip1Refresh", equipInst, parent, disY, bFromFight);
}

void HouseEquip2Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool bFromFight) {
    MountRows<HouseEquip2RefreshMono>("HouseEquip2Refresh", equipInst, parent, disY, bFromFight);
}

void HouseEquip3Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool /*bFromFight*/) {
    // Groups still to place. 0 or less places nothing; 5 gives a row of 3 at disY - 6.5 and a row
    // of 2 at disY - 4.5.
    int left = equipInst.ParamInt(0);
    float y = disY + FirstRowY;
    while (left > 0) {
        const int count = std::min(3, left);
        // The field width is split evenly among the groups of this row, each in the middle of its
        // cell. Three groups have cells of 3.6 and stand at x -3.6, 0 and 3.6; two have cells of
        // 5.4 and stand at -2.7 and 2.7; a single one stands at 0.
        const float cell = FieldWidth / static_cast<float>(count);
        for (int j = 0; j < count; ++j) {
            const float x = -FieldWidth / 2 + cell * (static_cast<float>(j) + 0.5f);
            if (eng::GameObject* group = Place(GroupPath, parent, {x, y, 0}))
                if (auto* device = DeviceOf<HouseEquipDiCiSkillGroup2>(*group, GroupPath)) device->Set(equipInst, true);
        }
        // Counts the row as done even when a template failed, so the loop still ends and the later
        // rows keep their height.
        left -= count;
        y += RowGap;
    }
}

void HouseEquip4Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool bFromFight) {
    const int n = equipInst.ParamInt(0);
    float y = disY + (bFromFight ? FirstY : PreviewY);
    for (int i = 0; i < n; ++i) {
        if (eng::GameObject* tower = Place(TowerPath, parent, {0, y, 0}))
            if (auto* device = DeviceOf<HouseEquipShuangZiDianTaSkill>(*tower, TowerPath)) device->Set(equipInst, true);
        // The gap comes from the battle's own random source, so the layout follows its seed. One
        // draw is made per tower, also after the last one and after one that failed to place;
        // changing that count shifts every later draw from the same source. A preview draws
        // nothing and keeps y.
        if (bFromFight) y += Main::Fight::BattleState::CurrentRandom().Range(GapMin, GapMax);
    }
}

void HouseEquip5Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool bFromFight) {
    // In a battle only the zone is mounted here, and the grinder's path is used just for the
    // preview picture.
    if (bFromFight)
        MountZone<HouseEquipJiaoRouJiSkillTrigger>(equipInst, parent, disY + ZoneY);
    else if (eng::GameObject* picture =
                 Place(HouseEquipJiaoRouJiSkillTrigger::GrinderPath, parent, {0, disY + PreviewY, 0}))
        StillPicture(*picture);
}

void HouseEquip6Modifier::OnInitFight(HousePartInst&, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                                      bool bFromFight) {
    // Same split as the grinder, with the bulldozer's own trigger and picture.
    if (bFromFight)
        MountZone<HouseEquipTuiChanSkillTrigger>(equipInst, parent, disY + ZoneY);
    else if (eng::GameObject* picture =
                 Place(HouseEquipTuiChanSkillTrigger::BulldozerPath, parent, {0, disY + PreviewY, 0}))
        StillPicture(*picture);
}

// Each string is the key for its class and has to agree with the name used in the templates, so
// renaming a class does not by itself allow changing its string. Run this before the first device
// template is instantiated, or DeviceOf may find nothing.
void RegisterGroundDeviceComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HouseEquip1RefreshMono>("HouseEquip1RefreshMono");
    ComponentRegistry::Register<HouseEquip2RefreshMono>("HouseEquip2RefreshMono");
    ComponentRegistry::Register<HouseEquipGaoBaoDiLeiSkill>("HouseEquipGaoBaoDiLeiSkill");
    ComponentRegistry::Register<HouseEquipBingDongXianJingSkill>("HouseEquipBingDongXianJingSkill");
    ComponentRegistry::Register<HouseEquipDiCiSkillGroup2>("HouseEquipDiCiSkillGroup2");
    ComponentRegistry::Register<HouseEquipDiCiSkill2>("HouseEquipDiCiSkill2");
    ComponentRegistry::Register<HouseEquipDiCiSkill>("HouseEquipDiCiSkill");
    ComponentRegistry::Register<HouseEquipDiCiSkillGroup>("HouseEquipDiCiSkillGroup");
    ComponentRegistry::Register<HouseEquipShuangZiDianTaSkill>("HouseEquipShuangZiDianTaSkill");
    ComponentRegistry::Register<HouseEquipJiaoRouJiSkillTrigger>("HouseEquipJiaoRouJiSkillTrigger");
    ComponentRegistry::Register<HouseEquipJiaoRouJiSkill>("HouseEquipJiaoRouJiSkill");
    ComponentRegistry::Register<HouseEquipTuiChanSkillTrigger>("HouseEquipTuiChanSkillTrigger");
    ComponentRegistry::Register<HouseEquipTuiChanSkill>("HouseEquipTuiChanSkill");
}

}  // namespace GM
