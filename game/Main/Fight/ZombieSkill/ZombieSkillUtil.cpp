/*
 * Shared steps for zombie abilities: finding the hero or a unit's controller, loading templates,
 * placing skill objects and aura areas, and waiting for an animation entry. Those that start from
 * the current battle or a record follow it to an engine object and stop quietly when a link is
 * missing or the object is being destroyed. Nothing is kept between calls.
 */
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

#include "Main/Common/GameHelper.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"

namespace Main::Fight::ZombieSkillUtil {

void HeroCheckTarget() {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    eng::GameObject* object = hero ? hero->Transform.Get() : nullptr;
    // The record can still lead to an object already marked for destruction, so a null test alone
    // is not enough. ControllerOf and HeroPosition test the same pair.
    if (!object || object->IsDestroying()) return;
    if (auto* role = object->GetComponent<RoleController>()) role->CheckTarget();
}

std::shared_ptr<const eng::Template> ZombieTemplate(int zombieId) {
    const std::string path = "Prefabs/Fight/Zombie/" + std::to_string(zombieId);
    // Tested before Load so that a missing kind ends in null and a log line with the full path,
    // such as Prefabs/Fight/Zombie/23.
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("Zombie ability: missing template \"" + path + "\"");
        return nullptr;
    }
    return eng::Templates::Load(path);
}

std::shared_ptr<const eng::Template> LoadTemplate(const std::string& path) {
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("Zombie ability: missing template \"" + path + "\"");
        return nullptr;
    }
    return eng::Templates::Load(path);
}

HealtherController* ControllerOf(const HealtherPtr& healther) {
    eng::GameObject* object = healther ? healther->Transform.Get() : nullptr;
    if (!object || object->IsDestroying()) return nullptr;
    return object->GetComponent<HealtherController>();
}

HealtherController* TouchedUnit(eng::Collider2D& other) {
    // Climbs from the collider's object to its parents, so a hit on a child part still finds the
    // unit. Callers may use the result's healther without testing it again.
    auto* unit = other.GetGameObject()->GetComponentInParent<HealtherController>();
    return unit && unit->healther && !unit->GetGameObject()->IsDestroying() ? unit : nullptr;
}

void ShakeCamera(float duration, float strength) {
    if (eng::Camera* camera = eng::Camera::Main()) GM::GameHelper::MyShakeCamera(*camera, duration, strength);
}

eng::GameObject* CreateSkillObject(const std::string& name, const eng::Vector3& worldPos) {
    const std::string path = "Prefabs/Fight/ZombieSkill/" + name;
    BattleState* fm = BattleState::Current();
    // Tested before the template: without a live battle there is no parent for the object, and the
    // call returns null without logging.
    if (!fm || fm->GetGameObject()->IsDestroying()) return nullptr;
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("Zombie ability: missing template \"" + path + "\"");
        return nullptr;
    }
    auto tpl = eng::Templates::Load(path);
    eng::GameObject* object = tpl ? tpl->Instantiate(&fm->GetTransform()) : nullptr;
    if (!object) return nullptr;
    // Set after parenting and in world space, so the manager's own transform does not shift the
    // spot.
    object->GetTransform().SetPosition(worldPos);
    return object;
}

eng::CircleCollider2D* AddAuraArea(eng::GameObject& object, float radius) {
    using L = GM::GameLayers;
    auto* area = object.AddComponent<eng::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(radius);
    area->SetIncludeLayers(eng::Layers::MaskOf(L::Zombie));
    area->SetExcludeLayers(eng::Layers::MaskOf(L::Bullet) | eng::Layers::MaskOf(L::House) |
                           eng::Layers::MaskOf(L::Obstacle) | eng::Layers::MaskOf(L::Player) |
                           eng::Layers::MaskOf(L::Skill));
    return area;
}

HealtherController* AuraUnit(eng::Collider2D& other) {
    // Unlike TouchedUnit, this looks only at the collider's own object, so a collider on a
    // zombie's child object gives null.
    if (other.Layer() != GM::GameLayers::Zombie) return nullptr;
    auto* unit = other.GetGameObject()->GetComponent<ZombieController>();
    return unit && unit->healther ? unit : nullptr;
}

// On false, out keeps its old value, so test the result before using it.
bool HeroPosition(eng::Vector3& out) {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    eng::GameObject* object = hero ? hero->Transform.Get() : nullptr;
    if (!object || object->IsDestroying()) return false;
    out = object->GetTransform().Position();
    return true;
}

void OnceWhenDone(const eng::TrackEntryPtr& entry, std::function<void()> fn) {
    // Without an entry fn is dropped, not called at once.
    if (!entry) return;
    // Both callbacks hold copies of run, so the function sits behind a shared pointer: the first
    // to fire empties it for the other.
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    auto run = [pending](eng::TrackEntry&) {
        if (!*pending) return;
        // Taken out and cleared before the call, because fn may itself end this entry; the nested
        // run then finds nothing pending and returns.
        auto call = std::move(*pending);
        *pending = nullptr;
        call();
    };
    entry->OnComplete(run);
    entry->OnEnd(run);
}

}  // namespace Main::Fight::ZombieSkillUtil
