/*
 * Delays a bomber's blast until its object is about to go. Reaching the stop line and being killed
 * are two ways in, and both set the same delay and loop the same animation. Both end in
 * OnDeadDestory, which shows the explosion and then calls Blast to damage what stands in the
 * circle. The radius and the two damage shares come from the constructor.
 */
#include "Main/Fight/ZombieSkill/Zombie4SkillHandler.h"

#include <array>
#include <vector>

#include "Main/Common/GameHelper.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Main::Fight {

namespace {

// Looped, so that the animation fills the whole delay; without a skin or that animation nothing
// changes.
void PlayLoop(HealtherController& controller, const char* name) {
    if (auto* skin = controller.Skin(); skin && skin->HasAnimation(name)) skin->SetAnimation(0, name, true);
}

}  // namespace

void Zombie4SkillHandler::OnInit(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    if (record && record->ConfigDataId() == BossKind) record->IsAddExp = false;
}

void Zombie4SkillHandler::OnPrepareAttack(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    // A record already dead has been handled by the other way in and must not be reported twice.
    if (!record || record->IsDead) return;
    // Marked by hand, since no hit killed it. From here on other bombers' blasts skip it too.
    record->IsDead = true;
    // It stands still and never strikes the wall: the blast is its attack.
    healtherController.SetStopAttack("dead", true);
    if (BattleState* fm = BattleState::Current()) fm->ZombieDead(*record, DelayDestoryTime);
    PlayLoop(healtherController, "gongji");
}

void Zombie4SkillHandler::OnDead(HealtherController& healtherController, DamageContext& damageContext) {
    // Handed back through the context, so that the destruction waits as long as on the other way
    // in.
    damageContext.DelayDestoryTime = DelayDestoryTime;
    PlayLoop(healtherController, "gongji");
}

void Zombie4SkillHandler::OnDeadDestory(HealtherController& healtherController) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const eng::Vector3 at = healtherController.GetTransform().Position();
    // Show takes the full width: a radius of 2 is shown at 4.
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, ExplosionName, ExplosionAudio))
        explosion->Show(2 * _radius);
    if (healtherController.healther && healtherController.healther->ConfigDataId() == BossKind) {
        if (eng::Camera* camera = eng::Camera::Main()) GM::GameHelper::MyShakeCamera(*camera, 0.3f, 0.7f);
        if (IFightMode* mode = fm->FightMode()) mode->ShowBossReward();
    } else {
        Main::UI::Common::CameraShake::TriggerMain();
    }
    Blast(healtherController);
}

void Zombie4SkillHandler::Blast(HealtherController& bomber) {
    using L = GM::GameLayers;
    // At most 50 colliders are taken; beyond that the rest of the circle is not hit.
    std::array<eng::Collider2D*, MaxHits> slots{};
    const eng::Vector3 p = bomber.GetTransform().Position();
    const int n = eng::Physics2D::OverlapCircle({p.X, p.Y}, _radius, slots,
                                                eng::Layers::MaskOf(L::Zombie) | eng::Layers::MaskOf(L::House));
    // Copied before any hit: a hit may set off another blast that queries meanwhile.
    std::vector<eng::Handle<HealtherController>> targets;
    for (int i = 0; i < n; ++i) {
        eng::Collider2D* collider = slots[static_cast<size_t>(i)];
        if (!collider) continue;
        auto* c = collider->GetGameObject()->GetComponent<HealtherController>();
        // The bomber may still lie in its own circle, so it is left out.
        if (c && c != &bomber) targets.emplace_back(c);
    }
    // A shared copy keeps the attacker's record alive through all the hits.
    const HealtherPtr from = bomber.healther;
    for (auto& target : targets) {
        HealtherController* c = target.Get();
        // Looked up again for each hit, because an earlier one in this loop may have killed or
        // destroyed the target.
        if (!c || !c->healther || c->healther->IsDead) continue;
        const bool isHouse = std::dynamic_pointer_cast<HouseHealther>(c->healther) != nullptr;
        // Based on the maximum, not the current health: with a share of 0.3, a target with a
        // maximum of 1000 takes 300 even when it has 400 left.
        const float damage =
            (isHouse ? _houseDamagePct : _zombieDamagePct) * static_cast<float>(c->healther->HealthMax);
        DamageContext hit(0, from, damage);
        c->Damage(hit);
    }
}

}  // namespace Main::Fight
