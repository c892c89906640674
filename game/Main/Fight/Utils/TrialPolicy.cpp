/*
 * Plays a trial without a person at the screen. Step runs the routine for its trial number, which
 * reads the battle, picks a moment or a target, and sends a click or drag through the battle
 * screen or the driver. The routines share _nextInputAt, which holds back all input until a battle
 * time, and _jitter, which offsets the aim except in trial 2. Trials 3 and 4 steer over several
 * frames through SteerOrRelease. Delays and jitter come from the policy's own seeded generator, so
 * an equal seed and an equal battle give equal input.
 */
#include "Main/Fight/Utils/TrialPolicy.h"

#include <cmath>

#include "Main/Fight/FightManager.h"
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "Main/Fight/Mode/LiLian3FightMode.h"
#include "Main/Fight/Mode/LiLian4FightMode.h"
#include "Main/Fight/Mode/LiLianFightMode.h"
#include "Main/Fight/Mode/LiLianRoleAttack.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/LiLian2FightUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;

// The zombie in the field nearest the wall within reach of from, or null.
ZombieInstPtr Target(BattleState& fm, eng::Vector3 from, float reach) {
    ZombieInstPtr best;
    float bestY = 0;
    for (const ZombieInstPtr& z : fm.ZombieInsts) {
        eng::GameObject* o = z ? z->Transform.Get() : nullptr;
        if (!o || z->IsDead || !FightManager::InField(*z)) continue;
        const eng::Vector3 p = o->GetTransform().Position();
        const float dx = p.X - from.X, dy = p.Y - from.Y;
        // Squared lengths avoid a root, and the rim counts as inside. With a reach of 11 the limit
        // is 121: an offset of (6, 9) gives 117 and passes, (8, 8) gives 128 and does not.
        if (dx * dx + dy * dy > reach * reach) continue;
        const float y = p.Y;
        // The wall lies towards smaller y, so the lowest zombie wins; on a tie the earlier one in
        // the list stays.
        if (!best || y < bestY) {
            best = z;
            bestY = y;
        }
    }
    return best;
}

// Does not check the object, so pass only a zombie that Target has just returned.
eng::Vector3 PositionOf(const ZombieInst& z) { return z.Transform.Get()->GetTransform().Position(); }

eng::Vector3 HeroPosition(BattleState& fm) {
    eng::GameObject* hero = fm.RoleHealtherInst ? fm.RoleHealtherInst->Transform.Get() : nullptr;
    return hero ? hero->GetTransform().Position() : eng::Vector3{0, -10, 0};
}
}  // namespace

TrialPolicy::TrialPolicy(int trial, uint64_t seed) : _trial(trial), _random(seed ^ 0x7A11ULL) {}

float TrialPolicy::AngleTo(float fromX, float fromY, float toX, float toY) {
    return std::atan2(toY - fromY, toX - fromX) * Rad2Deg;
}

void TrialPolicy::Step(BattleDriver& driver) {
    // Steering leaves _nextInputAt alone, so an open drag is corrected every frame; a finished
    // shot is what moves the time ahead.
    if (!driver.Screen() || driver.Seconds() < _nextInputAt) return;
    switch (_trial) {
        case 1: Trial1(driver); break;
        case 2: Trial2(driver); break;
        case 3: Trial3(driver); break;
        case 4: Trial4(driver); break;
        default: break;
    }
}

void TrialPolicy::TapScreen(BattleDriver& driver) {
    if (GM::FightPanel* screen = driver.Screen()) eng::EventSystem::Click(*screen->GetGameObject());
}

// Nothing here turns the aim: the routine waits until the attack's own angle passes the target,
// then taps. From a hero at (0, -10) to a zombie at (3, -6) the angle is about 53.1 degrees; with
// a jitter of 1 the tap comes between about 51.6 and 56.6.
void TrialPolicy::Trial1(BattleDriver& driver) {
    BattleState* fm = BattleState::Current();
    auto* mode = fm ? dynamic_cast<LiLianFightMode*>(fm->FightMode()) : nullptr;
    LiLianRoleAttack* attack = mode ? mode->RoleAttack() : nullptr;
    if (!attack) return;
    const eng::Vector3 hero = HeroPosition(*fm);
    ZombieInstPtr target = Target(*fm, hero, GunReach);
    if (!target) return;
    const eng::Vector3 at = PositionOf(*target);
    const float wanted = AngleTo(hero.X, hero.Y, at.X, at.Y) + _jitter;
    if (std::fabs(attack->Angle() - wanted) > AimTolerance) return;
    TapScreen(driver);
    // Drawn only after a tap, so the wanted angle does not shake from frame to frame while
    // waiting.
    _jitter = _random.Range(-1.5f, 1.5f);
    _nextInputAt = driver.Seconds() + _random.Range(0.4f, 1.2f);
}

