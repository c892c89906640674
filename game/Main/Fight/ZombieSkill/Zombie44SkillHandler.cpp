/*
 * Turns a touching chariot into a falling shot in stages. Set prepares the trigger circle, the
 * enter callback strips the chariot of its SkillZc, and DelayThrow lifts and shrinks it before the
 * tween's completion adds the ZombieBullet. Between stages the objects are held by handles and
 * looked up again, since either may be destroyed meanwhile.
 */
#include "Main/Fight/ZombieSkill/Zombie44SkillHandler.h"

#include "Main/Common/GameLayers.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void Zombie44SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie44SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie44SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    GetGameObject()->SetLayer(GM::GameLayers::Skill);
    auto* area = GetGameObject()->GetComponent<eng::CircleCollider2D>();
    // An existing circle is reused, so calling Set again adds no second one.
    if (!area) area = GetGameObject()->AddComponent<eng::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(Radius);
    area->SetIncludeLayers(eng::Layers::MaskOf(GM::GameLayers::Skill));
}

void Zombie44SkillMono::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* catcher = _healtherController.Get();
    if (!catcher || !catcher->healther || catcher->healther->IsDead) return;
    auto* zc = other.GetGameObject()->GetComponent<SkillZc>();
    if (!zc || zc->IsDestroying()) return;
    // Only the component goes; its game object stays to be thrown. A further contact in the
    // meantime finds the SkillZc destroying or absent and is refused above, so one chariot is
    // caught once.
    eng::Object::Destroy(zc);
    eng::Handle<eng::GameObject> chariot(other.GetGameObject());
    // The battle runs the routine when there is one, so the wait does not depend on this
    // component, which may be destroyed along with the catcher.
    if (BattleState* fm = BattleState::Current())
        fm->StartCoroutine(DelayThrow(_healtherController, chariot));
    else
        StartCoroutine(DelayThrow(_healtherController, chariot));
}

eng::Routine Zombie44SkillMono::DelayThrow(eng::Handle<HealtherController> catcherHandle,
                                           eng::Handle<eng::GameObject> zcTransform) {
    co_await eng::WaitFrame{};
    eng::GameObject* chariot = zcTransform.Get();
    if (!chariot || chariot->IsDestroying()) co_return;
    HealtherController* catcher = catcherHandle.Get();
    // Death alone does not stop the throw here: a catcher that died during the wait still throws
    // as long as its object is not going. Otherwise the chariot is removed, because nothing else
    // would move it on.
    if (!catcher || !catcher->healther || catcher->GetGameObject()->IsDestroying()) {
        eng::Object::Destroy(chariot);
        co_return;
    }
    if (auto* e = EffectExplosion::CreateEx(catcher->GetTransform().Position(), "EffectExplosion", "爆炸通用音效1"))
        e->Show(2);
    Main::UI::Common::CameraShake::TriggerMain();
    // Tweens may be registered on the object or on its transform, so both are cleared; a leftover
    // one would pull against the lift.
    eng::Tweens::Kill(chariot);
    eng::Tweens::Kill(&chariot->GetTransform());
    using L = GM::GameLayers;
    auto* collider = chariot->GetComponent<eng::Collider2D>();
    if (collider) {
        // The chariot's own collider is off during the lift. Its new masks matter all the same, as
        // the reach circle copies them later.
        collider->SetEnabled(false);
        collider->SetIncludeLayers(eng::Layers::MaskOf(L::House));
        collider->SetExcludeLayers(eng::Layers::MaskOf(L::Zombie) | eng::Layers::MaskOf(L::Bullet) |
                                   eng::Layers::MaskOf(L::Obstacle) | eng::Layers::MaskOf(L::Player) |
                                   eng::Layers::MaskOf(L::Skill));
    }
    catcher->PlayTempAnim("gongji");
    // Move and scale run side by side for the same 0.4 s, so the completion of the scale also
    // marks the top of the lift: a chariot at y 1 is then at y 7.
    eng::Tweens::Move(chariot, chariot->GetTransform().Position() + eng::Vector3{0, LiftHeight, 0}, LiftSeconds);
    // Weak, so that the pending tween does not keep the catcher's record alive.
    std::weak_ptr<Healther> thrower = catcher->healther;
    eng::Handle<eng::GameObject> handle(chariot);
    eng::Tweens::Scale(chariot, eng::Vector3{ThrownScale, ThrownScale, 0}, LiftSeconds)->OnComplete([handle, thrower] {
        eng::GameObject* object = handle.Get();
        if (!object || object->IsDestroying()) return;
        // The wall's top is below the stop line the shot falls to: like the zombies' own shots, it reaches
        // HitReach below its middle, whichever way it spins.
        if (auto* c = object->GetComponent<eng::Collider2D>()) {
            auto* reach = object->AddComponent<eng::CircleCollider2D>();
            reach->SetIsTrigger(true);
            // The radius is local and shrinks with the object: 2.4 / 0.8 = 3, which at scale 0.8
            // is 2.4 world units again.
            reach->SetRadius(HitReach / ThrownScale);
            reach->SetIncludeLayers(c->IncludeLayers());
            reach->SetExcludeLayers(c->ExcludeLayers());
        }
        object->AddComponent<ZombieBullet>()->SetExplosionEffect()->Set(thrower.lock());
        // A full turn ends at the angle it began with, so FastBeyond360 is needed to make it turn
        // at all. Linear easing and a restart at that same angle let the loops join without a
        // visible jump.
        eng::Tweens::LocalRotate(object, object->GetTransform().LocalRotation() + 360.0f, SpinSeconds,
                                 eng::RotateMode::FastBeyond360)
            ->SetEase(eng::Ease::Linear)
            ->SetLoops(-1, eng::LoopType::Restart);
    });
}

}  // namespace Main::Fight
