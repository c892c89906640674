#pragma once
// Small helpers the zombie abilities share: the unit's zombie record, the hero's re-aim, the template of a
// zombie kind.
#include <functional>
#include <memory>
#include <string>

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieInst.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Template;
}  // namespace eng

namespace Main::Fight::ZombieSkillUtil {

// The controller's record as a zombie record, or null.
inline std::shared_ptr<ZombieInst> Record(const HealtherController& controller) {
    return std::dynamic_pointer_cast<ZombieInst>(controller.healther);
}

// The hero chooses its target again (nothing without a battle or a hero).
void HeroCheckTarget();

// "Prefabs/Fight/Zombie/<id>", or null (logged) when there is no such template.
std::shared_ptr<const eng::Template> ZombieTemplate(int zombieId);
// The template at path, or null (logged as a zombie ability's missing template).
std::shared_ptr<const eng::Template> LoadTemplate(const std::string& path);

// The controller of a unit's record while its object lives, or null.
HealtherController* ControllerOf(const HealtherPtr& healther);
// The controller on a collider's object or above it, with a record, or null.
HealtherController* TouchedUnit(eng::Collider2D& other);
// Shakes the main camera (nothing without one).
void ShakeCamera(float duration, float strength);

// A zombie ability's template under "Prefabs/Fight/ZombieSkill/", made under the fight manager at a world
// position; null (logged) when the template or the manager is missing.
eng::GameObject* CreateSkillObject(const std::string& name, const eng::Vector3& worldPos);

// The circular trigger area of an aura on object: reports zombies, never bullets, the house, obstacles,
// the hero's side or skills.
eng::CircleCollider2D* AddAuraArea(eng::GameObject& object, float radius);
// The zombie controller an aura's area met, or null for anything else.
HealtherController* AuraUnit(eng::Collider2D& other);

// The hero's position (world), or null when there is no hero.
bool HeroPosition(eng::Vector3& out);

// Calls fn once, when the entry completes or stops being current (interrupted), whichever comes first.
void OnceWhenDone(const eng::TrackEntryPtr& entry, std::function<void()> fn);

}  // namespace Main::Fight::ZombieSkillUtil
