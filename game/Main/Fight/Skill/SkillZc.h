#pragma once
// The war chariot (skill 4000): drives up from below the house through the whole field, never stopping at
// a zombie. The first contact with a zombie rams it (heavy hit, knock-back, slow, and the picked stun, mark
// and bleeding; flying kinds take the hit and the knock-back only); zombies that stay in contact are hit
// again at the row's interval, and the chariot slows to 90 % while it pushes through them. It leaves
// fading wheel tracks and, with 4010, throws gear discs straight ahead.
//
// Templates: "Prefabs/Fight/Skill/SkillZc" (skeleton with animations "2" and "3", trigger collider),
// "Prefabs/Fight/Skill/SkillZc_chilun" (a disc), "Prefabs/Fight/Skill/SkillZc_hj" (a wheel-track sprite).
#include <set>
#include <string>
#include <vector>

#include "Main/Fight/Skill/SkillBulletBase.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillZc : public SkillBulletBase {
public:
    static constexpr int Id = 4000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillZc";
    static constexpr const char* ChiLunTemplatePath = "Prefabs/Fight/Skill/SkillZc_chilun";
    static constexpr const char* HjTemplatePath = "Prefabs/Fight/Skill/SkillZc_hj";
    static constexpr float StartY = -10;
    // Launch x stays this far inside the field's edges.
    static constexpr float EdgeInset = 1.5f;
    // The line the chariot's middle passes before it ends: half of it is then past the field's top.
    static constexpr float TopY = 11.7f;
    static constexpr float HjDistance = 0.2f;  // travel between two wheel-track marks
    static constexpr float HjFadeTime = 4;
    static constexpr float ContactSpeedFactor = 0.9f;

    // A chariot from the template under the fight manager at a local position; null (logged) when the
    // template is missing or carries no SkillZc.
    static SkillZc* Create(const eng::Vector3& localPos);
    // The x range of launch points.
    static float MinLaunchX();
    static float MaxLaunchX();

    int SkillId() const override { return Id; }
    void OnCauseDamage(HealtherController& healtherController) override;
    void OnContinueDamageHealtherNotEmpty() override;
    void OnContinueDamageHealtherEmpty() override;

    // One disc thrown from the chariot's local position plus offset.
    void LaunchChiLun(const eng::Vector3& offset);

    eng::Vector3 MoveTarget() const { return _moveTarget; }
    float CurrentMoveSpeed() const { return _moveSpeed; }
    bool IsFirstTarget() const { return _isFirstTarget; }
    const std::set<std::string>& DefeatedHealtherIds() const { return _defeatedHealtherIds; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerCauseDamage(HealtherController& healtherController) override;

private:
    // The speed the chariot drives at without contact (floored: the track interval divides by it).
    float FullSpeed();
    int PermanentLevel() const;
    void HengJi();
    eng::Routine LaunchChiLunLoop();

    float _hjHeight = HjDistance;
    bool _isFirstTarget = true;
    eng::Vector3 _moveTarget;
    float _moveSpeed = 0;
    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    std::set<std::string> _defeatedHealtherIds;
};

// A gear disc (row 4010): spins, flies straight up and hits each zombie it touches once.
class SkillZcChiLun : public SkillBulletBase {
public:
    static constexpr int Id = 4010;
    static constexpr float SpinTime = 0.5f;  // seconds per full turn

    int SkillId() const override { return Id; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Start() override;
};

// A wheel-track mark; its fade stops when it is destroyed.
class SkillZcHj : public eng::Component {
protected:
    void OnDestroy() override;
};

}  // namespace Main::Fight
