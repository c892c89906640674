#ifdef HOLDOUT_DEV_BUILD
#include "Test/DevComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace GM {

void TestSkill::Update() {
    if (!eng::Input::GetKeyDown(eng::Key::A)) return;
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    eng::Transform* jian = GetTransform().TryFind("Jian");
    if (!skeleton) return;
    const float length = skeleton->AnimationDuration("animation");
    if (jian) {
        eng::GameObject* object = jian->GetGameObject();
        eng::Tweens::LocalMoveY(object, jian->LocalPosition().Y - 0.2f, length / 2)->SetLoops(2, eng::LoopType::Yoyo);
    }
    skeleton->SetAnimation(0, "animation", false);
}

void RegisterDevComponents() { eng::ComponentRegistry::Register<TestSkill>("TestSkill"); }

}  // namespace GM
#endif
