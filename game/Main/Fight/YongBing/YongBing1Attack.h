#pragma once
// Mercenary kind 1: two grenades at the two nearest zombies; skill 2 a stun bomb that hops from zombie
// to zombie and bursts at its last landing.
#include <vector>

#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing1Attack : public YongBingAttack {
public:
    static constexpr const char* ThrowAnim = "tou dan shou/gongji2";
    static constexpr const char* ThrowIdleAnim = "tou dan shou/daiji 1";
    static constexpr float GrenadeSpacing = 0.1f;

    void TriggerSkill2() override;

protected:
    void Start() override;
    void OnCheckAttack() override;
    void OnVolley(const std::vector<HealtherPtr>& targets) override;
    // After delay, grenade i to snapshot i modulo their number, 0.1 s apart.
    void OnAttackKeyFrame(std::vector<AttackTarget> targets, float delay);

private:
    void ThrowGrenade(const AttackTarget& target);
};

// A grenade: swells and shrinks on a straight move to the snapshot's spot, then a blast of diameter 2.
class YongBing1Skill1 : public YongBingSkill {
protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
};

// The stun bomb: R(P1) landings (+2 with skill 4), each stunning a living target, then the blast.
class YongBing1Skill2 : public YongBingSkill {
public:
    void TanShe(const AttackTarget& target);
    void Explosion();
    int TanSheNum() const { return _tanSheNum; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;

private:
    void Land(const AttackTarget& target);
    int _tanSheNum = 0;
    eng::Vector3 _startScale{1, 1, 1};
    bool _scaleTaken = false;
};

// The swell-and-move flight of kind 1's throws: over distance / 6 x 0.5 s, then arrive.
void YongBing1Flight(YongBingSkill& skill, const eng::Vector3& scale, const AttackTarget& target,
                     std::function<void()> arrive);

}  // namespace Main::Fight
