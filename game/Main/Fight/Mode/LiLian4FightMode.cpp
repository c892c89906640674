/*
 * Sets up a fogged field, a gun line that kills at one hit and a wall effect, then runs the trial
 * on them. OnInit installs all three and puts the aiming component on the hero; drags are
 * forwarded to it, turning the gun while they last and firing on release. Each shot thins the fog
 * and, after its volley, schedules the fade back. Two flags steer the end: _isZombieGenFinish goes
 * into the win check at each zombie's death, and _isCheckBulletFinish lets FixedUpdate fail the
 * fight once no bullet is in flight.
 */
#include "Main/Fight/Mode/LiLian4FightMode.h"

#include "Base/Util/MyUtil.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/MaterialInst.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

// ---- Set-up ----

eng::FogOfWar* LiLian4FightMode::Fog() {
    // Creates the component on first use, so OnInit and every later shot work on the same fog.
    // Callers must handle null, which comes back when there is no main camera.
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return nullptr;
    eng::GameObject* object = camera->GetGameObject();
    auto* fog = object->GetComponent<eng::FogOfWar>();
    return fog ? fog : object->AddComponent<eng::FogOfWar>();
}

void LiLian4FightMode::OnInit(FightData*) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    if (eng::FogOfWar* fog = Fog()) {
        fog->SetOn(true);
        fog->SetPartialFog(0);
    }
    if (eng::GameObject* hero = LiLianTrial::Hero()) {
        _roleControl = eng::Handle<LiLian4FightModeMono>(hero->AddComponent<LiLian4FightModeMono>());
        if (auto* controller = hero->GetComponent<RoleController>()) controller->InitWeapon(WeaponId);
    }
    if (fm->RoleHealtherInst) fm->RoleHealtherInst->ReloadBulletNum(Bullets);
    // The shared_ptr shares ownership with the mode but points at its SkillModifier base.
    // shared_from_this needs the mode to be held by a shared_ptr already, so OnInit must not run
    // on a stack object or from the constructor.
    fm->AddGlobalSkillModify(FightManager::WeaponLineSkillId,
                             std::shared_ptr<SkillModifier>(shared_from_this(), static_cast<SkillModifier*>(this)));
    if (HouseController* house = fm->House())
        house->AddEffect(WallEffectKey, 0, std::make_shared<LiLian4HouseEffectModifier>());
}

void LiLian4FightMode::OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) {
    damageContext.IsDirectKill = true;
}

void LiLian4FightMode::OnFightPanelStart(eng::Transform* fightPanel) {
    _waveInfo = LiLianTrial::WaveLabel(fightPanel);
    LiLianTrial::SetLabel(_waveInfo, "1/8");
}

void LiLian4FightMode::OnStartDrag(Base::UI::IMoveTouch& moveTouch) {
    if (LiLian4FightModeMono* mono = _roleControl.Get()) mono->OnStartDrag(moveTouch);
}

void LiLian4FightMode::OnEndDrag() {
    if (LiLian4FightModeMono* mono = _roleControl.Get()) mono->OnEndDrag();
}

void LiLian4FightMode::OnInterceptBullet(WeaponBullet& bullet, int) {
    // A pooled bullet keeps the unit it was given on an earlier flight.
    auto* unit = bullet.GetGameObject()->GetComponent<eng::FogOfWarUnit>();
    if (!unit) unit = bullet.GetGameObject()->AddComponent<eng::FogOfWarUnit>();
    unit->SetRadius(RevealRadius);
}

// ---- Zombies ----

void LiLian4FightMode::OnInitZombie(ZombieInst& zombieInst) {
    // Each zombie gets a handler of its own, because the handler remembers whether that one zombie
    // has sprinted. A shared handler would let only the first zombie to come near the wall speed
    // up.
    std::vector<std::shared_ptr<ISkillHandler>> handlers = zombieInst.SkillHandlers;
    handlers.push_back(std::make_shared<LiLian4ZombieSkillHandler>());
    zombieInst.SkillHandlers = std::move(handlers);
}

eng::Routine LiLian4FightMode::OnGenZombie(FightData*, int) { return Generate(this); }

