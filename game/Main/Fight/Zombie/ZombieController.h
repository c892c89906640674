#pragma once
// The fighting-unit controller on a zombie's object: walks down to its stop line, attacks the wall in a
// fixed cycle (melee directly, ranged kinds with a ZombieBullet), keeps the elite and boss bars, shows talk
// bubbles on critical hits and reports its death to the battle controller.
//
// Children it binds: those of HealtherController, and for elites and bosses "Health/Bg",
// "Health/Bg/Value" (single strip, optional), "Health/Bg/Value1".."Value10" and "Health/Bg/Num".
#include <memory>
#include <string>

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieInst.h"

namespace eng {
class Template;
}

namespace Main::Fight {

class EffectTalk;

enum class ZombieState : int { Move = 0, Attack = 1 };

class ZombieController : public HealtherController {
public:
    static constexpr float DefaultMoveTargetY = -8;
    static constexpr const char* BarChild = "Health/Bg";
    static constexpr BoundChild BarChildren[] = {{"Health/Bg", false}, {"Health/Bg/Num", false}};

    std::shared_ptr<ZombieInst> ZombieRecord() const { return std::dynamic_pointer_cast<ZombieInst>(healther); }
    void SetRecord(const std::shared_ptr<ZombieInst>& record) { healther = record; }
    // A ranged kind's projectile "Prefabs/Fight/ZombieSkill/<id>" and muzzle "..._fire"; either may be absent.
    void LoadRemoteAttackPrefab(int dataId);
    // The record's own kind.
    void LoadRemoteAttackPrefab();
    // The y the zombie walks down to.
    void SetMoveTargetY(float y) { _moveTargetY = y; }
    float MoveTargetY() const { return _moveTargetY; }
    // After the record is set and placed, before the mode's OnInitZombie.
    virtual void OnInit();

    // Starts an attack when ready and not stopped from attacking.
    void CheckAttack();
    // One attack at once: a projectile for a ranged kind with a template, else a hit on the wall.
    void AttackImpl();
    void Attack() { AttackImpl(); }
    void OnAttack();
    void OnAttackReady() { _isAttackReady = true; }
    void PenXueStopMove() { SetStopMove("dead", true); }
    // Shows newHealth on an elite's or boss's bar.
    void UpdateBar(int newHealth);
    // Where the talk bubble sits (world).
    eng::Vector3 TalkPos() const;

    ZombieState State() const { return _state; }
    bool IsAttackReady() const { return _isAttackReady; }
    float AttackKeyTime() const { return _attackKeyTime; }
    bool IsOneHealth() const { return _isOneHealth; }
    EffectTalk* FollowUI() const { return _followUI.Get(); }
    // Spawn offset of a ranged kind's projectile, facing right.
    static eng::Vector2 RemoteOffset(int dataId);
    // Death-puff scale of a common zombie kind.
    static float DeadEffectScale(int dataId);

    std::string attackAnim = "gongji";

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnDead(DamageContext& damageContext) override;
    void OnDamage(DamageContext& damageContext) override;
    void OnHealthChange(int oldHealth, int newHealth, int add) override;

private:
    // The cooldown between a hit and the next readiness (the effect-modified value).
    float CoolDown();

    bool _isAttackReady = false;
    std::string _backMoveAnim;
    float _moveTargetY = DefaultMoveTargetY;
    std::shared_ptr<const eng::Template> _remoteAttackPrefab;
    std::shared_ptr<const eng::Template> _remoteAttackFireEffect;
    ZombieState _state = ZombieState::Move;
    float _attackKeyTime = 0;
    bool _isDestoryPlayDeadEffect = false;
    bool _isOneHealth = false;
    eng::Handle<EffectTalk> _followUI;
};

}  // namespace Main::Fight
