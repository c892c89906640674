/*
 * Registers the mercenary component classes by name and builds a single unit on the battlefield
 * from its instance data. PlaceYongBing checks for a battle and a template, makes the shared
 * record, instantiates the unit and joins record, object and controller before it adds the attack
 * component through AddYongBingAttack. That order matters, because the attack component reads its
 * record from the controller. The returned record is also kept in the battle's list.
 */
#include "Main/Fight/YongBing/YongBingComponents.h"

#include "Main/Common/GameHelper.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/YongBing/YongBing10Attack.h"
#include "Main/Fight/YongBing/YongBing11Attack.h"
#include "Main/Fight/YongBing/YongBing12Attack.h"
#include "Main/Fight/YongBing/YongBing1Attack.h"
#include "Main/Fight/YongBing/YongBing2Attack.h"
#include "Main/Fight/YongBing/YongBing3Attack.h"
#include "Main/Fight/YongBing/YongBing4Attack.h"
#include "Main/Fight/YongBing/YongBing5Attack.h"
#include "Main/Fight/YongBing/YongBing6Attack.h"
#include "Main/Fight/YongBing/YongBing7Attack.h"
#include "Main/Fight/YongBing/YongBing8Attack.h"
#include "Main/Fight/YongBing/YongBing9Attack.h"
#include "Main/Fight/YongBing/YongBingClick.h"
#include "Main/Fight/YongBing/YongBingController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"

namespace Main::Fight {

// The strings equal the class names but are not tied to them: renaming a class leaves its string
// as it was. A new kind also needs a case in AddYongBingAttack, which picks by number and does not
// look here.
void RegisterYongBingComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<YongBingController>("YongBingController");
    ComponentRegistry::Register<YongBingClick>("YongBingClick");
    ComponentRegistry::Register<YongBing1Attack>("YongBing1Attack");
    ComponentRegistry::Register<YongBing2Attack>("YongBing2Attack");
    ComponentRegistry::Register<YongBing3Attack>("YongBing3Attack");
    ComponentRegistry::Register<YongBing1Skill1>("YongBing1Skill1");
    ComponentRegistry::Register<YongBing1Skill2>("YongBing1Skill2");
    ComponentRegistry::Register<YongBing2Skill1>("YongBing2Skill1");
    ComponentRegistry::Register<YongBing2Skill2>("YongBing2Skill2");
    ComponentRegistry::Register<YongBing3Skill1>("YongBing3Skill1");
    ComponentRegistry::Register<YongBing4Attack>("YongBing4Attack");
    ComponentRegistry::Register<YongBing4Skill1>("YongBing4Skill1");
    ComponentRegistry::Register<YongBing4XiuLiAnim>("YongBing4XiuLiAnim");
    ComponentRegistry::Register<YongBing5Attack>("YongBing5Attack");
    ComponentRegistry::Register<YongBing5Skill1>("YongBing5Skill1");
    ComponentRegistry::Register<YongBing6Attack>("YongBing6Attack");
    ComponentRegistry::Register<YongBing6Skill1>("YongBing6Skill1");
    ComponentRegistry::Register<YongBing6Skill2>("YongBing6Skill2");
    ComponentRegistry::Register<YongBing6Skill4>("YongBing6Skill4");
    ComponentRegistry::Register<YongBing7Attack>("YongBing7Attack");
    ComponentRegistry::Register<YongBing7Skill1>("YongBing7Skill1");
    ComponentRegistry::Register<YongBing7Skill2>("YongBing7Skill2");
    ComponentRegistry::Register<YongBing7Skill3>("YongBing7Skill3");
    ComponentRegistry::Register<YongBing8Attack>("YongBing8Attack");
    ComponentRegistry::Register<YongBing8Skill1>("YongBing8Skill1");
    ComponentRegistry::Register<YongBing8Skill2>("YongBing8Skill2");
    ComponentRegistry::Register<YongBing9Attack>("YongBing9Attack");
    ComponentRegistry::Register<YongBing9Skill1>("YongBing9Skill1");
    ComponentRegistry::Register<YongBing9Skill2>("YongBing9Skill2");
    ComponentRegistry::Register<YongBing10Attack>("YongBing10Attack");
    ComponentRegistry::Register<YongBing10Skill1>("YongBing10Skill1");
    ComponentRegistry::Register<YongBing10Skill2>("YongBing10Skill2");
    ComponentRegistry::Register<YongBing11Attack>("YongBing11Attack");
    ComponentRegistry::Register<YongBing11Skill1>("YongBing11Skill1");
    ComponentRegistry::Register<YongBing11Skill2>("YongBing11Skill2");
    ComponentRegistry::Register<YongBing12Attack>("YongBing12Attack");
    ComponentRegistry::Register<YongBing12Skill1>("YongBing12Skill1");
    ComponentRegistry::Register<YongBing12Skill2>("YongBing12Skill2");
}