eng::Routine LiLian4FightMode::Generate(LiLian4FightMode* self) {
    // self is a raw pointer used again after the wait, so the mode must outlive this routine. The
    // flag is set only when the spawning routine has ended; until then the win check is told that
    // zombies are still to come.
    co_await LiLianTrial::SpawnOneByOne(std::vector<int>(ZombieCount, ZombieKind), SpawnInterval, self->_waveInfo);
    self->_isZombieGenFinish = true;
}

void LiLian4FightMode::OnZombieDead(ZombieInst& zombieInst) {
    LiLianTrial::DropCoinsAndCheckWin(zombieInst, _isZombieGenFinish);
}

void LiLian4FightMode::OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool) {
    BattleState* fm = BattleState::Current();
    // Whatever the generator held is dropped first, so the materials come from this method alone.
    // With 6 kills SetJinBi gets 300 and 6 of ID_QiangHuaZhen are added; with no kills both are
    // left out.
    generator.MaterialInsts().clear();
    const int k = fm ? fm->KillZombieCount : 0;
    if (k > 0) {
        generator.SetJinBi(k * 50);
        generator.MaterialInsts().emplace_back(MaterialInst::ID_QiangHuaZhen, k);
    }
    // A failed fight shares out 2 pieces over the ids, any other result 4. Ids with a share of
    // zero get no entry, and without a battle the shared random source stands in for the fight's
    // own.
    const int total = type == FinishTypeEnum::Fail ? 2 : 4;
    const std::vector<int> ids = MaterialInst::YongBingSuiPianIds();
    eng::Random& random = fm ? fm->Random() : eng::Random::Shared();
    const std::vector<int> shares =
        GM::MyUtil::RandomDistributionMinGuarantee(static_cast<int>(ids.size()), 0, total, random);
    for (size_t i = 0; i < ids.size() && i < shares.size(); ++i)
        if (shares[i] > 0) generator.MaterialInsts().emplace_back(ids[i], shares[i]);
}

// ---- The zombies' sprint and the wall's effect ----

bool LiLian4ZombieSkillHandler::OnFixedUpdateMove(HealtherController& controller) {
    // The latch makes the sprint happen once per zombie, even if it stays below the threshold.
    // Both paths return false; the handler only adds an effect and does no moving itself.
    if (_isAddSpeed) return false;
    if (controller.GetTransform().Position().Y < FightManager::ZombieMoveTargetY + SprintDistance) {
        _isAddSpeed = true;
        controller.AddEffect(EffectKey, SprintSeconds, std::make_shared<EffectReduceSpeedModifier>(SprintPct));
    }
    return false;
}

void LiLian4HouseEffectModifier::OnModifyDamageEx(EffectInfo&, DamageContext& damageContext) {
    // Damage whose source is gone or is not a zombie passes through unchanged.
    std::shared_ptr<Healther> from = damageContext.From.lock();
    auto zombie = std::dynamic_pointer_cast<ZombieInst>(from);
    if (!zombie) return;
    BattleState* fm = BattleState::Current();
    // The position is read before ZombieDead is called below, since the explosion has to appear
    // where the zombie stood. A zombie without an object gets its explosion at the origin.
    eng::GameObject* object = zombie->Transform.Get();
    const eng::Vector3 at = object ? object->GetTransform().Position() : eng::Vector3{};
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, "EffectExplosion", "爆炸通用音效1"))
        explosion->Show(2);
    // The base damage comes from the wall's maximum, not its current health: a maximum of 1000
    // gives 350 for every hit, whatever the zombie's own attack was.
    if (fm && fm->HouseHealtherInst)
        damageContext.Damage.SetBase(static_cast<float>(fm->HouseHealtherInst->HealthMax) * WallShare);
    if (fm) fm->ZombieDead(*zombie, 0);
}

// ---- Aim and fire ----

void LiLian4FightModeMono::Start() {
    LiLianTrial::GunRig rig = LiLianTrial::BindGun(*GetGameObject());
    _skeletonAnimation = rig.Skin;
    _roleController = rig.Controller;
    _weaponStartRotation = rig.StartRotation;
    _indicator = rig.Indicator;
    UpdateIndicator();
}

