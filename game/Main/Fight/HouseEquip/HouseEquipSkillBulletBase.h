#pragma once
// A device projectile: a straight flight of a given range at the row's speed (+30 % with weapon 14's third
// skill), ending in OnMoveFinish; it hits the first unit it touches, or only its locked target while that
// one lives, and then finishes.
#include <memory>

#include "Main/Fight/Healther.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"

namespace GM {

using Main::Fight::Healther;
using Main::Fight::HealtherPtr;

class HouseEquipSkillBulletBase : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    // Speeds that divide a distance never go below this (world units per second).
    static constexpr float MinMoveSpeed = 0.01f;

    // The row's speed through weapon 14's third skill (in a battle), units per second.
    float MoveSpeed() const;
    HouseEquipSkillBulletBase* SetLockTarget(const HealtherPtr& lockTarget);
    HealtherPtr LockTarget() const { return _lockTarget.lock(); }
    // Turns along direction (or only mirrors a leftward one) and flies direction x range.
    void SetDirection(const eng::Vector3& direction, float range, eng::Ease ease, bool bOnlyLeftRight);
    void SetLineMove(const eng::Vector3& direction, float range, eng::Ease ease, bool bOnlyLeftRight) {
        SetDirection(direction, range, ease, bOnlyLeftRight);
    }

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    // The flight ended or the projectile hit: destroys its object.
    virtual void OnMoveFinish();

    std::weak_ptr<Healther> _lockTarget;
};

}  // namespace GM
