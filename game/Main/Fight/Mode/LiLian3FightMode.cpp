/*
 * Runs the glove trial: a device at the bottom launches a glove at zombies that cross the screen.
 * OnInit creates the device and adds an aiming component to it; drags feed that component, whose
 * FixedUpdate turns them into a direction, and a tap or the end of a drag launches along it.
 * Generate sends the big zombies one by one, and the component follows each with small ones.
 * Deaths raise two counters, which decide the early win and the rewards. Device and component are
 * held by handles and checked at each use.
 */
#include "Main/Fight/Mode/LiLian3FightMode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLiLian.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Effect/DropOut.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/HouseEquipInst.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

std::string ZombiePath() { return "Prefabs/Fight/Zombie/" + std::to_string(LiLian3FightMode::ZombieKind); }

}  // namespace

// ---- Set-up ----

void LiLian3FightMode::OnInit(FightData*) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    if (fm->HouseHealtherInst) {
        fm->HouseHealtherInst->Health = 1;
        fm->HouseHealtherInst->Defense = 0;
    }
    if (eng::GameObject* hero = LiLianTrial::Hero())
        if (auto* controller = hero->GetComponent<RoleController>()) controller->InitWeapon(WeaponId);
    eng::GameObject* device =
        eng::Templates::Instantiate(GM::HouseEquipQuanTaoSkill::TemplatePath, &fm->GetTransform());
    auto* glove = device ? device->GetComponent<GM::HouseEquipQuanTaoSkill>() : nullptr;
    if (!glove) {
        eng::Log::Error(std::string("LiLian3FightMode: \"") + GM::HouseEquipQuanTaoSkill::TemplatePath +
                        "\" has no HouseEquipQuanTaoSkill");
        return;
    }
    device->GetTransform().SetLocalPosition({0, DeviceY, 0});
    device->GetTransform().SetLocalRotation(0);
    _quanTaoSkill = eng::Handle<GM::HouseEquipQuanTaoSkill>(glove);
    HouseEquipInst record(DeviceId, 1);
    glove->Set(record, true);
    // The aim needs FixedUpdate and coroutines, which the mode, not being a component, does not
    // have. Sitting on the device, the component also shares its lifetime.
    auto* mono = device->AddComponent<LiLian3FightModeMono>();
    mono->Set(glove);
    _mono = eng::Handle<LiLian3FightModeMono>(mono);
    if (auto* collider = device->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

void LiLian3FightMode::OnFightPanelStart(eng::Transform* fightPanel) {
    _killInfo = LiLianTrial::WaveLabel(fightPanel);
    // The 8 is written out here and in OnZombieDead, while the win is tested against BigCount, so
    // the three must stay in step.
    LiLianTrial::SetLabel(_killInfo, "0/8");
    // The callback keeps a bare this, so the mode has to outlive the tap area.
    LiLianTrial::MakeTapArea(fightPanel, [this] { Launch(); });
}

void LiLian3FightMode::OnStartDrag(Base::UI::IMoveTouch& moveTouch) {
    if (LiLian3FightModeMono* mono = _mono.Get()) mono->StartDrag(&moveTouch);
}

void LiLian3FightMode::OnEndDrag() {
    if (LiLian3FightModeMono* mono = _mono.Get()) mono->EndDrag();
    // Launches along the direction last aimed, as a tap does, so letting go of a drag is itself a
    // shot.
    Launch();
}

void LiLian3FightMode::Launch() {
    GM::HouseEquipQuanTaoSkill* glove = _quanTaoSkill.Get();
    LiLian3FightModeMono* mono = _mono.Get();
    if (!glove || !mono) return;
    const eng::Vector3 p = glove->GetTransform().Position();
    glove->Launch(Reach({p.X, p.Y}, {mono->Dir().X, mono->Dir().Y}), LaunchSpeed);
}

// Distance from the device to the screen edge it is aimed at, less a margin. The left, right and
// top edges are tried in that order and the first hit counts; the bottom is not tried, and an aim
// that meets none of the three gets the fixed length. A hit 3 across and 4 up from the origin
// gives 5 - ReachMargin.
float LiLian3FightMode::Reach(eng::Vector2 origin, eng::Vector2 dir) {
    const eng::Vector3 lb = FightManager::LeftBottomPos(), rt = FightManager::RightTopPos();
    std::optional<eng::Vector2> hit = GM::GameUtils::CalculateIntersection(origin, dir, {lb.X, lb.Y}, {lb.X, rt.Y});
    if (!hit) hit = GM::GameUtils::CalculateIntersection(origin, dir, {rt.X, lb.Y}, {rt.X, rt.Y});
    if (!hit) hit = GM::GameUtils::CalculateIntersection(origin, dir, {lb.X, rt.Y}, {rt.X, rt.Y});
    if (!hit) return LaunchWithoutHit;
    const float dx = hit->X - origin.X, dy = hit->Y - origin.Y;
    return std::sqrt(dx * dx + dy * dy) - ReachMargin;
}

// ---- Zombies ----

eng::Routine LiLian3FightMode::OnGenZombie(FightData*, int) { return Generate(this); }

eng::Routine LiLian3FightMode::Generate(LiLian3FightMode* self) {
    BattleState* fm = BattleState::Current();
    if (!fm) co_return;
    const auto& tables = Base::Util::TablesUtil::Tables();
    const cfg::CfgZombie* row = tables.TbZombie().GetOrDefault(ZombieKind);
    const cfg::CfgLiLian* trial = tables.TbLiLian().GetOrDefault(TrialId);
    // Everything the loop relies on is checked up front; if something is missing the routine ends
    // and no zombie comes.
    if (!row || !trial || !eng::Templates::Exists(ZombiePath())) {
        eng::Log::Error("LiLian3FightMode: zombie kind 5 or trial row 3 is missing");
        co_return;
    }
    auto tpl = eng::Templates::Load(ZombiePath());
    if (!tpl) co_return;
    const eng::Vector3 rt = FightManager::RightTopPos();
    const float interval = trial->WaveInterval;
    static constexpr float Speeds[] = {0.6f, 1.2f, 1.8f};
    for (int i = 0; i < BigCount; ++i) {
        auto zombie = std::make_shared<ZombieInst>(*row, 1, self);
        zombie->Health = 1;
        // The integer Range leaves out its upper bound, so the index is 0, 1 or 2 and stays inside
        // Speeds.
        const float speed = Speeds[fm->Random().Range(0, 3)];
        const float y = fm->Random().Range(-1.0f, rt.Y - 2);
        // Starts 2 left of ZombieMinX; LiLian3ZombieMoveSkill walks it to 2 right of ZombieMaxX,
        // so it crosses the whole span.
        fm->CreateZombie(zombie, {fm->ZombieMinX - 2, y, 0}, tpl.get(), true);
        if (LiLian3FightModeMono* mono = self->_mono.Get()) mono->GenSmallZombie(zombie);
        zombie->SkillHandlers.push_back(std::make_shared<LiLian3ZombieMoveSkill>(speed));
        // Also waits after the last big zombie, so the routine ends one interval after it was
        // created.
        co_await eng::WaitForSeconds{interval};
    }
}

// Tells big from small by scale, as both come from the same table row. For scales between -1 and 1
// the tolerance is 0.000001: a big zombie at 1 passes, and a small one at 0.6 is off by 0.4 and
// fails. Changing a big zombie's X scale would make its death count as a small one's.
bool LiLian3FightMode::IsBig(float x) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(x), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(1 - x) < tolerance;
}

