/*
 * Keeps the boss's ordinary attack switched off and drives two repeating timers that fire shots in
 * its place. One timer launches a fan at once, the other starts a coroutine that spreads its shots
 * over time. Both reach the boss through a handle that is checked again at each use, so a boss
 * that dies or is being destroyed stops firing without the timers being cancelled.
 */
#include "Main/Fight/ZombieSkill/Zombie69SkillHandler.h"

#include <cmath>
#include <memory>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

void Zombie69SkillHandler::OnInit(HealtherController& healtherController) {
    healtherController.SetStopAttack(StopFlag, true);
    if (auto* zombie = dynamic_cast<ZombieController*>(&healtherController)) zombie->SetMoveTargetY(StopLineY);
    if (auto* mono = healtherController.AddEffectComponent<Zombie69SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie69SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Each first shot comes one full period after Set, so the fan fires at 5, 10, 15 s and the
    // salvo at 7, 14, 21 s.
    InvokeRepeating("Trigger1", Trigger1Period, Trigger1Period, [this] { Trigger1(); });
    InvokeRepeating("Trigger2", Trigger2Period, Trigger2Period, [this] { Trigger2(); });
}

// Null covers a boss that is gone, has no record, is dead or is being destroyed; callers simply
// give up on null.
HealtherController* Zombie69SkillMono::Boss() const {
    HealtherController* boss = _healtherController.Get();
    if (!boss || !boss->healther || boss->healther->IsDead || boss->GetGameObject()->IsDestroying()) return nullptr;
    return boss;
}

void Zombie69SkillMono::Trigger1() {
    HealtherController* boss = Boss();
    if (!boss) return;
    boss->PlayAttackAnim(AttackAnim, 0);
    const eng::Vector3 from = boss->GetTransform().Position() + eng::Vector3{0, ShotUp, 0};
    const HealtherPtr record = boss->healther;
    GM::MyUtil::Shoot({0, -1}, FanCount, FanDegrees, [&](const eng::Vector2& d) {
        eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, from);
        if (!shot) return;
        // Turns the direction into degrees, less 90 because the unrotated picture points up.
        // Straight down is atan2(-1, 0) = -90, giving -180, a half turn.
        shot->GetTransform().SetRotation(std::atan2(d.Y, d.X) * 57.29578f - 90);
        shot->AddComponent<ZombieAttackRoleBullet>()
            ->SetEffect(StunSeconds, std::make_shared<EffectVertigoModifier>())
            ->SetLineMove(record, {d.X, d.Y, 0}, ShotLength, ShotSpeed);
    });
}

void Zombie69SkillMono::Trigger2() {
    HealtherController* boss = Boss();
    if (!boss) return;
    boss->PlayAttackAnim(AttackAnim, 0);
    StartCoroutine(Trigger2Impl());
}

float Zombie69SkillMono::HouseTop() {
    BattleState* fm = BattleState::Current();
    HouseController* house = fm ? fm->House() : nullptr;
    // The house's own box, not a mounted device's.
    auto* box = house ? house->GetGameObject()->GetComponent<eng::BoxCollider2D>() : nullptr;
    return box ? box->GetBounds().Max().Y : static_cast<float>(FightManager::ZombieMoveTargetY);
}

eng::Routine Zombie69SkillMono::Trigger2Impl() {
    for (int i = 0; i < SalvoCount; ++i) {
        // No wait before the first shot, so ten shots have nine gaps and take about 0.9 s, well
        // inside the 7 s period.
        if (i > 0) co_await eng::WaitForSeconds{SalvoGap};
        // Looked up anew after each wait, since the boss may have died during the gap; the rest of
        // the salvo is then dropped.
        HealtherController* boss = Boss();
        if (!boss) co_return;
        // Each shot rolls its own x across the field and reads the house's top again.
        const eng::Vector3 target{
            BattleState::CurrentRandom().Range(FightManager::LeftBottomPos().X, FightManager::RightTopPos().X),
            HouseTop(), 0};
        const eng::Vector3 from = boss->GetTransform().Position() + eng::Vector3{0, ShotUp, 0};
        eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, from);
        if (!shot) continue;
        shot->GetTransform().SetRotation(GM::MyUtil::RotationDownPic(target, from));
        eng::Vector3 d = target - from;
        const float length = d.Magnitude();
        // Dividing by a length near zero would give a useless direction, so a target on top of the
        // muzzle falls back to straight down.
        d = length > 1e-5f ? d / length : eng::Vector3{0, -1, 0};
        shot->AddComponent<ZombieBullet>()->SetLineMove(boss->healther, d, ShotLength);
    }
}

}  // namespace Main::Fight
