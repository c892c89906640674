#pragma once
// Small helpers the shell, missile, lightning and chain objects share: world positions of units, the hero,
// chance draws from the battle's generator, and the directions they fly in.
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Healther.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

namespace Main::Fight::SkillShot {

// The unit's world position, or none when its object is gone.
inline std::optional<eng::Vector3> WorldPos(const Healther& unit) {
    if (eng::GameObject* object = unit.Transform.Get()) return object->GetTransform().Position();
    return std::nullopt;
}

// The unit's controller, or null when its object is gone.
inline HealtherController* Controller(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

// The unit behind the handle while it lives, else null.
inline HealtherController* Alive(const eng::Handle<HealtherController>& unit) {
    HealtherController* c = unit.Get();
    return c && c->healther && !c->healther->IsDead ? c : nullptr;
}

// The running battle's hero record, or null.
inline std::shared_ptr<RoleInst> Hero() {
    BattleState* battle = BattleState::Current();
    return battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
}

// A whole number drawn from 0 to 99 is at most atMost (atMost 20: 21 in 100).
inline bool Chance(int atMost) { return BattleState::CurrentRandom().Range(0, 100) <= atMost; }

// The unit vector of v; the zero vector when v is shorter than 0.00001.
inline eng::Vector3 Heading(const eng::Vector3& v) {
    const float m = v.Magnitude();
    return m < 0.00001f ? eng::Vector3{} : v / m;
}

// v turned by degrees about the view axis (positive counter-clockwise).
inline eng::Vector3 Turn(const eng::Vector3& v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c, v.Z};
}

// The zombie controllers overlapping the circle (at most 50), in query order, copied before anyone is hit.
inline std::vector<eng::Handle<HealtherController>> ZombiesWithin(const eng::Vector3& center, float radius) {
    std::array<eng::Collider2D*, 50> slots{};
    const int n = eng::Physics2D::OverlapCircle(center.XY(), radius, slots, eng::Layers::GetMask({"Zombie"}));
    std::vector<eng::Handle<HealtherController>> out;
    for (int i = 0; i < n; ++i)
        if (eng::Collider2D* c = slots[static_cast<size_t>(i)])
            if (auto* unit = c->GetGameObject()->GetComponent<HealtherController>()) out.emplace_back(unit);
    return out;
}

}  // namespace Main::Fight::SkillShot
