#pragma once
// An ability's projectile aimed at the hero: it passes the wall, touches only "PlayerBody" and applies a
// status effect instead of damage.
#include <memory>

#include "Main/Fight/Healther.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class EffectModifer;

class ZombieAttackRoleBullet : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float AimedLength = 25, AimedSpeed = 8;

    ZombieAttackRoleBullet* SetEffect(float duration, std::shared_ptr<EffectModifer> effectModifer);
    // Aims at the hero (turned to face it when bRotate) and flies 25 units at 8 units per second.
    void Set(const HealtherPtr& from, bool bRotate);
    // To position + direction x length at speed, linear.
    void SetLineMove(const HealtherPtr& from, const eng::Vector3& direction, float length, float speed);

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void OnDestroy() override;

private:
    void Fly(const HealtherPtr& from, const eng::Vector3& direction, float length, float speed);

    std::weak_ptr<Healther> _from;
    std::shared_ptr<EffectModifer> _effectModifer;
    float _duration = 0;
};

}  // namespace Main::Fight
