#pragma once
// The whirlwind (row 9000): dashes from the stop line and hits every zombie it passes (blinding, fire, ice
// or electricity with sub-skills), splits when it meets a hurricane (9015, above level 30), then stays a
// moment (0.6 s; with 9008 a longer stay with a pull and small whirlwinds) and vanishes, exploding with
// 9014. Its end runs once: a whirlwind whose pierces run out flies on, still hitting what it meets, until
// the stay that began then is over.
//
// Templates "Prefabs/Fight/Skill/SkillXf" (a SkillXf, a trigger collider that ignores "Skill" and a
// SpriteAnimator with the triggers "Huo", "Bing", "Dian") and "Prefabs/Fight/Skill/SkillXfSmall".
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Skill/SkillBulletBase.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillXf : public SkillBulletBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillXf";
    static constexpr const char* SmallTemplatePath = "Prefabs/Fight/Skill/SkillXfSmall";
    static constexpr float StayTime = 0.6f;
    static constexpr float XiYinInterval = 1.0f;
    static constexpr float MinSmallInterval = 0.1f;  // crystal intervals never spin
    static constexpr int JingShiSmallXf = 190;
    static constexpr float FanAngle = 15;

    int SkillId() const override { return 9000; }
    void OnCauseDamage(HealtherController& healtherController) override;

    // Marks a copy made by a split (it never widens its collider); returns this.
    SkillXf* SetFromSplit() {
        _isSplit = true;
        return this;
    }
    bool IsSplit() const { return _isSplit; }
    bool IsMoveFinished() const { return _isMoveFinished; }
    // Every interval seconds a small whirlwind with that pierce count towards a random zombie.
    eng::Routine TriggerSmallXf(float interval, int puncture);
    // The end of the stay: the 9014 explosion, then destroyed.
    void StayFinish();
    // Pulls every zombie it ever touched (not elites or bosses) 0.5 towards it over 0.5 s.
    void XiYin();

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // The whirlwinds of one launch from start towards target: count of them, 15 degrees apart.
    static void Launch(const eng::Vector3& start, const eng::Vector3& target, int count);

    // The element that counts (fire over ice over electricity): its animator trigger, or null.
    static const char* ElementTrigger(const SkillChooseInfo& info);
    // The 9014 explosion's visual for that element.
    static const char* ExplosionVisual(const SkillChooseInfo& info);
    // The 9002 blind chance (a draw from 0 to 99 at most this blinds).
    int BlindChance() const;
    // Copies made on meeting a hurricane.
    int SplitCount() const;
    // Crystal 190: the smallest interval of the battle's groups (the first among equals) and its pierce
    // count; interval 0 when there is none.
    struct SmallXfSetting {
        float Interval = 0;
        int Puncture = 0;
    };
    static SmallXfSetting SmallXfCrystal(const JingShiCombineList& groups);

protected:
    void Awake() override;
    void Start() override;
    void OnMoveFinish() override;

private:
    void Split();

    bool _isUnlockLevel6 = false;
    bool _isSplit = false;
    bool _isMoveFinished = false;
};

// A small whirlwind of crystal 190: the plain hit of row 9000.
class SkillXfSmall : public SkillBulletBase {
public:
    int SkillId() const override { return 9000; }
};

}  // namespace Main::Fight
