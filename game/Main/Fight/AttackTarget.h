#pragma once
// A target and where its transform was when the record was made.
#include <memory>

#include "Main/Fight/Healther.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class AttackTarget {
public:
    explicit AttackTarget(const std::shared_ptr<Main::Fight::Healther>& healther) : Healther(healther) {
        if (healther)
            if (auto* go = healther->Transform.Get()) Position = go->GetTransform().Position();
    }
    std::weak_ptr<Main::Fight::Healther> Healther;
    eng::Vector3 Position{};  // world position when built
};

}  // namespace Main::Fight
