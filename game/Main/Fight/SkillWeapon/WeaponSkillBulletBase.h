#pragma once
// Base of the weapon skills' own projectiles: flies 30 units along a direction in 30 / speed seconds
// (linear), then is removed. A fighter entering its trigger gets OnCauseDamage; an obstacle ("Obslacle")
// OnFinish, which by default removes it. Its tweens die with it.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class HealtherController;

class WeaponSkillBulletBase : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float MoveLength = 30;
    static constexpr float MinSpeed = 0.01f;  // world units per second
    static constexpr const char* ObstacleTag = "Obslacle";

    // Turns the up axis along direction and starts the move at speed (world units per second).
    void SetDirection(const eng::Vector2& direction, float speed);

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    virtual void OnFinish();
    virtual void OnCauseDamage(HealtherController& /*unit*/) {}
    void OnDestroy() override;
};

}  // namespace Main::Fight
