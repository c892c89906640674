/*
 * Sets both small blades to unlimited piercing in Awake and starts their endless spin in Start.
 * The thrown blade also builds its own weakened hit from the hero's damage.
 */
#include "Main/Fight/Skill/SkillXzdjRen.h"

#include <memory>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float SpinTime = 0.2f;
// Incremental loops start each turn where the last one ended (0 to 360, then 360 to 720), so the
// blade turns without a jump.
void Spin(eng::GameObject* object) {
    eng::Tweens::LocalRotate(object, object->GetTransform().LocalRotation() + 360, SpinTime,
                             eng::RotateMode::FastBeyond360)
        ->SetEase(eng::Ease::Linear)
        ->SetLoops(-1, eng::LoopType::Incremental);
}
}  // namespace

void SkillXzdjQiRen::Awake() {
    SkillBulletBase::Awake();
    _puncture = -1;
}

void SkillXzdjQiRen::Start() { Spin(GetGameObject()); }

void SkillXzdjQiRen::OnCauseDamage(HealtherController& healtherController) {
    BattleState* battle = BattleState::Current();
    auto role = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!role) return;
    DamageContext hit = role->SkillDamage(Skill());
    hit.Damage.AddModifier(ModifierType::FinalPctAdd, -70.0f);
    Damage(healtherController, hit);
}

void SkillXzdjLiRen::Awake() {
    SkillBulletBase::Awake();
    _puncture = -1;
}

void SkillXzdjLiRen::Start() {
    // Y is taken from X, so the blade becomes uniform: a template X of 0.5 gives 1 by 1 at level
    // 10.
    float x = GetTransform().LocalScale().X;
    if (ChooseInfo().SkillInst()->Level >= 10) x *= 2;
    GetTransform().SetLocalScale({x, x, 1});
    Spin(GetGameObject());
}

}  // namespace Main::Fight
