/*
 * Builds a turret from its template, places it by slot and gives its device the equipment data,
 * then splits on whether it is a battle or a preview. A battle goes on to AddController, which
 * hangs a fighting unit under the turret and shares one stat record between that unit and the
 * current battle. A preview ends with the colliders off and gets neither.
 */
#include "Main/Fight/HouseEquip/HouseEquipPaoTaModifier.h"

#include <cmath>
#include <memory>

#include "Main/Fight/FightManager.h"
#include "Main/Fight/HouseEquip/HouseEquipHealther.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaController.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Save/HousePartInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"

namespace GM {

namespace {

const char* SlotName(HousePartEnum part) { return part == HousePartEnum::LeftPaoTa ? "LeftPaoTa" : "RightPaoTa"; }

}  // namespace

void HouseEquipPaoTaModifier::OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent,
                                          float disY, bool bFromFight) {
    const std::string path = TemplateFolder + TemplateName();
    auto tpl = eng::Templates::Load(path);  // logs a missing one
    if (!tpl) return;
    // The root's X serves only as a distance from the centre, so its sign in the template does not
    // matter. A root at (-2, 1) with disY 0.5 lands at (-2, 1.5) in the left slot and at (2, 1.5)
    // in the right.
    const float x0 = std::fabs(tpl->Root().Position.X), y0 = tpl->Root().Position.Y;
    eng::GameObject* turret = tpl->Instantiate(parent);
    if (!turret) return;
    const bool left = partInst.Part == HousePartEnum::LeftPaoTa;
    turret->GetTransform().SetLocalPosition({left ? -x0 : x0, y0 + disY, 0});
    auto* device = turret->GetComponent<HouseEquipSkillBase>();
    if (!device)
        eng::Log::Error("house device " + std::to_string(equipInst.DataId) + ": \"" + path +
                        "\" has no device component");
    // The side is recorded before Set, so it is already known to whatever Set runs.
    if (device && left) device->SetIsLeft();
    if (device) device->Set(equipInst, bFromFight);
    // Toggling instead of setting the flip keeps a template's mixed sprites consistent: one that
    // is already flipped becomes unflipped in the left slot.
    if (left)
        for (auto* sprite : turret->GetComponentsInChildren<eng::SpriteRenderer>(true))
            sprite->SetFlipX(!sprite->FlipX());
    if (!bFromFight) {
        for (auto* collider : turret->GetComponentsInChildren<eng::Collider2D>(true)) collider->SetEnabled(false);
        return;
    }
    AddController(*turret, partInst);
}

void HouseEquipPaoTaModifier::AddController(eng::GameObject& turret, const HousePartInst& partInst) {
    eng::GameObject* controllerObject = eng::GameObject::Create("Controller", &turret.GetTransform());
    controllerObject->SetLayer(eng::Layers::NameToLayer("PlayerBody"));
    eng::GameObject* effect = eng::GameObject::Create("Effect", &controllerObject->GetTransform());
    // Status-effect visuals of the turret, drawn above it.
    effect->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    effect->AddComponent<eng::SortingGroup>()->SetSortingOrder(EffectSortingOrder);

    // The controller and the battle's list hold this same record, so a change made through one is
    // seen through the other.
    auto record = std::make_shared<HouseEquipHealther>();
    // The left slot gives "PaoTaLeftPaoTa"; SlotName answers "RightPaoTa" for every other part.
    record->Id = std::string("PaoTa") + SlotName(partInst.Part);
    record->Transform = eng::Handle<eng::GameObject>(controllerObject);
    auto* controller = controllerObject->AddComponent<HouseEquipPaoTaController>();
    controller->healther = record;
    auto* box = controllerObject->AddComponent<eng::BoxCollider2D>();
    box->SetSize({ControllerSize, ControllerSize});
    box->SetIncludeLayers(eng::Layers::GetMask({"BulletToPlayer"}));
    box->SetExcludeLayers(eng::Layers::GetMask({"Bullet", "Player", "Skill", "House", "Zombie", "Default"}));
    // With no current battle the unit still works with its record, which is then just not listed.
    if (Main::Fight::BattleState* battle = Main::Fight::BattleState::Current())
        battle->PaoTaHealthers.push_back(record);
}

}  // namespace GM
