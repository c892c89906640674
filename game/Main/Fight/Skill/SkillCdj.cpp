/*
 * Plays out a lightning strike and the field and balls it leaves behind. Trigger and TriggerAgain
 * choose a template and a place, NewStrike builds the object, and SetTarget then runs the whole
 * strike in one pass: explosion, balls, main hit with splash, crystal hooks, paralysis or a
 * delayed re-strike, and the shattering of a frozen target. The strike object lives on only for
 * its animation, until OnFinish replaces it with the field. Hits can remove units at any point, so
 * units are held by handle and looked up again after each damage step.
 */
#include "Main/Fight/Skill/SkillCdj.h"

#include <array>
#include <memory>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDjfd.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace Main::Fight {

using namespace SkillShot;

namespace {

// Without a battle nothing is instantiated. An object lacking the SkillCdj component is destroyed
// again, so a failed strike leaves nothing in the scene, and callers must expect null.
SkillCdj* NewStrike(const char* path) {
    if (!BattleState::Current()) return nullptr;
    eng::GameObject* object = SkillBehaviour::Instantiate(path, {});
    if (!object) return nullptr;
    if (auto* strike = object->GetComponent<SkillCdj>()) return strike;
    eng::Object::Destroy(object);
    return nullptr;
}

const char* StrikeTemplate() {
    BattleState* manager = BattleState::Current();
    if (!manager) return SkillCdj::TemplatePath;
    auto info = manager->SkillChooseInfoOrDefault(SkillCdj::Id);
    return info && info->isChoose(8012) ? SkillCdj::StrongTemplatePath : SkillCdj::TemplatePath;
}

}  // namespace

// ---- The strike ----

SkillCdj* SkillCdj::Trigger(const HealtherPtr& target) {
    if (!target) return nullptr;
    const auto at = WorldPos(*target);
    if (!at) return nullptr;
    SkillCdj* strike = NewStrike(StrikeTemplate());
    if (strike) strike->SetTarget(target, *at, false);
    return strike;
}

SkillCdj* SkillCdj::Trigger(const eng::Vector3& position) {
    SkillCdj* strike = NewStrike(StrikeTemplate());
    if (strike) strike->SetTarget(nullptr, position, false);
    return strike;
}

// Runs from a timer, so the battle, the tables and the row are all checked again here. The reach
// is the converted attack range plus the house's RangeY less 1: a range of 10 units and a RangeY
// of 2 let zombies up to y 11 be struck. Without a house that term is 0.
void SkillCdj::TriggerAgain(const eng::Vector3& pos) {
    BattleState* manager = BattleState::Current();
    if (!manager || !Base::Util::TablesUtil::IsLoaded()) return;
    const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(Id);
    if (!row) return;
    const float rangeY = manager->HouseHealtherInst ? manager->HouseHealtherInst->RangeY() : 0.0f;
    const float maxY = GM::GameUtils::ConvertPxToUnit(row->AttackRange) + rangeY - 1;
    for (auto& handle : ZombiesWithin(pos, ReStrikeRadius)) {
        HealtherController* unit = handle.Get();
        // A body still lying there (the zombie just struck among them) is no target.
        if (!unit || !unit->healther || unit->healther->IsDead) continue;
        const eng::Vector3 at = unit->GetTransform().Position();
        if (at.Y > maxY) continue;
        // The true marks this strike as a repeat, which keeps SetTarget from scheduling another.
        // The return below ends the search at the first suitable zombie, even if no strike could
        // be made.
        if (SkillCdj* strike = NewStrike(TemplatePath)) strike->SetTarget(unit->healther, at, true);
        return;
    }
}

void SkillCdj::Awake() {
    SkillBehaviour::Awake();
    // The name must match the one SetTarget passes to Invoke, or the strike would never end.
    Bind("OnFinish", [this] { OnFinish(); });
}

// A sprite animator that lacks the clip does not end the search: the skeleton is tried next. With
// neither, the length is 0 and OnFinish is due without any delay.
float SkillCdj::LifeTime() const {
    if (auto* animator = GetGameObject()->GetComponentInChildren<eng::SpriteAnimator>(true))
        if (const eng::AnimationClip* clip = animator->FindClip("电击")) return clip->Length;
    if (auto* skeleton = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true))
        return skeleton->AnimationDuration("animation");
    return 0;
}

