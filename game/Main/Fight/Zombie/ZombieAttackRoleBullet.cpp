/*
 * Flies a zombie's bullet in a straight line and, when it touches a unit other than a house,
 * destroys it and puts its effect on that unit. Set aims at where the hero stands at the call,
 * while SetLineMove takes a given direction; both end in Fly, which sets up collision and
 * movement. SetEffect supplies the duration and modifier read at contact, so it has to be called
 * before one can happen. The shooter's config id selects the extra visuals, sound and effect name.
 */
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"

#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

ZombieAttackRoleBullet* ZombieAttackRoleBullet::SetEffect(float duration,
                                                          std::shared_ptr<EffectModifer> effectModifer) {
    _duration = duration;
    _effectModifer = std::move(effectModifer);
    return this;
}

void ZombieAttackRoleBullet::Set(const HealtherPtr& from, bool bRotate) {
    // Stays zero without a hero or when the bullet is already on top of him; the flight then lasts
    // its usual time without moving.
    eng::Vector3 direction{0, 0, 0};
    BattleState* fm = BattleState::Current();
    if (fm && fm->RoleHealtherInst)
        if (auto* hero = fm->RoleHealtherInst->Transform.Get()) {
            const eng::Vector3 d = hero->GetTransform().Position() - GetTransform().Position();
            const float length = d.Magnitude();
            if (length > 1e-5f) direction = d / length;
        }
    // Points the up axis along the flight: direction (0, 1) has angle 90 and gives rotation 0.
    if (bRotate) GetTransform().SetRotation(std::atan2(direction.Y, direction.X) * 57.29578f - 90);
    Fly(from, direction, AimedLength, AimedSpeed);
}

void ZombieAttackRoleBullet::SetLineMove(const HealtherPtr& from, const eng::Vector3& direction, float length,
                                         float speed) {
    Fly(from, direction, length, speed);
}

void ZombieAttackRoleBullet::Fly(const HealtherPtr& from, const eng::Vector3& direction, float length, float speed) {
    _from = from;
    using L = GM::GameLayers;
    GetGameObject()->SetLayer(L::BulletToPlayer);
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
        // Include and exclude masks complement each other, leaving PlayerBody as the one layer not
        // excluded.
        collider->SetIncludeLayers(eng::Layers::MaskOf(L::PlayerBody));
        collider->SetExcludeLayers(eng::Layers::AllMask & ~eng::Layers::MaskOf(L::PlayerBody));
    }
    // Length 20 at speed 5 takes 4 seconds; a speed of 0 or less gives duration 0 and avoids the
    // division.
    const float duration = speed > 0 ? length / speed : 0;
    auto tween = eng::Tweens::Move(GetGameObject(), GetTransform().Position() + direction * length, duration);
    tween->SetEase(eng::Ease::Linear);
    // A contact may destroy the bullet before the flight ends, so the callback resolves a handle.
    eng::Handle<eng::GameObject> handle(GetGameObject());
    tween->OnComplete([handle] {
        if (auto* o = handle.Get()) eng::Object::Destroy(o);
    });
}

void ZombieAttackRoleBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    if (GetGameObject()->IsDestroying()) return;
    auto* touched = other.GetGameObject()->GetComponentInParent<HealtherController>();
    if (!touched || dynamic_cast<HouseController*>(touched)) return;
    // Marked before the reactions, so a further contact stops at the first check, and the early
    // return below still uses up the bullet.
    eng::Object::Destroy(GetGameObject());
    const eng::Vector3 pos = GetTransform().Position();
    HealtherPtr from = _from.lock();
    // A shooter that is gone counts as kind 0, which skips the special cases and names the effect
    // "zs0".
    const int kind = from ? from->ConfigDataId() : 0;
    if (kind == 66) {
        FloatNumeric chance(0);
        for (const auto& combine : BattleState::CurrentJingShiCombines())
            if (combine && combine->JingShiModifier) combine->JingShiModifier->OnModifyProp(*combine, nullptr, chance);
        const float value = chance.Update();
        BattleState* battle = BattleState::Current();
        // A value of 30 cancels on a roll of 30 or less: no explosion, no hero reaction and no
        // effect. A value of 0 skips the roll.
        if (value > 0 && battle && value >= static_cast<float>(battle->Random().Range(0, 100))) return;
        if (auto* e = EffectExplosion::CreateEx(pos, "电爆炸", "")) e->Show(2);
    } else if (kind == 62) {
        if (auto tpl = eng::Templates::Load("Prefabs/Fight/ZombieSkill/62_shouji")) EffectShouJi::Create(*tpl, pos);
    } else if (kind == 26) {
        Base::Util::AudioManager::PlayAudioEffect("拳击音效");
    }
    // The voice, speech bubble and vibration are for the hero alone; other touched units still
    // receive the effect below.
    if (dynamic_cast<RoleController*>(touched)) {
        if (BattleState* fm = BattleState::Current()) {
            fm->PlayDfyAudio();
            EffectTalk::Show(touched->healther.get(), {1.2f, 1, 0}, TalkType::FenNu);
            fm->Vibrate();
        }
    }
    touched->AddEffect("zs" + std::to_string(kind), _duration, _effectModifer);
}

void ZombieAttackRoleBullet::OnDestroy() {
    // Tweens may be registered under the transform or the object, so both are cleared to keep none
    // moving a destroyed bullet.
    eng::Tweens::Kill(&GetTransform());
    eng::Tweens::Kill(GetGameObject());
}

}  // namespace Main::Fight
