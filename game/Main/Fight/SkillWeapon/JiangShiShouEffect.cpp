/*
 * Puts a head visual and a repeating damage component on a zombie when an effect starts. The
 * component then calls OnCauseDamage by the interval handed to Set, and each tick works out its
 * damage afresh from the unit's maximum health.
 */
#include "Main/Fight/SkillWeapon/JiangShiShouEffect.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {
// The unlock flag lives on RoleInst, hence the cast; no battle, no hero or a hero of another type
// counts as locked.
bool PoisonUnlocked() {
    auto* battle = BattleState::Current();
    auto hero = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    return hero && hero->IsWeaponSkill2Unlock;
}
}  // namespace

void JiangShiShouEffectModifier::OnStartEffect(EffectInfo& info, HealtherController& zombie) {
    // An object already under this key means the poison is running, so a second start adds
    // nothing.
    if (!PoisonUnlocked() || zombie.HasEffectObject(info.key)) return;
    if (eng::GameObject* visual = zombie.AddEffectObject(VisualName, VisualTemplate)) {
        visual->GetTransform().SetLocalPosition(zombie.TouDingLocalPos() + eng::Vector3{0, VisualRaise, 0});
        visual->GetTransform().SetLocalScale(zombie.EffectScaleVec(1, 1.5f));
    }
    if (auto* poison = zombie.AddEffectComponent<JiangShiShouEffectMono>(info.key)) poison->Set(zombie, PoisonInterval);
}

void JiangShiShouEffectModifier::OnEndEffect(EffectInfo&, HealtherController& zombie) {
    zombie.RemoveEffectObject(VisualName, 0);
}

void JiangShiShouEffectMono::OnCauseDamage() {
    HealtherController* unit = Unit();
    auto* battle = BattleState::Current();
    if (!unit || !unit->healther || unit->healther->IsDead || !battle) return;
    // A zombie with 250 maximum health takes 25 per tick, however little health it has left.
    DamageContext hit(SourceSkillId, battle->RoleHealther(),
                      static_cast<float>(unit->healther->HealthMax) * HealthMaxFactor);
    unit->Damage(hit);
}

}  // namespace Main::Fight