// Here _jitter is a flag and not an angle: 0 means the hero's turn has not been noticed yet, 1
// that the pause before the shot has been started. The first pass sets the pause, the next one
// after it clicks and clears the flag for the following turn.
void TrialPolicy::Trial2(BattleDriver& driver) {
    GM::FightPanel* screen = driver.Screen();
    auto* duel = screen ? screen->GetGameObject()->GetComponentInChildren<GM::LiLian2FightUI>() : nullptr;
    if (!duel || !duel->IsWaitingSelfShoot()) return;
    if (_jitter <= 0) {
        // First sight of the hero's turn: wait a seeded moment before the pull.
        _jitter = 1;
        _nextInputAt = driver.Seconds() + _random.Range(0.3f, 1.5f);
        return;
    }
    eng::EventSystem::Click(*duel->GetGameObject());
    _jitter = 0;
    _nextInputAt = driver.Seconds() + 0.5;
}

void TrialPolicy::SteerOrRelease(BattleDriver& driver, float error, bool largerIsLeft) {
    if (std::fabs(error) <= AimTolerance) {
        // Letting go is what shoots, so an aim that already fits still needs a press first.
        if (!driver.Dragging()) {
            driver.Drag({0, 0});  // a press that does not turn: released next frame
            return;
        }
        driver.EndDrag();
        _jitter = _random.Range(-1.5f, 1.5f);
        _nextInputAt = driver.Seconds() + _random.Range(0.3f, 0.9f);
        return;
    }
    // The aim must grow: a drag to the left turns both the glove and the gun towards larger angles.
    const bool grow = error > 0;
    // With largerIsLeft set, an error of +10 drags to -200 and an error of -10 to +200. The offset
    // has a fixed size; only its sign follows the error.
    driver.Drag({grow == largerIsLeft ? -DragOffset : DragOffset, 0});
}

void TrialPolicy::Trial3(BattleDriver& driver) {
    BattleState* fm = BattleState::Current();
    auto* mode = fm ? dynamic_cast<LiLian3FightMode*>(fm->FightMode()) : nullptr;
    LiLian3FightModeMono* mono = mode ? mode->Mono() : nullptr;
    GM::HouseEquipQuanTaoSkill* glove = mode ? mode->QuanTao() : nullptr;
    if (!mono || !glove || glove->IsLaunching()) return;
    const eng::Vector3 device = glove->GetTransform().Position();
    ZombieInstPtr target = Target(*fm, device, GloveReach);
    if (!target) return;
    const eng::Vector3 at = PositionOf(*target);
    // The glove's angle is from straight up, positive to the left.
    const float wanted = AngleTo(device.X, device.Y, at.X, at.Y) - 90 + _jitter;
    SteerOrRelease(driver, wanted - mono->NowAngle(), true);
}

void TrialPolicy::Trial4(BattleDriver& driver) {
    BattleState* fm = BattleState::Current();
    auto* mode = fm ? dynamic_cast<LiLian4FightMode*>(fm->FightMode()) : nullptr;
    LiLian4FightModeMono* mono = mode ? mode->RoleControl() : nullptr;
    if (!mono) return;
    const eng::Vector3 hero = HeroPosition(*fm);
    ZombieInstPtr target = Target(*fm, hero, GunReach);
    if (!target) {
        // Nothing in reach under the fog: now and then a blind shot up the field, while the bullets left
        // cover the zombies still to kill with some to spare.
        const int bullets = fm->RoleHealtherInst ? fm->RoleHealtherInst->BulletNum : 0;
        // With 10 zombies still to kill the limit is 14: 14 bullets hold the shot back, 15 allow
        // it.
        if (bullets <= LiLian4FightMode::ZombieCount - fm->KillZombieCount + ScoutSpare) return;
        if (driver.Seconds() < _nextScoutAt) return;
        SteerOrRelease(driver, ScoutAngle - mono->Angle(), true);
        // Every other way through SteerOrRelease ends in a Drag call, so no open drag means the
        // shot was just released. The interval therefore runs from the release, and steering is
        // not cut short by it.
        if (!driver.Dragging()) _nextScoutAt = driver.Seconds() + ScoutInterval;
        return;
    }
    const eng::Vector3 at = PositionOf(*target);
    const float wanted = AngleTo(hero.X, hero.Y, at.X, at.Y) + _jitter;
    SteerOrRelease(driver, wanted - mono->Angle(), true);
}

}  // namespace Main::Fight
