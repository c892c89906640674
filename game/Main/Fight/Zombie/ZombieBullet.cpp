/*
 * Moves a shot with a tween and turns its first accepted contact into one hit. Set or SetLineMove
 * stores the shooter and starts the flight; Rebound swaps that flight for an upward one and keeps
 * the stored shooter. OnTriggerEnter2D first asks the touched unit's ability handlers and the
 * battle's active combines, which can take the contact over, and only then plays effects, deals
 * damage and destroys the object. A flight that meets nothing ends in the same destruction when
 * its tween completes.
 */
#include "Main/Fight/Zombie/ZombieBullet.h"

#include "Main/Common/AudioManager.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
// The callback holds a handle instead of the raw pointer, so a shot already destroyed by a hit is
// looked up as null and left alone.
void DestroyOnComplete(const eng::TweenPtr& tween, eng::GameObject* object) {
    eng::Handle<eng::GameObject> handle(object);
    tween->OnComplete([handle] {
        if (auto* o = handle.Get()) eng::Object::Destroy(o);
    });
}
}  // namespace

void ZombieBullet::Set(const HealtherPtr& from) {
    _from = from;
    auto tween = eng::Tweens::MoveY(GetGameObject(), static_cast<float>(FightManager::ZombieMoveTargetY), 1);
    DestroyOnComplete(tween, GetGameObject());
}

void ZombieBullet::SetLineMove(const HealtherPtr& from, const eng::Vector3& direction, float length) {
    _from = from;
    const eng::Vector3 to = GetTransform().Position() + direction * length;
    // Duration is length over speed: 15 units at 5 per second take 3 s.
    auto tween = eng::Tweens::Move(GetGameObject(), to, length / 5);
    DestroyOnComplete(tween, GetGameObject());
}

void ZombieBullet::Rebound() {
    // The running flight must go first, or two tweens would write the same object's position.
    eng::Tweens::Kill(&GetTransform());
    eng::Tweens::Kill(GetGameObject());
    const float top = FightManager::RightTopPos().Y;
    const float y = GetTransform().Position().Y;
    // A quarter second per unit: from y -6 to a top of 10 is 16 units, so 4 s.
    auto tween = eng::Tweens::MoveY(GetGameObject(), top, (top - y) * 0.25f);
    tween->SetEase(eng::Ease::Linear);
    DestroyOnComplete(tween, GetGameObject());
    using L = GM::GameLayers;
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
        collider->SetIncludeLayers(eng::Layers::MaskOf(L::Zombie));
        collider->SetExcludeLayers(eng::Layers::MaskOf(L::House) | eng::Layers::MaskOf(L::Player) |
                                   eng::Layers::MaskOf(L::Skill) | eng::Layers::MaskOf(L::Bullet));
    }
}

void ZombieBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    // Another contact can arrive while destruction is pending; without this test one shot could
    // hit twice.
    if (GetGameObject()->IsDestroying()) return;
    auto* touched = other.GetGameObject()->GetComponent<HealtherController>();
    if (!touched) return;
    // A true answer ends the contact with the shot still alive and no damage dealt here, so the
    // handler decides what becomes of it.
    if (AnySkillHandler(touched->healther.get(),
                        [&](ISkillHandler& h) { return h.OnPrevDamageFromZombieBullet(*touched, *this); }))
        return;
    for (const auto& combine : BattleState::CurrentJingShiCombines())
        if (combine && combine->JingShiModifier &&
            combine->JingShiModifier->OnPrevDamageFromZombieBullet(*combine, *touched, *this))
            return;
    const eng::Vector3 pos = GetTransform().Position();
    if (_isExplosionEffect) {
        if (auto* e = EffectExplosion::CreateEx(pos, "EffectExplosion", "爆炸通用音效1")) e->Show(2);
        Main::UI::Common::CameraShake::TriggerMain();
    }
    // The shooter is held weakly and may be gone by now; kind then falls to 0 and no damage is
    // dealt, yet the shot is still destroyed.
    HealtherPtr from = _from.lock();
    const int kind = from ? from->ConfigDataId() : 0;
    if (kind == 3) {
        Base::Util::AudioManager::PlayAudioEffect("城墙被酒瓶子命中");
    } else if (kind == 48 || kind == 55) {
        if (auto tpl = eng::Templates::Load("Prefabs/Fight/ZombieSkill/48_shouji")) EffectShouJi::Create(*tpl, pos);
    } else if (kind == 67) {
        if (auto* e = EffectExplosion::CreateEx(pos + eng::Vector3{0, -1, 0}, "EffectExplosion", "爆炸通用音效1"))
            e->Show(2);
    }
    if (from) {
        DamageContext hit(0, from, from->FinalAttack());
        hit.SetFromRemote();
        touched->Damage(hit);
    }
    eng::Object::Destroy(GetGameObject());
}

void ZombieBullet::OnDestroy() {
    eng::Tweens::Kill(&GetTransform());
    eng::Tweens::Kill(GetGameObject());
}

}  // namespace Main::Fight
