/*
 * Plays a one-shot death animation on a pooled object. Create takes the object and places it,
 * OnEnable starts the animation on every activation, and the end of the animation leads to
 * Release, which returns the object for the next use.
 */
#include "Main/Fight/Effect/EffectDead.h"

#include "Main/Fight/FightManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

eng::GameObject* EffectDead::Create(const eng::Vector3& position, int sortingOrder) {
    BattleState* manager = BattleState::Current();
    if (!manager || !manager->PoolEffectDead) return nullptr;
    eng::GameObject* object = manager->PoolEffectDead->Get().Get();
    if (!object) return nullptr;
    if (!object->GetComponent<EffectDead>()) object->AddComponent<EffectDead>();
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale({0.3f, 0.3f, 0});
    if (sortingOrder > 0)
        if (auto* skeleton = object->GetComponentInChildren<eng::SkeletonAnimation>())
            skeleton->SetSortingOrder(sortingOrder);
    return object;
}

void EffectDead::Awake() {
    Bind("Release", [this] { Release(); });
}

void EffectDead::OnEnable() {
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    if (skeleton && skeleton->Valid() && skeleton->HasAnimation("animation")) {
        eng::Handle<EffectDead> self(this);
        // Release is not called from inside the animation callback but through Invoke, so the
        // skeleton has finished its own update before the object goes back.
        skeleton->SetAnimation(0, "animation", false)->OnComplete([self](eng::TrackEntry&) {
            if (EffectDead* d = self.Get()) d->Invoke("Release", 0);
        });
    } else {
        Invoke("Release", 0);
    }
}

void EffectDead::Release() {
    // Dropping the pending call keeps a direct Release from being followed by a second one that
    // would hit the object after it was reused.
    CancelInvoke("Release");
    BattleState* manager = BattleState::Current();
    // An inactive object counts as already returned, so a repeated call does nothing.
    if (!manager || !manager->PoolEffectDead || !GetGameObject()->ActiveSelf()) return;
    manager->PoolEffectDead->Release(eng::Handle<eng::GameObject>(GetGameObject()));
}

}  // namespace Main::Fight
