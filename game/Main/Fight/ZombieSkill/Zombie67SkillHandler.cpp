/*
 * From its first prepared attack on, the boss stops attacking at random intervals and fires a beam
 * towards where the hero stands at that moment. The beam is an object of its own: trigger events
 * keep a map of the units touching it, a timer kills those still inside, and a second timer ends
 * it with its animation. The boss's stop flag passes from OnTriggerSkill to the beam, whose Finish
 * lifts it.
 */
#include "Main/Fight/ZombieSkill/Zombie67SkillHandler.h"

#include <vector>

#include "Base/Util/MyUtil.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {

bool Alive(const HealtherController* unit) {
    return unit && unit->healther && !unit->healther->IsDead && !unit->GetGameObject()->IsDestroying();
}

}  // namespace

void Zombie67SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* zombie = dynamic_cast<ZombieController*>(&healtherController)) zombie->SetMoveTargetY(StopLineY);
}

void Zombie67SkillHandler::OnPrepareAttack(HealtherController& healtherController) {
    // Called for each prepared attack, so the key check keeps a single component and later attacks
    // do not restart its interval.
    if (healtherController.HasEffectObject(Key)) return;
    if (auto* mono = healtherController.AddEffectComponent<Zombie67SkillMono>(Key))
        mono->Set(healtherController, MinInterval, MaxInterval);
}

void Zombie67SkillHandler::OnModifyDamage(HealtherController&, DamageContext& damageContext) {
    if (damageContext.IsGroundSkill()) damageContext.IsShanBi = true;
}

void Zombie67SkillMono::OnTriggerSkill() {
    HealtherController* boss = Unit();
    if (!Alive(boss)) return;
    // Stays set until the beam finishes or, if none can be made, until the branch below. Any new
    // way out of this method must lift it too, or the boss would stay stopped.
    boss->SetStopAttack(StopFlag, true);
    if (auto* skin = boss->Skin(); skin && skin->HasAnimation(ChargeAnim)) skin->SetAnimation(0, ChargeAnim, true);
    const eng::Vector3 start = boss->GetTransform().Position() + eng::Vector3{0, BeamUp, 0};
    eng::GameObject* beam = ZombieSkillUtil::CreateSkillObject(BeamName, start);
    if (!beam) {
        // No beam this time; the boss goes on.
        boss->SetStopAttack(StopFlag, false);
        return;
    }
    eng::Vector3 hero;
    // Aimed once, at creation. With no hero to be found the beam keeps the rotation it was created
    // with.
    if (ZombieSkillUtil::HeroPosition(hero)) beam->GetTransform().SetRotation(GM::MyUtil::RotationDownPic(hero, start));
    beam->AddComponent<Zombie67SkillJiGuang>()->Set(*boss);
}

void Zombie67SkillJiGuang::Set(HealtherController& boss) {
    _healtherController = eng::Handle<HealtherController>(&boss);
}

void Zombie67SkillJiGuang::Start() {
    Invoke("CauseDamage", KillSeconds, [this] { CauseDamage(); });
    float life = 0;
    if (auto* skin = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true))
        life = skin->AnimationDuration(skin->AnimationName);
    // Finish cancels pending calls, so the animation has to outlast KillSeconds for the kill to
    // happen. Without a skeleton animation the life is 0 and the beam ends without killing.
    Invoke("Finish", life, [this] { Finish(); });
}

void Zombie67SkillJiGuang::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = ZombieSkillUtil::TouchedUnit(other);
    // Keyed by the record's id, so a unit that enters again replaces its entry and is hit just
    // once.
    if (unit) _triggerHealtherControllers[unit->healther->Id] = eng::Handle<HealtherController>(unit);
}

void Zombie67SkillJiGuang::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = ZombieSkillUtil::TouchedUnit(other);
    if (unit) _triggerHealtherControllers.erase(unit->healther->Id);
}

void Zombie67SkillJiGuang::CauseDamage() {
    HealtherController* boss = _healtherController.Get();
    // A beam whose boss is gone kills nobody and goes.
    if (!Alive(boss)) {
        Finish();
        return;
    }
    Base::Util::AudioManager::PlayAudioEffect(Sound);
    // Copied because a kill may end a touch and so erase from the map, which would break a loop
    // running over the map itself.
    std::vector<eng::Handle<HealtherController>> inside;
    for (const auto& [id, unit] : _triggerHealtherControllers) inside.push_back(unit);
    const HealtherPtr from = boss->healther;
    for (auto& handle : inside) {
        HealtherController* unit = handle.Get();
        if (!unit || !unit->healther || unit->healther->IsDead) continue;
        // The amount of 1 is not what kills; SetDirectKill on the next line is.
        DamageContext hit(0, from, 1);
        hit.SetDirectKill();
        unit->Damage(hit);
    }
}

void Zombie67SkillJiGuang::Finish() {
    // Reached from the timer and from CauseDamage; the guard makes the release and the destruction
    // happen once.
    if (_finished) return;
    _finished = true;
    CancelInvoke();
    // Asks only whether the boss still exists, so a dead one whose object remains is released as
    // well.
    if (HealtherController* boss = _healtherController.Get(); boss && !boss->GetGameObject()->IsDestroying()) {
        boss->SetStopAttack(Zombie67SkillMono::StopFlag, false);
        boss->PlayTempAnim(EndAnim);
    }
    eng::Object::Destroy(GetGameObject());
}

}  // namespace Main::Fight
