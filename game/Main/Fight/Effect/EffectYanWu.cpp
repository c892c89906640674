/*
 * Implements both halves of the smoke trail around one pool that the current BattleState holds.
 * The first emitter to start builds the pool; Trigger then takes a puff, places it, starts its
 * timed release and arms the next Trigger. The release finds the pool again through
 * BattleState::Current().
 */
#include "Main/Fight/Effect/EffectYanWu.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"

namespace Main::Fight {

// The pool's get action activates the object, so a reused puff passes through here again and
// replays its animation from the start, unlooped.
void EffectYanWu::OnEnable() {
    if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>())
        if (skeleton->Valid() && skeleton->HasAnimation(skeleton->AnimationName))
            skeleton->SetAnimation(0, skeleton->AnimationName, false);
}

eng::Routine EffectYanWu::ReleaseYanWu(float duration) {
    co_await eng::WaitForSeconds{duration};
    // Looked up after the wait, since the battle may have ended in the meantime.
    BattleState* manager = BattleState::Current();
    if (manager && manager->PoolYanWu) manager->PoolYanWu->Release(eng::Handle<eng::GameObject>(GetGameObject()));
}

void EffectYanWuControl::Awake() {
    // The name must match the string given to Invoke and CancelInvoke.
    Bind("Trigger", [this] { Trigger(); });
    if (!eng::Templates::Exists(PuffTemplate))
        eng::Log::Error(std::string("EffectYanWuControl: missing template \"") + PuffTemplate + "\"");
}

void EffectYanWuControl::Start() {
    BattleState* manager = BattleState::Current();
    // Emitters that start later find the pool made and share it.
    if (!manager || manager->PoolYanWu) return;
    // Held as a handle because the pool's create function runs later; if the object is gone, the
    // puff gets no parent.
    eng::Handle<eng::GameObject> owner(manager->GetGameObject());
    manager->PoolYanWu = std::make_unique<BattleState::ObjectPool>(
        [owner] {
            eng::GameObject* m = owner.Get();
            eng::GameObject* puff =
                eng::Templates::Instantiate(PuffTemplate, m ? m->GetTransform().TryFind("YanWu") : nullptr);
            if (puff && !puff->GetComponent<EffectYanWu>()) puff->AddComponent<EffectYanWu>();
            return eng::Handle<eng::GameObject>(puff);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(true);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(false);
        });
}

void EffectYanWuControl::OnEnable() { ScheduleNext(); }

void EffectYanWuControl::OnDisable() { CancelInvoke("Trigger"); }

void EffectYanWuControl::ScheduleNext() {
    Invoke("Trigger", BattleState::CurrentRandom().Range(repeatRateMin, repeatRateMax));
}

void EffectYanWuControl::Trigger() {
    BattleState* manager = BattleState::Current();
    if (!manager || !manager->PoolYanWu) return;
    if (manager->PoolYanWu->CountActive() >= MaxPuffs) return;
    eng::GameObject* puff = manager->PoolYanWu->Get().Get();
    if (puff) {
        puff->GetTransform().SetPosition(GetTransform().Position());
        // Zero means not measured yet. The first puff's animation length is then kept for this
        // emitter's later puffs.
        if (_yanWuDuration == 0)
            if (auto* skeleton = puff->GetComponentInChildren<eng::SkeletonAnimation>())
                _yanWuDuration = skeleton->AnimationDuration(skeleton->AnimationName);
        if (auto* yanWu = puff->GetComponent<EffectYanWu>()) yanWu->DelayRelease(_yanWuDuration);
    }
    ScheduleNext();
}

void EffectYanWuControl::LoadFields(eng::TemplateFields& fields) {
    fields.Get("RepeatRateMin", repeatRateMin);
    fields.Get("RepeatRateMax", repeatRateMax);
}

}  // namespace Main::Fight
