/*
 * Throws oil drums that blast, and with skill 2 sends drums rolling up lanes, which may leave a
 * burning field behind. TriggerSkill2 divides the field into lanes and Skill2 starts a drum in
 * each after a delay. A rolling drum hurts units through the one-argument OnCauseDamage on contact
 * and through the two-argument one in its final blast, so the two can differ in strength and
 * bonuses. With skill 4 that blast also creates the fire field, which keeps its own list of the
 * units inside and damages them on a timer.
 */
#include "Main/Fight/YongBing/YongBing6Attack.h"

#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
constexpr const char* BlastSound = "爆炸通用音效1";
constexpr eng::Vector3 Up{0, 1, 0};
}  // namespace

void YongBing6Attack::Start() {
    YongBingAttack::Start();
    RepeatSkill2(0);
}

void YongBing6Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect("油桶佣兵扔油桶瞬间", true);
    if (auto* drum = MakeShot<YongBing6Skill1>(GetTransform().Position())) drum->SetTarget(target, Range());
}

void YongBing6Attack::TriggerSkill2() {
    if (IsStopped()) return;
    auto tpl = LoadSkillTemplate(RollTemplate);
    if (!tpl) return;
    const int n = LaneCount();
    // Three lanes are 10.8 / 3 = 3.6 wide with centres at -3.6, 0 and 3.6; five lanes are 2.16
    // wide with centres from -4.32 to 4.32.
    const float width = 2 * FieldHalfWidth / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        Skill2(tpl, -FieldHalfWidth + static_cast<float>(i) * width,
               -FieldHalfWidth + static_cast<float>(i + 1) * width);
}

void YongBing6Attack::Skill2(const std::shared_ptr<const eng::Template>& tpl, float rangeMinX, float rangeMaxX) {
    const float delay = BattleState::CurrentRandom().Range(MinDelay, MaxDelay);
    // The captures are copies, because the loop in TriggerSkill2 has ended when this runs; the
    // copied pointer also keeps the template loaded until then.
    Invoke("Skill2", delay, [this, tpl, rangeMinX, rangeMaxX] {
        if (auto* drum = MakeShot<YongBing6Skill2>(tpl, {(rangeMinX + rangeMaxX) * 0.5f, RollStartY, 0}))
            drum->SetDirection(Up, Range(), eng::Ease::Linear);
    });
}

// ---- Oil drum ----

void YongBing6Skill1::OnSetTarget(const AttackTarget& target, float range) {
    YongBingSkill::OnSetTarget(target, range);
    Spin(0.8f);
}

void YongBing6Skill1::OnTriggerEnter2D(eng::Collider2D&) {
    // Several colliders can be met in the same step, and the check keeps a drum that has already
    // burst from blasting again.
    if (!Gone()) Burst();
}

void YongBing6Skill1::OnMoveFinish() { Burst(); }

void YongBing6Skill1::Burst() {
    Main::UI::Common::CameraShake::TriggerMain();
    Explosion(2, Row() ? Row()->Skill1DamageFactor : 0.0f, true, BlastSound);
}

void YongBing6Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(damageContext);
    // Also a zombie the blast killed is pushed back.
    if (HealtherController* pushed = held.Get(); pushed && !pushed->IsDestroying()) pushed->Defeat(Up, 0.1f, 0.5f);
}

// ---- Rolling drum ----

void YongBing6Skill2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (Gone()) return;
    HealtherController* unit = UnitOf(other);
    if (!unit || !unit->healther || unit->healther->IsDead || unit->IsDestroying()) return;
    // The drum is not used up by a hit and rolls on, so it can strike several units on its way.
    OnCauseDamage(*unit);
}

// Calls Damage directly instead of passing through the two-argument overload, which keeps the
// skill 3 bonus out of the contact damage.
void YongBing6Skill2::OnCauseDamage(HealtherController& unit) {
    DamageContext hit = Damage(Row() ? Row()->Skill2Param1 : 0.0f);
    hit.DamageType = DamageTypeEnum::WuLi;
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(hit);
    if (HealtherController* pushed = held.Get(); pushed && !pushed->IsDestroying()) pushed->Defeat(Up, 0.2f, 0.5f);
}

void YongBing6Skill2::Explosion() {
    if (Gone()) return;
    // Read before the blast, so that the fire field lies where the drum exploded whatever the
    // blast does to the drum.
    const eng::Vector3 at = GetTransform().Position();
    Main::UI::Common::CameraShake::TriggerMain();
    // The class name is needed: this class's own Explosion without parameters hides the inherited
    // one.
    YongBingSkill::Explosion(2, Row() ? Row()->Skill2Param2 : 0.0f, true, BlastSound);
    if (!Skill(4)) return;
    BattleState* fm = BattleState::Current();
    if (!fm || !eng::Templates::Exists(FireTemplate)) {
        eng::Log::Error(std::string("YongBing: no template \"") + FireTemplate + "\"; no fire field");
        return;
    }
    eng::GameObject* field = eng::Templates::Instantiate(FireTemplate, at, 0, &fm->GetTransform());
    if (!field) return;
    // The source is set right after creation, before the first tick at 0.1 s, so the ticks count
    // as the mercenary's damage.
    field->AddComponent<YongBing6Skill4>()->SetFrom(_yongBingHealther);
}

void YongBing6Skill2::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    // The bonus must be added before Damage uses the context; with no other modifier, 100 becomes
    // 120.
    if (Skill(3)) damageContext.Damage.AddModifier(ModifierType::PctAdd, 20);
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(damageContext);
    if (HealtherController* pushed = held.Get(); pushed && !pushed->IsDestroying()) pushed->Defeat(Up, 0.2f, 0.5f);
}

// ---- Fire field ----

void YongBing6Skill4::Awake() {
    YongBingSkill::Awake();
    eng::GameObject::Destroy(GetGameObject(), LifeTime);
    // Ticks fall at 0.1, 1.1 and so on up to 7.1 s, eight within the life of 8 s. A unit that
    // stays inside throughout is dealt 8 % of its maximum health, or 16 % with skill 6.
    InvokeRepeating("OnTriggerDamage", FirstTick, TickInterval, [this] { OnTriggerDamage(); });
}

void YongBing6Skill4::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = UnitOf(other);
    if (Gone() || !unit || !unit->healther) return;
    // Keyed by unit id, so a unit that enters twice still has one entry and takes one hit per
    // tick.
    _continueDamageHealthers[unit->healther->Id] = eng::Handle<HealtherController>(unit);
}

void YongBing6Skill4::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = UnitOf(other);
    if (unit && unit->healther) _continueDamageHealthers.erase(unit->healther->Id);
}

void YongBing6Skill4::OnTriggerDamage() {
    if (Gone()) return;
    const float f = Skill(6) ? 0.02f : 0.01f;
    // The handles are copied first, since a hit may remove a unit and lead to OnTriggerExit2D,
    // which would erase from the map during the loop.
    std::vector<eng::Handle<HealtherController>> units;
    for (auto& [id, unit] : _continueDamageHealthers) units.push_back(unit);
    for (auto& handle : units) {
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying() || !unit->healther) continue;
        // Based on maximum, not current, health: a unit with 500 takes 5, or 10 with skill 6,
        // however hurt it is.
        DamageContext hit(0, _yongBingHealther, f * static_cast<float>(unit->healther->HealthMax));
        hit.DamageType = DamageTypeEnum::Huo;
        unit->Damage(hit);
    }
}

}  // namespace Main::Fight
