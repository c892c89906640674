#pragma once
// Weapon 7: with skill 1 the drone carries a gun (WeaponTianXingZheSkillMono) that shoots a random zombie
// every 1 s (0.7 s with skill 2), checking again every 0.5 s while there is none. Its bullet
// (WeaponTianXingZheSkillBullet) is an energy hit at the weapon's damage rate, doubled with skill 3 while
// both lasers (5000 and 15000) are learned.
#include <string>

#include "Main/Fight/Skill/SkillBulletBase.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class WeaponTianXingZheSkill final : public WeaponSkill {
public:
    void OnInitFight(HealtherController& hero) override;
};

// The drone's gun.
class WeaponTianXingZheSkillMono final : public eng::Component {
public:
    static constexpr const char* FireTemplate = "Prefabs/Fight/SkillWeapon/TianXingZhe_fire";
    static constexpr const char* BulletTemplate = "Prefabs/Fight/SkillWeapon/TianXingZhe";
    static constexpr const char* Sound = "weapon4";
    static constexpr float AttackSeconds = 1;
    static constexpr float AttackSecondsSkill2 = 0.7f;
    static constexpr float RetrySeconds = 0.5f;  // without a zombie
    static constexpr float BulletRise = 1.5f;    // above the drone
    static constexpr float FireRise = 0.5f;

    void CheckAttack();
    void Attack(const ZombieInstPtr& zombie);
    void OnAttackReady();
    void HideFireEffect();

    bool IsAttackReady() const { return _isAttackReady; }
    float AttackSpeed() const { return _attackSpeed; }
    float FireEffectDuration() const { return _fireEffectDuration; }
    eng::GameObject* FireEffect() const { return _fireEffect.Get(); }

protected:
    void Start() override;

private:
    bool _isAttackReady = true;
    float _attackSpeed = AttackSeconds;
    eng::Handle<eng::GameObject> _fireEffect;
    float _fireEffectDuration = 0;
};

class WeaponTianXingZheSkillBullet final : public SkillBulletBase {
public:
    static constexpr int RowId = 100002;
    static constexpr float Speed = 28;
    static constexpr int Pierce = 1;
    static constexpr const char* SparkTemplate = "Prefabs/Fight/SkillWeapon/TianXingZhe_shouji";
    static constexpr float BothLasersPct = 100;

    int SkillId() const override { return RowId; }
    float MoveSpeed() override { return Speed; }
    void OnCauseDamage(HealtherController& unit) override;

protected:
    void Awake() override;
};

}  // namespace Main::Fight
