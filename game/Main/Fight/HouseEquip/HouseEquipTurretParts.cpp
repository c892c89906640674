/*
 * Set-up helpers look up the parts of a turret and, when one is missing, log the error and hold
 * the device's attack under BrokenKey. Firing helpers turn a collider or a unit record into
 * something that can be aimed at, work out the direction, and launch a projectile bound to the
 * device's equipment. The functions keep no state of their own and report failure by null, false
 * or a zero vector.
 */
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"

#include <cmath>

#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Template.h"
#include "engine/tween/Ease.h"

namespace GM::TurretParts {

using Main::Fight::HealtherController;
using Main::Fight::HealtherPtr;

// Only logs and sets the stop. The caller's set-up keeps running unless it returns right after
// this call, as the snowman's does.
void Broken(HouseEquipSkillBase& device, const char* templatePath, const std::string& what) {
    eng::Log::Error(std::string("template \"") + templatePath + "\": " + what + "; the turret stays inert");
    device.SetStopAttack(BrokenKey, true);
}

eng::Transform* Find(HouseEquipSkillBase& device, const char* templatePath, const char* path) {
    eng::Transform* part = device.GetTransform().TryFind(path);
    if (!part) Broken(device, templatePath, std::string("no child \"") + path + "\"");
    return part;
}

// Gives up at the first missing path and logs nothing, so it needs no device. A count of 0 passes.
bool HasAll(const eng::Transform& root, const char* const* paths, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!root.TryFind(paths[i])) return false;
    return true;
}

HealtherController* LivingUnit(eng::Collider2D& collider) {
    eng::GameObject* object = collider.GetGameObject();
    HealtherController* unit = object ? object->GetComponent<HealtherController>() : nullptr;
    // The unit is tested before it is dereferenced, and a non-null unit implies a non-null object.
    // A unit whose record is not set yet counts as not living.
    if (!unit || unit->IsDestroying() || object->IsDestroying() || !unit->healther || unit->healther->IsDead)
        return nullptr;
    return unit;
}

bool Alive(const HealtherPtr& target) {
    if (!target || target->IsDead) return false;
    eng::GameObject* object = target->Transform.Get();
    return object && !object->IsDestroying();
}

bool TargetPosition(const HealtherPtr& target, eng::Vector3& out) {
    // Asks only for the object, not for IsDead, so a record marked dead still gives a position
    // while its object exists. On false, out keeps its old value.
    eng::GameObject* object = target ? target->Transform.Get() : nullptr;
    if (!object) return false;
    out = object->GetTransform().Position();
    return true;
}

eng::Vector3 Direction(const eng::Vector3& from, const eng::Vector3& to) {
    const eng::Vector3 d = to - from;
    const float length = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
    // Keeps the division below away from zero. Otherwise a difference of (3, 4, 0) has length 5
    // and gives (0.6, 0.8, 0).
    if (length <= 0.00001f) return {0, 0, 0};
    return d * (1.0f / length);
}

HouseEquipSkillBulletBase* Launch(HouseEquipSkillBase& device, const std::string& templatePath, const eng::Vector3& m,
                                  const eng::Vector3& d, float range, const HealtherPtr& lockTarget) {
    HouseEquipInst* equip = device.Equip();
    if (!equip) return nullptr;
    Main::Fight::BattleState* battle = Main::Fight::BattleState::Current();
    eng::GameObject* object =
        eng::Templates::Instantiate(templatePath, m, 0, battle ? &battle->GetTransform() : nullptr);
    if (!object) return nullptr;
    object->GetTransform().SetPosition(m);
    auto* bullet = object->GetComponent<HouseEquipSkillBulletBase>();
    if (!bullet) {
        // The copy is already in the scene here, so it is destroyed before returning, or it would
        // stay behind with nothing driving it.
        eng::Log::Error("template \"" + templatePath + "\": no device projectile component");
        eng::GameObject::Destroy(object);
        return nullptr;
    }
    bullet->Set(*equip, true);
    // A null lockTarget is a normal case, for instance when the target's record is freed between
    // two throws; the projectile then gets only its direction.
    if (lockTarget) bullet->SetLockTarget(lockTarget);
    bullet->SetDirection(d, range, eng::Ease::Linear, false);
    return bullet;
}

}  // namespace GM::TurretParts
