/*
 * At random intervals looks for a turret or mercenary, waits for the key moment of the attack
 * animation, then picks evenly between removing a mercenary and throwing a bolt. Targets come from
 * lists in the battle state and pass through Living first, because an entry may be dead or on its
 * way to destruction. Boss and battle state are fetched anew after the delay, since either may
 * have gone meanwhile.
 */
#include "Main/Fight/ZombieSkill/Zombie66SkillHandler.h"

#include <memory>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

bool Alive(const HealtherController* unit) {
    return unit && unit->healther && !unit->healther->IsDead && !unit->GetGameObject()->IsDestroying();
}

// Units of the list whose objects still live.
std::vector<HealtherPtr> Living(const std::vector<HealtherPtr>& list) {
    std::vector<HealtherPtr> out;
    for (const auto& h : list)
        if (h && !h->IsDead && h->Transform.Get() && !h->Transform.Get()->IsDestroying()) out.push_back(h);
    return out;
}

}  // namespace

void Zombie66SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* zombie = dynamic_cast<ZombieController*>(&healtherController)) zombie->SetMoveTargetY(StopLineY);
    if (auto* mono = healtherController.AddEffectComponent<Zombie66SkillMono>(Key))
        mono->Set(healtherController, MinInterval, MaxInterval);
}

void Zombie66SkillMono::OnTriggerSkill() {
    HealtherController* boss = Unit();
    BattleState* fm = BattleState::Current();
    if (!Alive(boss) || !fm) return;
    // Tests the unfiltered lists, so dead entries alone can still start a wind-up. SendAway and
    // Paralyse filter later and then simply do nothing.
    if (fm->PaoTaHealthers.empty() && fm->YongBingHealthers.empty()) return;
    boss->PlayAttackAnim(AttackAnim, 0);
    Invoke("AttackKeyFrame", KeyFrameSeconds, [this] { AttackKeyFrame(); });
}

void Zombie66SkillMono::AttackKeyFrame() {
    if (!Alive(Unit())) return;
    eng::Random& rng = BattleState::CurrentRandom();
    if (rng.Range(0, 100) <= SoundChance) Base::Util::AudioManager::PlayAudioEffect(Sound);
    if (rng.Range(0, 2) == 1) {
        const float protection = Protection();
        // Without protection no number is drawn; the 100 has no effect, because SendAway ignores
        // its argument when protection is 0.
        SendAway(protection > 0 ? rng.Range(0, 100) : 100);
    } else {
        Paralyse();
    }
}

float Zombie66SkillMono::Protection() {
    FloatNumeric value(0);
    // Crystal groups with another id are passed over. A quality parameter of 0.25 counts as 25
    // points, the same scale as the draw.
    for (const auto& group : BattleState::CurrentJingShiCombines())
        if (group && group->DataId == ProtectCrystal) value.AddBase(group->QualityParam() * 100);
    return value.Update();
}

void Zombie66SkillMono::SendAway(int protectionDraw) {
    const float protection = Protection();
    // With 30 points of protection a draw of 20 stops the send-away and a draw of 70 lets it
    // through.
    if (protection > 0 && protection >= static_cast<float>(protectionDraw)) return;
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const auto mercenaries = Living(fm->YongBingHealthers);
    if (mercenaries.empty()) return;
    const HealtherPtr gone =
        mercenaries[static_cast<size_t>(BattleState::CurrentRandom().Range(0, static_cast<int>(mercenaries.size())))];
    // Dead and off the list at once, although the object stays for 2 s to shrink. Living thus
    // skips the mercenary from here on, and it cannot be picked a second time.
    gone->IsDead = true;
    eng::GameObject* object = gone->Transform.Get();
    if (eng::GameObject* look = ZombieSkillUtil::CreateSkillObject(SendAwayName, object->GetTransform().Position()))
        eng::Object::Destroy(look, SendAwaySeconds);
    auto shrink = eng::Tweens::Scale(object, eng::Vector3{SendAwayScale, SendAwayScale, 1}, SendAwaySeconds);
    shrink->SetEase(eng::Ease::Linear);
    auto& list = fm->YongBingHealthers;
    std::erase(list, gone);
    // The delay equals the length of the shrink tween; a shorter one would cut the tween off.
    eng::Object::Destroy(object, SendAwaySeconds);
}

void Zombie66SkillMono::Paralyse() {
    HealtherController* boss = Unit();
    BattleState* fm = BattleState::Current();
    if (!Alive(boss) || !fm) return;
    // Both kinds share one even draw: with three turrets and one mercenary, a turret is the target
    // three times out of four.
    std::vector<HealtherPtr> candidates = Living(fm->PaoTaHealthers);
    for (const auto& h : Living(fm->YongBingHealthers)) candidates.push_back(h);
    if (candidates.empty()) return;
    const HealtherPtr target =
        candidates[static_cast<size_t>(BattleState::CurrentRandom().Range(0, static_cast<int>(candidates.size())))];
    const eng::Vector3 from = boss->GetTransform().Position() + eng::Vector3{0, BoltUp, 0};
    eng::Vector3 d = target->Transform.Get()->GetTransform().Position() - from;
    d.Z = 0;
    const float length = d.Magnitude();
    // Dividing by the length gives a unit vector: an offset of (3, -4) has length 5 and becomes
    // (0.6, -0.8). A target practically at the start point would mean dividing by zero, so the
    // bolt then goes straight down.
    const eng::Vector3 direction = length > 1e-5f ? d / length : eng::Vector3{0, -1, 0};
    if (eng::GameObject* bolt = ZombieSkillUtil::CreateSkillObject(BoltName, from))
        bolt->AddComponent<ZombieAttackRoleBullet>()
            ->SetEffect(ParalysisSeconds, std::make_shared<EffectMaBiModifier>())
            ->SetLineMove(boss->healther, direction, BoltLength, BoltSpeed);
}

}  // namespace Main::Fight
