#pragma once
// What the turrets 8 to 15 share: finding the parts their templates must carry (a missing one is a template
// error naming the template and the path, and keeps the turret inert), the living unit a collider belongs
// to, aiming, and launching a device projectile.
#include <memory>
#include <string>

#include "Main/Fight/Healther.h"
#include "engine/core/Vector.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

namespace Main::Fight {
class HealtherController;
}

namespace GM {

class HouseEquipSkillBase;
class HouseEquipSkillBulletBase;

namespace TurretParts {

// The stop key a turret whose template is broken keeps for good.
inline constexpr const char* BrokenKey = "template";

// The child at path under device's object, or null after logging the template error and stopping device.
eng::Transform* Find(HouseEquipSkillBase& device, const char* templatePath, const char* path);
// Logs "template PATH: WHAT" and stops device for good.
void Broken(HouseEquipSkillBase& device, const char* templatePath, const std::string& what);
// True when every path is under root (a template check).
bool HasAll(const eng::Transform& root, const char* const* paths, size_t count);

// The unit behind a collider when it is alive and on the field, else null.
Main::Fight::HealtherController* LivingUnit(eng::Collider2D& collider);
// The world position of a living record's object, or nothing.
bool TargetPosition(const Main::Fight::HealtherPtr& target, eng::Vector3& out);
bool Alive(const Main::Fight::HealtherPtr& target);
// (A - M) / |A - M|, or zero when the two are within 0.00001.
eng::Vector3 Direction(const eng::Vector3& from, const eng::Vector3& to);

// A copy of the projectile template at M under the battle, bound (battle mode on) to the device's
// equipment, locked on lockTarget when given, flying along D for range units; null (logged) when the
// template has no projectile component.
HouseEquipSkillBulletBase* Launch(HouseEquipSkillBase& device, const std::string& templatePath, const eng::Vector3& m,
                                  const eng::Vector3& d, float range, const Main::Fight::HealtherPtr& lockTarget);

}  // namespace TurretParts
}  // namespace GM
