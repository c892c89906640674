#pragma once
// Weapon 5's chicken: runs at the zombie nearest to it, following it as it moves; a run that ends at a living
// target hits it with row 100001's damage and slows it 50 % for 2 s, then runs at a random zombie. A target
// that dies mid-run is dropped for another; with no zombie it walks to a random point of the field. It is
// removed after the row's Duration; its running move dies with it.
#include <memory>

#include "Main/Fight/Healther.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class WeaponJiMono final : public eng::Component {
public:
    static constexpr int RowId = 100001;
    static constexpr const char* SlowKey = "ji";
    static constexpr int SlowPct = 50;
    static constexpr float SlowSeconds = 2;
    static constexpr const char* Sound = "鸡";
    // A run or walk never takes less (seconds), so a chicken on its target does not loop at once.
    static constexpr float MinMoveSeconds = 0.05f;
    static constexpr float MinSpeed = 0.01f;

    HealtherPtr Target() const { return _target.lock(); }
    bool IsWalking() const { return _isWalking; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunTo(const HealtherPtr& target);
    void StepRun(float t);
    void RunEnd();
    void WalkToRandomPoint();
    void Face(const eng::Vector3& to);
    void KillMove();
    float Speed() const;
    static HealtherPtr RandomZombie();

    eng::Vector3 _startPos;
    std::weak_ptr<Healther> _target;
    const cfg::CfgSkill* _skill = nullptr;
    eng::TweenPtr _moveTween;
    bool _isWalking = false;
};

}  // namespace Main::Fight
