#pragma once
// Pools of effect copies, one per template, kept on the battle controller: a new copy is made under one
// of the controller's children, each copy is shown when taken and hidden when given back, and copies die
// with the pool.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Pool.h"

namespace eng {
class GameObject;
}

namespace Main::Fight {

class BattleState;

using EffectPool = eng::ObjectPool<eng::Handle<eng::GameObject>>;

struct EffectPoolSpec {
    std::string Path;        // the template
    std::string ParentName;  // the controller's child new copies go under
    std::string Who;         // names the effect in the log line of a missing template
    // Runs once on each new copy: adds or finds the effect component and gives it its pool and the
    // battle's object (the pool dies with it).
    std::function<void(eng::GameObject& copy, EffectPool* pool, eng::Handle<eng::GameObject> owner)> Made;
    // Runs on each copy as it is taken, before it is shown (may be empty).
    std::function<void(eng::GameObject& copy)> Reset;
};

// A copy from slot, made with spec's pool on first use; null when the template is missing.
eng::GameObject* TakePooledEffect(BattleState& manager, std::unique_ptr<EffectPool>& slot, const EffectPoolSpec& spec);

}  // namespace Main::Fight