void LiLian4FightModeMono::OnDestroy() {
    // The tween works on the camera's fog, which does not belong to the hero, so it has to be
    // stopped here and does not end with this component.
    if (_fogTween) _fogTween->Kill();
    _fogTween = nullptr;
}

void LiLian4FightModeMono::UpdateIndicator() {
    LiLianTrial::AimGun(_skeletonAnimation.Get(), _weaponStartRotation, _angle, _isRoleRotateLeft, _indicator.Get(),
                        _roleController.Get());
}

void LiLian4FightModeMono::FixedUpdate() {
    if (_moveTouch) {
        // The gun is drawn before the angle changes, so it shows the angle reached in the previous
        // step.
        UpdateIndicator();
        const float x = _moveTouch->MoveVector().X;
        // Scaling by the step's length keeps the turn rate independent of the physics rate: a 0.02
        // s step turns 0.6 degrees. Dragging left raises the angle towards 150, dragging right
        // lowers it towards 30, and a purely vertical drag leaves it alone.
        const float step = TurnSpeed * eng::Time::FixedDeltaTime();
        if (x < 0)
            _angle = std::min(_angle + step, MaxAngle);
        else if (x > 0)
            _angle = std::max(_angle - step, MinAngle);
    }
    // The fight is not failed at the moment the last bullet leaves, because that bullet may still
    // kill the last zombie. The check stands outside the drag branch as the drag is already over
    // by then.
    if (_isCheckBulletFinish && LiLianTrial::NoBulletInFlight())
        if (BattleState* fm = BattleState::Current()) fm->Finish(FinishTypeEnum::Fail, 0);
}

void LiLian4FightModeMono::OnEndDrag() {
    // The touch is let go before firing, so FixedUpdate no longer reads it and the angle stays as
    // it was at release.
    _moveTouch = nullptr;
    Shoot();
}

void LiLian4FightModeMono::Shoot() {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->RoleHealtherInst || fm->RoleHealtherInst->BulletNum < 1) return;
    StartCoroutine(ShootImpl(eng::Handle<LiLian4FightModeMono>(this)));
}

eng::Routine LiLian4FightModeMono::ShootImpl(eng::Handle<LiLian4FightModeMono> self) {
    LiLian4FightModeMono* mono = self.Get();
    RoleController* controller = mono ? mono->_roleController.Get() : nullptr;
    if (!controller) co_return;
    if (eng::FogOfWar* fog = LiLian4FightMode::Fog()) fog->SetPartialFog(ShotFog);
    // The side changes only with a shot, not during the drag. Exactly 90 degrees counts as right.
    mono->_isRoleRotateLeft = mono->_angle > 90;
    co_await LiLianTrial::ShootAtAngle(*controller, mono->_angle);
    // The hero may have been destroyed during the volley, so the handle is resolved again and the
    // old pointer is not reused.
    mono = self.Get();
    BattleState* fm = BattleState::Current();
    if (!mono || !fm) co_return;
    if (fm->RoleHealtherInst && fm->RoleHealtherInst->BulletNum <= 0) mono->_isCheckBulletFinish = true;
    mono->UpdateIndicator();
    // A new shot cancels both a running fade and a waiting one. With volleys ending at 0 s and 1
    // s, the first recovery is dropped and the fog begins to close between 3 and 3.5 s.
    if (mono->_fogTween) mono->_fogTween->Kill();
    mono->_fogTween = nullptr;
    mono->CancelInvoke("FogRecovery");
    mono->Invoke("FogRecovery", fm->Random().Range(RecoveryMin, RecoveryMax), [self] {
        if (LiLian4FightModeMono* m = self.Get()) m->FogRecovery();
    });
}

void LiLian4FightModeMono::FogRecovery() {
    eng::FogOfWar* fog = LiLian4FightMode::Fog();
    if (!fog) return;
    fog->SetPartialFog(ShotFog);
    _fogTween = fog->TweenPartialFog(0, RecoverySeconds);
}

}  // namespace Main::Fight
