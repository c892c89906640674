#pragma once
// Mercenary kind 7: bullets from its gun arm; skill 2 bombs (three with skill 3) that burst into cluster
// bullets aimed at random zombies, which paralyse (skill 4), pierce three (skill 5) and rebound once
// (skill 6).
#include <memory>

#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "Main/Fight/YongBing/YongBingSkill.h"

namespace Main::Fight {

class YongBing7Attack : public YongBingRotateBoneAttack {
public:
    static constexpr const char* BombTemplate = "7_2";
    static constexpr const char* SparkTemplate = "Prefabs/Fight/YongBingSkill/shouji7";
    void TriggerSkill2() override;

protected:
    void Start() override;
    void OnAttackImpl(const AttackTarget& target) override;
};

// The gun bullet: 18 units a second, pointing along its flight; F1 and a hit spark.
class YongBing7Skill1 : public YongBingSkill {
public:
    float MoveSpeed() override { return 18; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnCauseDamage(HealtherController& unit, DamageContext& damageContext) override;
    using YongBingSkill::OnCauseDamage;
};

// The bomb: spins on its way (6 units a second); where its flight ends, R(P1) cluster bullets at distinct
// random zombies. A bomb that meets a zombie first hits it (F1) and releases none.
class YongBing7Skill2 : public YongBingSkill {
public:
    static constexpr const char* BulletTemplate = "7_3";
    static constexpr float ClusterRange = 20;

protected:
    void Start() override;
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnMoveFinish() override;

private:
    std::shared_ptr<const eng::Template> _bulletTemplate;
};

// The cluster bullet: 12 units a second towards its zombie, hitting the first zombie it meets with P2.
class YongBing7Skill3 : public YongBingSkill {
public:
    float MoveSpeed() override { return 12; }

protected:
    void OnSetTarget(const AttackTarget& target, float range) override;
    void OnCauseDamage(HealtherController& unit) override;

private:
    bool _countsSet = false;
};

}  // namespace Main::Fight
