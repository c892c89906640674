/*
 * Runs a teleport as a chain of animations: OnTriggerSkill plays the vanishing, its end calls
 * Appear to move the unit, and the end of the second animation calls Fire. StopFlag is set at the
 * start and holds the unit through the whole chain, so each way out that still has a unit must
 * clear it.
 */
#include "Main/Fight/ZombieSkill/Zombie53SkillHandler.h"

#include "Base/Util/MyUtil.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/log/Log.h"

namespace Main::Fight {

namespace {
// Tested again at each link of the chain, as the unit may die while an animation plays.
bool Alive(HealtherController* unit) {
    return unit && unit->healther && !unit->healther->IsDead && !unit->GetGameObject()->IsDestroying();
}
}  // namespace

void Zombie53SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie53SkillMono>(Key)) mono->Set(healtherController, 5, 8);
}

void Zombie53SkillMono::OnTriggerSkill() {
    HealtherController* unit = Unit();
    if (!Alive(unit)) return;
    unit->SetStopMove(StopFlag, true);
    eng::TrackEntryPtr vanish = unit->PlayTempAnim(VanishAnim);
    if (!vanish) {
        // Not stuck without it: it stays where it is and walks on.
        eng::Log::Error(std::string("Zombie53SkillMono: no animation \"") + VanishAnim + "\"");
        unit->SetStopMove(StopFlag, false);
        return;
    }
    // The callback may outlive this component, so it goes through a handle.
    eng::Handle<Zombie53SkillMono> self(this);
    ZombieSkillUtil::OnceWhenDone(vanish, [self] {
        if (Zombie53SkillMono* mono = self.Get()) mono->Appear();
    });
}

void Zombie53SkillMono::Appear() {
    HealtherController* unit = Unit();
    if (!unit) return;
    // A unit that died while vanishing is neither moved nor allowed to shoot, but its stop is
    // still lifted.
    if (!Alive(unit) || IsDestroying()) {
        unit->SetStopMove(StopFlag, false);
        return;
    }
    BattleState* fm = BattleState::Current();
    eng::Random& rng = BattleState::CurrentRandom();
    // The battle's own limits apply when there is one; otherwise x lies between -4.9 and 4.9.
    const float minX = fm ? fm->ZombieMinX : -4.9f, maxX = fm ? fm->ZombieMaxX : 4.9f;
    const float x = rng.Range(minX, maxX);
    // The integer range leaves out its upper end, hence the + 1: limits of 2 and 4 would give 2, 3
    // or 4.
    const int y = rng.Range(MinY, MaxY + 1);
    unit->GetTransform().SetLocalPosition({x, static_cast<float>(y), 0});
    eng::TrackEntryPtr appear = unit->PlayTempAnim(AppearAnim);
    if (!appear) {
        eng::Log::Error(std::string("Zombie53SkillMono: no animation \"") + AppearAnim + "\"");
        // With no animation to wait for, the shot comes at once; this call also lifts the stop.
        Fire();
        return;
    }
    eng::Handle<Zombie53SkillMono> self(this);
    ZombieSkillUtil::OnceWhenDone(appear, [self] {
        if (Zombie53SkillMono* mono = self.Get()) mono->Fire();
    });
}

void Zombie53SkillMono::Fire() {
    HealtherController* unit = Unit();
    if (!unit) return;
    // Lifted before the alive test, so that a dead unit does not keep the flag.
    unit->SetStopMove(StopFlag, false);
    if (!Alive(unit) || IsDestroying()) return;
    const eng::Vector3 from = GetTransform().Position();
    HealtherPtr record = unit->healther;
    // The fan is centred straight down and not on the hero. It starts from the new place, as the
    // position is read after the move.
    GM::MyUtil::Shoot({0, -1}, ShotCount, FanDegrees, [&](const eng::Vector2& d) {
        if (eng::GameObject* shot = ZombieSkillUtil::CreateSkillObject(ShotName, from))
            shot->AddComponent<ZombieBullet>()->SetLineMove(record, {d.X, d.Y, 0}, ShotLength);
    });
}

}  // namespace Main::Fight
