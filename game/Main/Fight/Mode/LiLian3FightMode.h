#pragma once
// Trial 3: the house's boxing glove, aimed by dragging and fired by a tap or a drag's end, against 8 big
// zombies that cross the field sideways; each big one still alive 1 or 2 s after its spawn calls 3 small,
// fast ones that walk to the wall; the wall falls at the first hit; 30 s on the clock.
#include <memory>

#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "Main/Fight/Mode/IFightMode.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class LiLian3FightModeMono;

class LiLian3FightMode : public IFightMode {
public:
    static constexpr int BigCount = 8, ZombieKind = 5, DeviceId = 9, TrialId = 3, WeaponId = 8;
    static constexpr float DeviceY = -7.2f, LaunchSpeed = 25, LaunchWithoutHit = 15, ReachMargin = 1;
    static constexpr int CountDownSeconds = 30;

    void OnInit(FightData* fightData) override;
    void OnFightPanelStart(eng::Transform* fightPanel) override;
    void OnZombieDead(ZombieInst& zombieInst) override;
    void OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) override;
    eng::Routine OnGenZombie(FightData* fightData, int startWaveIndex) override;
    void OnStartDrag(Base::UI::IMoveTouch& moveTouch) override;
    void OnEndDrag() override;
    bool UseTiming() override { return false; }
    bool IsShowSkill() override { return false; }
    int TimeCountDownSecond() override { return CountDownSeconds; }
    void OnTimeCountDownFinish() override;

    // Punches the glove along the aim to the field's border (less 1), or 15 without a border hit.
    void Launch();
    // The punch's length from origin along dir: the ray meets the left, else the right, else the top
    // border; less 1; 15 when it meets none.
    static float Reach(eng::Vector2 origin, eng::Vector2 dir);
    // A zombie whose scale x is 1 (within float tolerance) is big.
    static bool IsBig(float scaleX);

    GM::HouseEquipQuanTaoSkill* QuanTao() const { return _quanTaoSkill.Get(); }
    LiLian3FightModeMono* Mono() const { return _mono.Get(); }
    int KillBigCounter() const { return _killBigCounter; }
    int KillSmallCounter() const { return _killSmallCounter; }

private:
    static eng::Routine Generate(LiLian3FightMode* self);

    eng::Handle<GM::HouseEquipQuanTaoSkill> _quanTaoSkill;
    eng::Handle<LiLian3FightModeMono> _mono;
    int _killBigCounter = 0;
    int _killSmallCounter = 0;
    eng::Transform* _killInfo = nullptr;
};

// The glove's aim: 2 degrees a physics step while a drag points sideways, within +-90 from straight up
// (positive to the left), turning the glove to face the aimed point.
class LiLian3FightModeMono : public eng::Component {
public:
    static constexpr float AimStep = 2, MaxAngle = 90;

    void Set(GM::HouseEquipQuanTaoSkill* quanTaoSkill);
    void StartDrag(Base::UI::IMoveTouch* moveTouch) { _moveTouch = moveTouch; }
    void EndDrag() { _moveTouch = nullptr; }
    // Three small zombies near big 1 or 2 s from now, unless big is dead by then.
    void GenSmallZombie(const std::shared_ptr<ZombieInst>& big);
    static eng::Routine GenSmallZombieImpl(std::weak_ptr<ZombieInst> big);

    float NowAngle() const { return _nowAngle; }
    eng::Vector3 Dir() const { return _dir; }

protected:
    void FixedUpdate() override;

private:
    eng::Handle<GM::HouseEquipQuanTaoSkill> _quanTaoSkill;
    Base::UI::IMoveTouch* _moveTouch = nullptr;
    float _nowAngle = 0;
    eng::Vector3 _dir{0, 1, 0};
};

// A big zombie's walk: straight to the right at its drawn speed, stopping outside the field.
class LiLian3ZombieMoveSkill : public ISkillHandler {
public:
    explicit LiLian3ZombieMoveSkill(float moveSpeed) : _moveSpeed(moveSpeed) {}
    bool OnFixedUpdateMove(HealtherController& controller) override;
    float MoveSpeed() const { return _moveSpeed; }

private:
    float _moveSpeed;
};

}  // namespace Main::Fight
