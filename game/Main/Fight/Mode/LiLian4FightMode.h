#pragma once
// Trial 4: the field under fog of war; the hero aims by dragging and fires on release, 20 killing
// bullets that clear the fog around them while each shot thins the fog for a little over 2 s; 8 exploding
// zombies, one every 8 s, sprint for 4 s near the wall, and each zombie hit on the wall costs 35 % of its
// maximum and removes the zombie (counted as a kill).
#include <memory>

#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Mode/IFightMode.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace eng {
class FogOfWar;
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace Main::Fight {

class LiLian4FightModeMono;
class RoleController;

class LiLian4FightMode : public IFightMode,
                         public SkillModifier,
                         public std::enable_shared_from_this<LiLian4FightMode> {
public:
    static constexpr int ZombieCount = 8, ZombieKind = 4, Bullets = 20, WeaponId = 8;
    static constexpr float SpawnInterval = 8, RevealRadius = 1;
    static constexpr const char* WallEffectKey = "ll4";

    void OnInit(FightData* fightData) override;
    void OnFightPanelStart(eng::Transform* fightPanel) override;
    void OnZombieDead(ZombieInst& zombieInst) override;
    void OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) override;
    eng::Routine OnGenZombie(FightData* fightData, int startWaveIndex) override;
    void OnInitZombie(ZombieInst& zombieInst) override;
    void OnInterceptBullet(WeaponBullet& bullet, int bulletIndex) override;
    void OnStartDrag(Base::UI::IMoveTouch& moveTouch) override;
    void OnEndDrag() override;
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) override;

    // The main camera's fog component (added when it has none); null without a main camera.
    static eng::FogOfWar* Fog();

    LiLian4FightModeMono* RoleControl() const { return _roleControl.Get(); }
    bool ZombieGenFinish() const { return _isZombieGenFinish; }

private:
    static eng::Routine Generate(LiLian4FightMode* self);

    eng::Handle<LiLian4FightModeMono> _roleControl;
    bool _isZombieGenFinish = false;
    eng::Transform* _waveInfo = nullptr;
};

// Trial 4's aim and fire on the hero: a drag turns the gun between 30 and 150 degrees at 30 degrees per
// second, its release fires; each shot sets the fog's partial amount to 0.5 and fades it back to 0 over
// 0.5 s starting 2 to 2.5 s after the shot.
class LiLian4FightModeMono : public eng::Component {
public:
    static constexpr float MinAngle = 30, MaxAngle = 150, TurnSpeed = 30;
    static constexpr float ShotFog = 0.5f, RecoveryMin = 2, RecoveryMax = 2.5f, RecoverySeconds = 0.5f;

    void OnStartDrag(Base::UI::IMoveTouch& moveTouch) { _moveTouch = &moveTouch; }
    void OnEndDrag();
    void StartDrag(Base::UI::IMoveTouch* moveTouch) { _moveTouch = moveTouch; }
    void EndDrag() { _moveTouch = nullptr; }
    // Fires a volley when the hero has a bullet; otherwise nothing.
    void Shoot();
    void UpdateIndicator();
    void FogRecovery();

    float Angle() const { return _angle; }
    bool IsCheckBulletFinish() const { return _isCheckBulletFinish; }
    eng::GameObject* Indicator() const { return _indicator.Get(); }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static eng::Routine ShootImpl(eng::Handle<LiLian4FightModeMono> self);

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    eng::Handle<RoleController> _roleController;
    Base::UI::IMoveTouch* _moveTouch = nullptr;
    float _angle = MinAngle;
    bool _isRoleRotateLeft = false;
    float _weaponStartRotation = 0;
    eng::Handle<eng::GameObject> _indicator;
    bool _isCheckBulletFinish = false;
    eng::TweenPtr _fogTween;
};

// One 4 s sprint (+150 % speed) once the zombie comes within 4 units of its attack line.
class LiLian4ZombieSkillHandler : public ISkillHandler {
public:
    static constexpr float SprintDistance = 4, SprintSeconds = 4;
    static constexpr int SprintPct = -150;
    static constexpr const char* EffectKey = "lljs";

    bool OnFixedUpdateMove(HealtherController& controller) override;
    bool IsAddSpeed() const { return _isAddSpeed; }

private:
    bool _isAddSpeed = false;
};

// The wall's effect "ll4": a zombie's hit shows an explosion at the zombie, costs 35 % of the wall's
// maximum health and removes the zombie as a kill.
class LiLian4HouseEffectModifier : public EffectModifer {
public:
    static constexpr float WallShare = 0.35f;
    void OnModifyDamageEx(EffectInfo& effectInfo, DamageContext& damageContext) override;
};

}  // namespace Main::Fight