void SkillCdj::SetTarget(const HealtherPtr& target, const eng::Vector3& targetPos, bool bAgain) {
    GetTransform().SetPosition(targetPos);
    Invoke("OnFinish", LifeTime());
    Base::Util::AudioManager::PlayAudioEffect("落雷瞬间", true);

    SkillChooseInfo& info = ChooseInfo();
    if (info.isChoose(8004))
        if (EffectExplosion* explosion = EffectExplosion::CreateEx(targetPos, "电爆炸", "爆炸通用音效1")) {
            explosion->SetDamageFromContext(FromContextPtr());
            explosion->SetRange(8004, 0);
        }
    if (info.isChoose(8010)) {
        // One random heading, then six balls 60 degrees apart, which closes the circle: a start at
        // 10 gives 10, 70, 130, 190, 250 and 310.
        eng::Vector3 direction = Heading(BattleState::CurrentRandom().InsideUnitCircle());
        for (int i = 0; i < 6; ++i) {
            if (eng::GameObject* object = Instantiate(BallTemplatePath, {})) {
                object->GetTransform().SetPosition(targetPos);
                if (auto* ball = object->GetComponent<SkillCdjDianQiu>())
                    ball->SetLineMove(direction, eng::Ease::Linear, false);
            }
            // Turned even when a ball could not be made, so the remaining balls keep their places
            // in the circle.
            direction = Turn(direction, 60);
        }
    }
    if (!target) return;

    // Taken before the hit, because the hit or a crystal hook may remove the unit's object; the
    // later steps ask the handle again.
    eng::Handle<HealtherController> unit(Controller(*target));
    if (HealtherController* c = unit.Get()) OnCauseDamage(*c);

    // Crystal groups may strike again from here.
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) group->JingShiModifier->OnHit(*group, Skill(), *target);

    // Read after both the main hit and the crystal hooks, so a death caused by either one leads to
    // the re-strike branch instead of paralysis.
    if (!target->IsDead) {
        if (HealtherController* c = Alive(unit))
            c->AddEffect(std::to_string(Id), info.MaBiTime(), std::make_shared<EffectMaBiModifier>());
    } else if (!bAgain && info.isChoose(8011)) {
        // The position is copied and the timer belongs to the battle, not to this strike, whose
        // object may be gone before the delay has passed.
        const eng::Vector3 at = GetTransform().Position();
        if (BattleState* manager = BattleState::Current())
            manager->Invoke("SkillCdjAgain", ReStrikeDelay, [at] { TriggerAgain(at); });
    }

    // Tested with no check for death, so a frozen zombie killed by this very strike still shatters
    // while its object exists.
    if (info.isChoose(8013))
        if (HealtherController* c = unit.Get(); c && c->IsFroze()) {
            c->ClearFroze();
            BattleState* manager = BattleState::Current();
            auto targets = manager ? manager->RandomZombies(4) : std::vector<ZombieInstPtr>{};
            const eng::Vector3 from = GetTransform().Position();
            // Four missiles fly as soon as there is one target, wrapping around a short list: two
            // targets are taken as 0, 1, 0, 1 and three as 0, 1, 2, 0.
            for (size_t i = 0; i < 4 && !targets.empty(); ++i) SkillDjfd::Fire(from, targets[i % targets.size()]);
        }
}

void SkillCdj::OnCauseDamage(HealtherController& zombie) {
    auto hero = Hero();
    if (!hero) return;
    DamageContext hit = hero->SkillDamage(Skill());
    Damage(zombie, hit);

    // Read after Damage has run, and the base for each splash: a hit of 200 with the default
    // factor 0.45 splashes for 90. An entry for this skill in the hero's map replaces the default
    // factor.
    const float v = hit.Damage.Value;
    float factor = DefaultJianSheFactor;
    if (auto it = hero->SkillIdToJianSheDamageFactor.find(Id); it != hero->SkillIdToJianSheDamageFactor.end())
        factor = it->second;
    // Half the row's Jianshe is the starting radius, so a value of 4 gives 2 before the crystal
    // groups change it.
    const float radius = ChooseInfo().JianSheRange(Skill().Jianshe * 0.5f);
    const int times = ModifierMath::PerkLevel(ChooseInfo()) > 17 ? 2 : 1;
    // The struck zombie is not filtered out of this list. The handle is asked again for each
    // splash, since the first of two may already have removed the unit.
    for (auto& handle : ZombiesWithin(GetTransform().Position(), radius))
        for (int k = 0; k < times; ++k)
            if (HealtherController* c = handle.Get()) {
                DamageContext splash(Skill(), hero, v * factor);
                splash.SetFromJianShe();
                Damage(*c, splash);
            }
}