void LiLian3FightMode::OnZombieDead(ZombieInst& zombieInst) {
    BattleState* fm = BattleState::Current();
    eng::GameObject* object = zombieInst.Transform.Get();
    const eng::Vector3 at = object ? object->GetTransform().Position() : eng::Vector3{};
    // A zombie whose object is already gone has no scale to read; it counts as small and its coins
    // drop at the zero position.
    if (object && IsBig(object->GetTransform().LocalScale().X)) {
        ++_killBigCounter;
        // Tested for equality, so the win is declared once, on the kill that reaches BigCount, and
        // not again on later ones.
        if (_killBigCounter == BigCount && fm) fm->Finish(FinishTypeEnum::Perfect, 0);
        LiLianTrial::SetLabel(_killInfo, std::to_string(_killBigCounter) + "/8");
        DropOut::TriggerZuanShi(at, 5);
    } else {
        DropOut::TriggerJinBi(at, 5);
        ++_killSmallCounter;
    }
}

void LiLian3FightMode::OnTimeCountDownFinish() {
    // Running out of time is a success, not a defeat; only the kill counters tell a good run from
    // a poor one.
    if (BattleState* fm = BattleState::Current()) fm->Finish(FinishTypeEnum::Success, 2);
}

void LiLian3FightMode::OnGenerateReward(FinishTypeEnum, RewardGenerator& generator, bool) {
    // Whatever the generator held is replaced, and neither the finish type nor the pause flag
    // matters. With 3 big and 7 small kills the reward is 5 materials, 30 ZuanShi and 70 JinBi;
    // with no kills it is 2 materials only.
    generator.MaterialInsts().clear();
    generator.MaterialInsts().emplace_back(MaterialInst::ID_HouseEquipLevelUp, _killBigCounter + 2);
    generator.SetZuanShi(_killBigCounter * 10);
    generator.SetJinBi(_killSmallCounter * 10);
}

