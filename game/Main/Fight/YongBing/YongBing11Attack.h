#pragma once
// Mercenary kind 11: rail shells that blast where they land, queued and fired one every 1.6 s from its gun;
// skill 2 fans of shells with wide blasts (stronger with skill 3, one more shell with skills 4 and 6, wider
// with skill 5).
#include <deque>

#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

// A queued shot: 1 a rail shell, 2 a fan of shells, at a snapshot.
struct YongBing11SkillInfo {
    YongBing11SkillInfo(int skillId, AttackTarget target) : SkillId(skillId), Target(std::move(target)) {}
    int SkillId;
    AttackTarget Target;
};

class YongBing11Attack : public YongBingRotateBoneAttack {
public:
    static constexpr float FireLock = 1.6f, FanAngle = 20;
    static constexpr const char* ShotSlot = "guidaopaoshou";

    std::string RotateSlot() const override { return ShotSlot; }
    void TriggerSkill2() override;
    // The lock ends: the attack animation, then idle; the next queued shot may leave.
    void OnFireReady();
    int FanCount() const;
    const std::deque<YongBing11SkillInfo>& Queue() const { return _skillQuene; }
    bool IsFireReady() const { return _isFireReady; }

protected:
    void Awake() override;
    void Start() override;
    // The controller's cooldown + 1.6 s.
    float AttackCdTime() override;
    // Faces left for a target on the left (never back), queues a rail shell at once, no animation.
    void OnAttack(const HealtherPtr& target, float cdTime) override;
    void OnAttackImpl(const AttackTarget& target) override;
    // The oldest queued shot leaves when the lock is open.
    void FixedUpdate() override;

private:
    void Fire(const YongBing11SkillInfo& entry);

    std::deque<YongBing11SkillInfo> _skillQuene;
    bool _isFireReady = true;
};

// Plays the shell's launch animation once, then runs flight; a missing animation is a logged error and
// the shell is not made.
void YongBing11Launch(YongBingSkill& shell, const char* animName, std::function<void()> flight);

// The rail shell: 16 units a second after "kaihuo1"; where it lands a blast of radius 1.2 with F1.
class YongBing11Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 16; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnMoveFinish() override;
};

// The fan shell: 16 units a second after "kaihuo2"; where it lands a blast of radius 3.6 (4.32 with
// skill 5) with P2, +30 % with skill 3.
class YongBing11Skill2 : public YongBingSkill {
public:
    float MoveSpeed() override { return 16; }

protected:
    void OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease) override;
    void OnMoveFinish() override;
};

}  // namespace Main::Fight
