/*
 * Plays short visuals with tweens and skeleton animations on components found on the object or its
 * children. The mine-clearing, armour-break and explosion components destroy their own object when
 * done, while the shield and speed-up leave that to other code.
 */
#include "Main/Fight/Effect/EffectOverlays.h"

#include <algorithm>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

// ---- EffectDiLeiClear ----

void EffectDiLeiClear::Awake() {
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

void EffectDiLeiClear::Start() { StartCoroutine(Blink()); }

eng::Routine EffectDiLeiClear::Blink() {
    co_await eng::WaitForSeconds{0.3f};
    eng::Tweens::ShakePosition(GetGameObject(), 0.5f, 1, 10, 90, false, true);
    co_await eng::WaitForSeconds{0.5f};
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    for (int i = 0; i < 3; ++i) {
        if (skeleton) skeleton->Tint = eng::Color{1, 1, 1, 0};
        co_await eng::WaitForSeconds{0.1f};
        if (skeleton) skeleton->Tint = eng::Color{1, 1, 1, 1};
        co_await eng::WaitForSeconds{0.1f};
    }
    eng::Object::Destroy(GetGameObject());
}

// ---- EffectDun ----

void EffectDun::Start() {
    auto* fighter = GetComponentInParent<HealtherController>();
    const bool isHero = fighter && fighter->healther && fighter->healther->ConfigDataId() == 1;
    const float base = isHero ? 0.6f : 1.0f;
    // A narrow fighter shrinks the shield: a skin width of 0.405 gives 0.5, while 1.62 would give
    // 2.0 and is capped at the base of 0.6 or 1.0.
    const float s = fighter ? std::min(base, fighter->SkinWidth() / 0.81f) : base;
    GetTransform().SetLocalScale({s, s, 0});
    if (isHero)
        if (eng::SkeletonAnimation* skin = fighter->Skin())
            GetTransform().SetLocalPosition(skin->GetTransform().LocalPosition());
    // Two Yoyo loops are one way out and one way back, so a scale of 0.5 reaches 0.7 and is 0.5
    // again after 1 s.
    eng::Tweens::Scale(GetGameObject(), s + 0.2f, 0.5f)->SetLoops(2, eng::LoopType::Yoyo);
}

void EffectDun::PrepareDestory(float delay) {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) eng::Tweens::FadeTo(*sprite, 0, delay);
}

// The pulse is tied to the object and the fade to the sprite, so each needs its own Kill to keep
// it from outliving its target.
void EffectDun::OnDestroy() {
    eng::Tweens::Kill(GetGameObject());
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) eng::Tweens::Kill(sprite);
}

// ---- EffectPoDun ----

void EffectPoDun::Start() {
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    // Without the clip no completion callback would come to remove the object, so it goes at once.
    if (!skeleton || !skeleton->Valid() || !skeleton->HasAnimation("animation")) {
        eng::Object::Destroy(GetGameObject());
        return;
    }
    skeleton->TimeScale = 0.6f;
    eng::Handle<eng::GameObject> self(GetGameObject());
    skeleton->SetAnimation(0, "animation", false)->OnComplete([self](eng::TrackEntry&) {
        if (eng::GameObject* o = self.Get()) eng::Object::Destroy(o);
    });
}

// ---- EffectJiaSu ----

void EffectJiaSu::Start() {
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    if (!skeleton || !skeleton->Valid()) return;
    if (skeleton->HasAnimation("tanchu")) skeleton->SetAnimation(0, "tanchu", false);
    if (skeleton->HasAnimation("xunhuan"))
        skeleton->AddAnimation(0, "xunhuan", true, skeleton->AnimationDuration("tanchu"));
}

// ---- EffectExplosionAutoDestory ----

void EffectExplosionAutoDestory::Start() {
    if (GetComponent<eng::SpriteRenderer>()) {
        // Without an animator or a clip named Explosion the length stays 0, and the object is
        // destroyed with no added delay.
        float length = 0;
        if (auto* animator = GetComponent<eng::SpriteAnimator>())
            if (const eng::AnimationClip* clip = GM::GameUtils::FindAnimationClip(*animator, "Explosion"))
                length = clip->Length;
        eng::Object::Destroy(GetGameObject(), length);
    } else if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>()) {
        eng::Object::Destroy(GetGameObject(), skeleton->AnimationDuration(skeleton->AnimationName));
    }
}

}  // namespace Main::Fight