// Kinds 1 to 12 map to their attack class; another id adds nothing and gives null. PlaceYongBing
// ignores the result, so such a unit would still be placed, but without an attack component from
// here.
YongBingAttack* AddYongBingAttack(eng::GameObject& unit, int id) {
    switch (id) {
        case 1: return unit.AddComponent<YongBing1Attack>();
        case 2: return unit.AddComponent<YongBing2Attack>();
        case 3: return unit.AddComponent<YongBing3Attack>();
        case 4: return unit.AddComponent<YongBing4Attack>();
        case 5: return unit.AddComponent<YongBing5Attack>();
        case 6: return unit.AddComponent<YongBing6Attack>();
        case 7: return unit.AddComponent<YongBing7Attack>();
        case 8: return unit.AddComponent<YongBing8Attack>();
        case 9: return unit.AddComponent<YongBing9Attack>();
        case 10: return unit.AddComponent<YongBing10Attack>();
        case 11: return unit.AddComponent<YongBing11Attack>();
        case 12: return unit.AddComponent<YongBing12Attack>();
        default: return nullptr;
    }
}

std::shared_ptr<YongBingHealther> PlaceYongBing(const YongBingInst& inst) {
    BattleState* fm = BattleState::Current();
    // Every early return comes before the record is listed, so a failed placement adds no
    // mercenary to the battle's list.
    if (!fm) return nullptr;
    const std::string path = "Prefabs/Fight/YongBing/" + std::to_string(inst.Id);
    if (!eng::Templates::Exists(path)) {
        eng::Log::Warning("YongBing: no template \"" + path + "\"; mercenary " + std::to_string(inst.Id) +
                          " is not placed");
        return nullptr;
    }
    auto tpl = eng::Templates::Load(path);
    if (!tpl) return nullptr;
    auto record = std::make_shared<YongBingHealther>(inst);
    // Mercenary 3 gets YongBing3 as its id and object name.
    record->Id = "YongBing" + std::to_string(inst.Id);
    record->SkillHandlers.clear();
    eng::GameObject* unit = tpl->Instantiate(&fm->GetTransform());
    if (!unit) return nullptr;
    const bool right = inst.UpPos == YongBingUpPosEnum::Right;
    unit->SetName(record->Id);
    // Only Right gives x = 4; another value of UpPos lands at x = -4. The spot is local to the
    // fight manager, the parent passed to Instantiate.
    unit->GetTransform().SetLocalPosition({right ? 4.0f : -4.0f, -10.0f, 0});
    unit->GetTransform().SetLocalRotation(0);
    record->Transform = eng::Handle<eng::GameObject>(unit);
    auto* controller = unit->AddComponent<YongBingController>();
    // Must be set before the attack component is added: YongBingAttack::Awake takes the record
    // from here, and without it Row returns null and Skill returns false.
    controller->healther = record;
    if (eng::Transform* circle = unit->GetTransform().TryFind("Range/Circle")) {
        auto* collider = unit->GetComponent<eng::CircleCollider2D>();
        auto* sprite = circle->GetGameObject()->GetComponent<eng::SpriteRenderer>();
        const float width = sprite ? sprite->PixelWidth() : 0.0f;
        // A missing sprite leaves the width at 0, which would be a division by zero below; the
        // circle then keeps its template scale.
        if (collider && width > 0) {
            // Half the pixel width over 100 is the sprite's radius at scale 1, so the quotient
            // fits the drawn circle to the collider. A 200-pixel sprite and a collider radius of 6
            // give 200 * 0.5 / 100 = 1 and a scale of 6.
            const float s = collider->Radius() / (width * 0.5f / 100.0f);
            circle->SetLocalScale({s, s, 1});
        }
    }
    if (eng::SkeletonAnimation* skin = controller->Skin()) GM::GameHelper::SetYongBingAttachment(*skin, inst.Id);
    // True is the value FaceTarget uses for a target on the left, so a unit on the right side
    // starts turned towards the middle. It shares the Attack priority, so FaceTarget can replace
    // it and a check that finds no target removes it.
    if (right) controller->SetRotate(RotatePriority::Attack, true);
    fm->YongBingHealthers.push_back(record);
    // Added last, once the record, controller and facing are in place.
    AddYongBingAttack(*unit, inst.Id);
    return record;
}

}  // namespace Main::Fight
