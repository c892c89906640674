/*
 * Creates hit sparks and times their end. EffectShouJi destroys its object after SparkDuration;
 * EffectShouJi2 is taken from the battle's pool for its path, restarts its animation and schedules
 * Release whenever it is enabled, and Release gives it back. Made ties each copy to its pool and
 * to the battle object that owns the pool.
 */
#include "Main/Fight/Effect/EffectShouJi.h"

#include <algorithm>
#include <memory>

#include "Main/Fight/Effect/EffectPool.h"
#include "Main/Fight/FightManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
constexpr float DefaultSparkSeconds = 0.2f;
}

float SparkDuration(eng::GameObject& object) {
    if (auto* animator = object.GetComponentInChildren<eng::SpriteAnimator>(true); animator && !animator->Clips.empty())
        return animator->Clips.back().Length;
    if (auto* skeleton = object.GetComponentInChildren<eng::SkeletonAnimation>(true)) {
        if (skeleton->Valid() && skeleton->HasAnimation(skeleton->AnimationName))
            return skeleton->AnimationDuration(skeleton->AnimationName);
        return DefaultSparkSeconds;
    }
    return DefaultSparkSeconds;
}

EffectShouJi* EffectShouJi::Create(const eng::Template& sparkTemplate, const eng::Vector3& position) {
    BattleState* manager = BattleState::Current();
    eng::GameObject* object = sparkTemplate.Instantiate(position, 0, manager ? &manager->GetTransform() : nullptr);
    return object ? object->AddComponent<EffectShouJi>() : nullptr;
}

void EffectShouJi::Start() { eng::Object::Destroy(GetGameObject(), SparkDuration(*GetGameObject())); }

EffectShouJi2* EffectShouJi2::Create(const std::string& path, const eng::Vector3& position) {
    BattleState* manager = BattleState::Current();
    if (!manager) return nullptr;
    EffectPoolSpec spec;
    spec.Path = path;
    spec.ParentName = "EffectShoujis";
    spec.Who = "EffectShouJi2";
    spec.Made = [path](eng::GameObject& object, EffectPool* pool, eng::Handle<eng::GameObject> owner) {
        std::string name = path;
        std::replace(name.begin(), name.end(), '/', '-');
        object.SetName(name);
        auto* spark = object.GetComponent<EffectShouJi2>();
        if (!spark) spark = object.AddComponent<EffectShouJi2>();
        spark->_fromPool = pool;
        spark->_poolOwner = owner;
    };
    eng::GameObject* object = TakePooledEffect(*manager, manager->PrefabToEffectShouJiPool[path], spec);
    if (!object) return nullptr;
    object->GetTransform().SetPosition(position);
    return object->GetComponent<EffectShouJi2>();
}

void EffectShouJi2::Awake() {
    Bind("Release", [this] { Release(); });
}

void EffectShouJi2::OnEnable() {
    // A reused copy has already played its animation once, so it is set again from the start on
    // every enable.
    if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>(true))
        if (skeleton->Valid() && skeleton->HasAnimation(skeleton->AnimationName))
            skeleton->SetAnimation(0, skeleton->AnimationName, false);
    CancelInvoke("Release");
    Invoke("Release", SparkDuration(*GetGameObject()));
}

// Can be called early or twice: the pending timer is dropped, and an inactive copy, such as one
// already given back, isn't released again. The owner handle is checked before the pool is used,
// because the pool dies with the battle object and _fromPool would then dangle.
void EffectShouJi2::Release() {
    CancelInvoke("Release");
    if (_fromPool && _poolOwner.Get() && GetGameObject()->ActiveSelf())
        _fromPool->Release(eng::Handle<eng::GameObject>(GetGameObject()));
}

}  // namespace Main::Fight