void SkillCdj::OnFinish() {
    if (BattleState::Current() && ChooseInfo().isChoose(8005))
        if (eng::GameObject* field = Instantiate(FieldTemplatePath, {}))
            field->GetTransform().SetPosition(GetTransform().Position());
    eng::Object::Destroy(GetGameObject());
}

// ---- The magnetic field ----

void SkillCdjChiChang::Awake() {
    SkillBehaviour::Awake();
    SetDamageInterval(1);
}

void SkillCdjChiChang::Start() {
    SetSkeletonSize();
    SkillChooseInfo& info = ChooseInfo();
    // Must follow SetSkeletonSize, as it multiplies the scale found at this moment.
    if (info.isChoose(8006)) GetTransform().SetLocalScale(GetTransform().LocalScale() * 1.8f);
    // A row duration of 5 becomes 7 with 8009.
    const float life = Skill().Duration + (info.isChoose(8009) ? 2.0f : 0.0f);
    eng::Object::Destroy(GetGameObject(), life);
}

void SkillCdjChiChang::OnDestroy() {
    // A destroyed area hears no exits of its own: the zombies still inside lose the slow here.
    if (_continueDamageHealthers) {
        // Copied out first, so the map is not being walked while effects are removed.
        std::vector<eng::Handle<HealtherController>> inside;
        for (auto& [id, unit] : *_continueDamageHealthers) inside.push_back(unit);
        for (auto& handle : inside)
            if (HealtherController* unit = handle.Get()) unit->RemoveEffect(SlowKey);
    }
    SkillBehaviour::OnDestroy();
}

void SkillCdjChiChang::OnTriggerEnter2D(eng::Collider2D& other) {
    // A slow given to a zombie entering now could miss both the exit event and the sweep in
    // OnDestroy.
    if (IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit) return;
    AddContinueDamageHealther(*unit);
    unit->AddEffect(SlowKey, 0, std::make_shared<EffectReduceSpeedModifier>(SlowPct));
}

void SkillCdjChiChang::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit) return;
    RemoveContinueDamageHealther(*unit);
    unit->RemoveEffect(SlowKey);
}

void SkillCdjChiChang::OnCauseDamage(HealtherController& zombie) {
    auto hero = Hero();
    if (!hero) return;
    DamageContext hit = hero->SkillDamage(Skill());
    SkillChooseInfo& info = ChooseInfo();
    if (info.isChoose(8008)) hit.Damage.AddModifier(ModifierType::PctAdd, 400);
    if (info.isChoose(8009)) hit.Damage.AddModifier(ModifierType::PctAdd, 50);
    Damage(zombie, hit);
}

// ---- Electric balls ----

void SkillCdjDianQiu::OnCauseDamage(HealtherController& zombie) {
    // Held across the base hit, which may kill or remove the zombie, so that only a survivor is
    // paralysed.
    eng::Handle<HealtherController> target(&zombie);
    SkillBulletBase::OnCauseDamage(zombie);
    SkillChooseInfo& info = ChooseInfo();
    if (ModifierMath::PerkLevel(info) <= 25) return;
    HealtherController* unit = Alive(target);
    if (!unit) return;
    // The chance starts at 10 and passes through the crystal groups. The comparison includes
    // equality, so at 10 the rolls 0 to 10 paralyse. The key "8010mb" keeps this effect apart from
    // the strike's own, stored under "8000".
    if (info.Prop(Id, 10) >= static_cast<float>(BattleState::CurrentRandom().Range(0, 100)))
        unit->AddEffect(std::to_string(Id) + "mb", 3, std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