// ---- The glove's aim ----

void LiLian3FightModeMono::Set(GM::HouseEquipQuanTaoSkill* quanTaoSkill) {
    _quanTaoSkill = eng::Handle<GM::HouseEquipQuanTaoSkill>(quanTaoSkill);
    _nowAngle = 0;
    _dir = {0, 1, 0};
}

// The aim is frozen while the glove is out or no drag is active. Only the sign of the drag counts:
// each fixed step moves the angle by AimStep, towards the negative side for a drag to the right,
// and stops at MaxAngle either way.
void LiLian3FightModeMono::FixedUpdate() {
    GM::HouseEquipQuanTaoSkill* glove = _quanTaoSkill.Get();
    if (!_moveTouch || !glove || glove->IsLaunching()) return;
    const float x = _moveTouch->MoveVector().X;
    if (x > 0)
        _nowAngle = std::max(_nowAngle - AimStep, -MaxAngle);
    else if (x < 0)
        _nowAngle = std::min(_nowAngle + AimStep, MaxAngle);
    const eng::Vector3 device = glove->GetTransform().Position();
    // Turns the world origin around the device and aims at the result. With the device at (0, -6)
    // and angle 0 the point stays at the origin and _dir is (0, 6, 0): not of unit length, but as
    // long as the device is far from the origin. The device must therefore not stand on the
    // origin, or there would be no direction.
    const eng::Vector3 p = GM::MyUtil::RotatePointAroundPivot({0, 0, 0}, device, _nowAngle);
    _dir = p - device;
    glove->Rotate(GM::MyUtil::RotationUpPic(p, device));
}

void LiLian3FightModeMono::GenSmallZombie(const std::shared_ptr<ZombieInst>& big) {
    StartCoroutine(GenSmallZombieImpl(big));
}

// The parameter is a weak pointer held by value: it survives the wait without keeping a dead
// zombie alive.
eng::Routine LiLian3FightModeMono::GenSmallZombieImpl(std::weak_ptr<ZombieInst> big) {
    BattleState* fm = BattleState::Current();
    if (!fm) co_return;
    // The integer Range gives 1 or 2 seconds, never 3.
    co_await eng::WaitForSeconds{static_cast<float>(fm->Random().Range(1, 3))};
    // The battle may have ended and the big zombie may have died during the wait, so both are
    // fetched anew before use; a big zombie killed in time brings no small ones.
    fm = BattleState::Current();
    auto zombie = big.lock();
    eng::GameObject* bigObject = zombie ? zombie->Transform.Get() : nullptr;
    if (!fm || !zombie || zombie->IsDead || !bigObject) co_return;
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(LiLian3FightMode::ZombieKind);
    if (!row) co_return;
    auto tpl = eng::Templates::Load(ZombiePath());
    if (!tpl) co_return;
    const float bigY = bigObject->GetTransform().LocalPosition().Y;
    for (int i = 0; i < 3; ++i) {
        auto small = std::make_shared<ZombieInst>(*row, 1, fm->FightMode());
        small->Health = 1;
        // Assigned from right to left, so both fields end up with twice the row's speed: 0.5
        // becomes 1 in each.
        small->InitSpeed = small->FinalSpeed = 2 * small->InitSpeed;
        const float x = fm->Random().Range(fm->ZombieMinX, fm->ZombieMaxX);
        const float y = fm->Random().Range(bigY - 1, bigY + 1);
        // The scale of 0.6 is also the mark by which IsBig knows a small zombie at its death.
        if (eng::GameObject* object = fm->CreateZombie(small, {x, y, 0}, tpl.get(), true))
            object->GetTransform().SetLocalScale({0.6f, 0.6f, 0});
    }
}

// ---- A big zombie's walk ----

bool LiLian3ZombieMoveSkill::OnFixedUpdateMove(HealtherController& controller) {
    BattleState* fm = BattleState::Current();
    const float targetX = (fm ? fm->ZombieMaxX : 4.9f) + 2;
    eng::Transform& t = controller.GetTransform();
    const eng::Vector3 p = t.LocalPosition();
    // MoveTowards does not overshoot, so the zombie stops at the target and stays there. Y is kept
    // from the current position, making the walk level; at speed 1.2 and a fixed step of 0.02 s it
    // advances 0.024.
    t.SetLocalPosition(eng::Vector3::MoveTowards(p, {targetX, p.Y, 0}, _moveSpeed * eng::Time::FixedDeltaTime()));
    return true;
}

}  // namespace Main::Fight
