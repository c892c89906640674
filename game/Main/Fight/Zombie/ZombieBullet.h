#pragma once
// A ranged zombie's projectile: flies down to the wall (or along a line) and hits the first fighting unit
// its collider meets; a rebound sends it up against the zombies.
#include <memory>

#include "Main/Fight/Healther.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class ZombieBullet : public eng::Component, public eng::IContactHandler2D {
public:
    // Straight down to y -8 (world) in 1 s, then destroyed.
    void Set(const HealtherPtr& from);
    // To position + direction x length at 5 units per second, then destroyed.
    void SetLineMove(const HealtherPtr& from, const eng::Vector3& direction, float length);
    ZombieBullet* SetExplosionEffect() {
        _isExplosionEffect = true;
        return this;
    }
    // Back up to the field's top at 4 units per second, touching only "Zombie" from now on.
    void Rebound();

    HealtherPtr From() const { return _from.lock(); }
    bool IsExplosionEffect() const { return _isExplosionEffect; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void OnDestroy() override;

private:
    std::weak_ptr<Healther> _from;
    bool _isExplosionEffect = false;
};

}  // namespace Main::Fight
