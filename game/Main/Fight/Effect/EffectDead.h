#pragma once
// Death puffs, pooled by the battle manager: each plays "animation" once when enabled and then goes back
// to the pool (at the end of the frame when it has no such animation).
//
// Template "Prefabs/Fight/EffectDead": an EffectDead and a SkeletonAnimation.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace Main::Fight {

class EffectDead : public eng::Component {
public:
    // A puff at the position, scale 0.3 (sortingOrder above 0 is applied); null without a battle.
    static eng::GameObject* Create(const eng::Vector3& position, int sortingOrder);
    void Release();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Main::Fight
