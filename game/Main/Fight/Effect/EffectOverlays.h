#pragma once
// Small visual components of battle objects: the mine-clearing blink, the shield, armour-break and
// speed-up overlays, and one-off explosion animations.
//
// Overlay templates: "Prefabs/Fight/ZombieSkill/Dun" (EffectDun, a SpriteRenderer), ".../PoDun"
// (EffectPoDun) and ".../JiaSu" (EffectJiaSu), each with a SkeletonAnimation where it plays one.
#include "engine/core/Component.h"

namespace Main::Fight {

// A mine being cleared: its collider off, a 0.5 s shake after 0.3 s, three blinks, then gone.
class EffectDiLeiClear : public eng::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    eng::Routine Blink();
};

// The shield: sized to the fighter it sits on and pulsing twice.
class EffectDun : public eng::Component {
public:
    // Fades the sprite out over delay seconds.
    void PrepareDestory(float delay);

protected:
    void Start() override;
    void OnDestroy() override;
};

// Armour break: "animation" once at 0.6 speed, then gone.
class EffectPoDun : public eng::Component {
protected:
    void Start() override;
};

// Speed-up: "tanchu" once, then "xunhuan" looping.
class EffectJiaSu : public eng::Component {
protected:
    void Start() override;
};

// Destroys its object after its sprite's "Explosion" clip, else its configured skeleton animation.
class EffectExplosionAutoDestory : public eng::Component {
protected:
    void Start() override;
};

}  // namespace Main::Fight
