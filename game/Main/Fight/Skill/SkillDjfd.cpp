/*
 * Launches a tracking missile and a straight-flying variant from one template, and applies their
 * hit effects. The missile component is added in code, so each Fire picks the class and then sets
 * its movement. On a hit the base class acts first; then come the spark, slow, explosion and
 * freeze.
 */
#include "Main/Fight/Skill/SkillDjfd.h"

#include <memory>
#include <string>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDjfdEffects.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

using namespace SkillShot;

namespace {

// Returns null without a battle or template, so callers set the movement only on a real missile.
template <class T>
T* NewMissile(const eng::Vector3& from) {
    if (!BattleState::Current()) return nullptr;
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillDjfd::TemplatePath, {});
    if (!object) return nullptr;
    object->GetTransform().SetPosition(from);
    return object->AddComponent<T>();
}

}  // namespace

SkillDjfd* SkillDjfd::Fire(const eng::Vector3& from, const HealtherPtr& target) {
    SkillDjfd* missile = NewMissile<SkillDjfd>(from);
    if (missile) missile->SetTrackMove(target);
    return missile;
}

SkillDjfd2012* SkillDjfd2012::Fire(const eng::Vector3& from, const eng::Vector3& direction) {
    SkillDjfd2012* missile = NewMissile<SkillDjfd2012>(from);
    if (missile) missile->SetLineMove(direction, eng::Ease::Linear, false);
    return missile;
}

void SkillDjfd::Start() {
    SkillBulletBase::Start();
    Base::Util::AudioManager::PlayAudioEffect("冻结飞弹释放瞬间", true);
}

void SkillDjfd::OnCauseDamage(HealtherController& zombie) {
    const int row = SkillId();
    const std::string key = std::to_string(row);
    // Read before the base hit, which may destroy the zombie; the spark still needs the position.
    const eng::Vector3 at = zombie.GetTransform().Position();
    eng::Handle<HealtherController> target(&zombie);
    SkillBulletBase::OnCauseDamage(zombie);
    EffectShouJi2::Create(SparkPath, at);

    SkillChooseInfo& info = ChooseInfo();
    if (HealtherController* unit = Alive(target))
        unit->AddEffect(key, info.ReduceSpeedTime(), std::make_shared<SkillDjfdJianSuEffect>());
    if (info.isChoose(2006))
        if (EffectExplosion* explosion =
                EffectExplosion::CreateEx(GetTransform().Position(), "Skill/SkillBb_explosion", "")) {
            explosion->SetDamageFromContext(FromContextPtr());
            explosion->SetRange(2006, 0);
        }
    // Needs perk level 2. The target is looked up again because the explosion may have removed it,
    // and the "lv" suffix keeps the freeze apart from the slow's key.
    if (ModifierMath::PerkLevel(info) > 1 && Chance(20))
        if (HealtherController* unit = Alive(target))
            unit->AddEffect(key + "lv", 3, std::make_shared<SkillDjfdFrozeEffect>());
}

void SkillDjfd2012::Awake() {
    SkillDjfd::Awake();
    // Set after the base Awake so that these values stand over whatever it assigned.
    _puncture = 3;
    _isDestoryByMoveFinish = true;
}

}  // namespace Main::Fight
