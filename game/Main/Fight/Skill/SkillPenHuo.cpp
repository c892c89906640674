/*
 * Spawns waves of short-lived flame patches and runs each patch from spawn to removal.
 * TriggerPenHuo puts patches under the battle object; the Start of a patch then sizes it, may
 * leave a mine and ties its life to one run of the animation. Contacts come in through
 * OnTriggerEnter2D, and OnCauseDamage turns them into a hit and, with sub-skill 12004, an
 * ignition.
 */
#include "Main/Fight/Skill/SkillPenHuo.h"

#include <algorithm>
#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"
#include "Save/SkillInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Bounds.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }
}  // namespace

// A DamageInterval that does not parse counts as 0, and the floor then lifts it to 0.1 s. The
// floor also keeps TriggerPenHuo's elapsed time growing, without which its loop could not end.
float SkillPenHuo::WaveInterval(SkillChooseInfo& info) {
    const float base = static_cast<float>(cfg::NumberText::ParseNumber(info.Skill().DamageInterval).value_or(0));
    const float interval = SkillFactory::CallModifierValue(
        base, &info, [](SkillModifier& m, SkillChooseInfo& s, FloatNumeric& v) { m.OnModifyDamageInterval(s, v); });
    return std::max(interval, MinWaveInterval);
}

eng::Routine SkillPenHuo::TriggerPenHuo(SkillChooseInfo* info) {
    const float duration = info->Duration();
    float elapsed = 0;
    for (;;) {
        // Looked up again for each wave, because the battle may have ended during the wait.
        BattleState* manager = BattleState::Current();
        if (!manager) co_return;
        const int count = info->LaunchContinuousNum(1);
        eng::Random& random = BattleState::CurrentRandom();
        const float minX = FightManager::FieldMinX + 2, maxX = FightManager::FieldMaxX - 2;
        const float minY = static_cast<float>(FightManager::ZombieMoveTargetY), maxY = FightManager::FieldMaxY - 4;
        for (int i = 0; i < count; ++i) {
            const float x = random.Range(minX, maxX);
            const float y = random.Range(minY, maxY);
            if (eng::GameObject* patch = eng::Templates::Instantiate(TemplatePath, &manager->GetTransform()))
                patch->GetTransform().SetLocalPosition(eng::Vector3{x, y, 0});
        }
        // Time is counted in whole waits, and the check comes after the wait. With a duration of 3
        // and a wait of 2, waves fall at 0 and 2, then elapsed is 4 and the loop ends. A duration
        // of 0 still gives one wave.
        const float wait = WaveInterval(*info);
        co_await eng::WaitForSeconds{wait};
        elapsed += wait;
        if (elapsed >= duration) co_return;
    }
}

// The row value, 10 by default, is rounded to a whole number with halves going to the even side,
// so 12.5 gives 12. Sub-skill 12008 adds a flat 20: the default 10 becomes 30.
int SkillPenHuo::MineChance(SkillChooseInfo& info) {
    return RoundHalfEven(static_cast<double>(info.Prop(SkillPenHuoDiLei::Id, 10))) + (info.isChoose(12008) ? 20 : 0);
}

void SkillPenHuo::Start() {
    SetSkeletonSize(Row(Id).ExplosionRange);
    // Read once here, so a level gained later does not change a patch already burning.
    _isUnlockLevel18 = _skillChooseInfo->SkillInst()->Level > 17;
    Base::Util::AudioManager::PlayAudioEffect(Audio, true);
    // Comes before the animation check, so a patch that has nothing to play can still leave its
    // mine.
    if (_skillChooseInfo->isChoose(SkillPenHuoDiLei::Id)) TryLayMine();
    auto* skeleton = GetComponent<eng::SkeletonAnimation>();
    eng::TrackEntryPtr entry = skeleton ? skeleton->SetAnimation(0, AnimName, false) : nullptr;
    if (!entry) {
        eng::Log::Error("SkillPenHuo: no \"animation\" to play");
        eng::Object::Destroy(GetGameObject());
        return;
    }
    entry->TimeScale = AnimSpeed;
    // The callback holds a handle instead of a raw pointer, since the object may be gone by the
    // time the animation completes.
    eng::Handle<eng::GameObject> self(GetGameObject());
    entry->OnComplete([self](eng::TrackEntry&) { eng::Object::Destroy(self.Get()); });
}

void SkillPenHuo::TryLayMine() {
    const int chance = MineChance(*_skillChooseInfo);
    // The draw is 0 to 99 and an equal draw still lays the mine, so a chance of 10 succeeds for 0
    // to 10, 11 times in 100.
    if (chance < BattleState::CurrentRandom().Range(0, 100)) return;
    BattleState* manager = BattleState::Current();
    auto mineTemplate = eng::Templates::Load(SkillPenHuoDiLei::TemplatePath);
    if (!manager || !mineTemplate) return;
    // The mine's box as it would stand here, from its template.
    eng::Vector2 size{1, 1};
    // A missing or malformed Size leaves the 1 by 1 default.
    for (const auto& c : mineTemplate->Root().Components) {
        if (c.Type != "BoxCollider2D") continue;
        const auto it = c.Fields.find("Size");
        if (it != c.Fields.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    // The X scale serves both axes: a Size of 2 by 1 at scale 0.5 gives a box of 1 by 0.5.
    const float scale = mineTemplate->Root().Scale.X;
    const eng::Bounds box(GetTransform().Position(), eng::Vector3{size.X * scale, size.Y * scale, 0});
    // One overlapping mine is enough to give up the new one. Mines already being destroyed do not
    // block the spot.
    if (const auto* mines = manager->SkillComponents(SkillPenHuoDiLei::Id))
        for (const auto& handle : *mines) {
            eng::Component* mine = handle.Get();
            if (!mine || mine->IsDestroying()) continue;
            if (auto* collider = mine->GetComponent<eng::Collider2D>();
                collider && box.Intersects(collider->GetBounds()))
                return;
        }
    // The box test uses world positions, but placing copies the local one, which fits because
    // TriggerPenHuo parents patches to the same battle transform.
    if (eng::GameObject* mine = mineTemplate->Instantiate(&manager->GetTransform()))
        mine->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
}

void SkillPenHuo::OnTriggerEnter2D(eng::Collider2D& other) {
    auto* unit = other.GetComponent<HealtherController>();
    if (!unit || !unit->healther || unit->IsDestroying()) return;
    OnCauseDamage(*unit);
}

void SkillPenHuo::OnCauseDamage(HealtherController& unit) {
    auto* battle = BattleState::Current();
    auto hero = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!hero) return;
    DamageContext hit = hero->SkillDamage(*_skill);
    // Sub-skill 12011 takes precedence: once it is chosen, the level 18 bonus against burning
    // units is not applied.
    if (_skillChooseInfo->isChoose(12011))
        hit.DamageType = DamageTypeEnum::NengLiang;
    else if (_isUnlockLevel18 && unit.IsYinRan())
        hit.Damage.AddModifier(ModifierType::PctAdd, 100.0f);
    Damage(unit, hit);
    // Ignition follows the hit, so the burn this patch starts cannot earn the bonus above for the
    // same hit. Sub-skill 12006 lengthens it by 5, for example from 3 to 8.
    if (_skillChooseInfo->isChoose(12004)) {
        const float time = _skillChooseInfo->IgnitionTime2(12004) + (_skillChooseInfo->isChoose(12006) ? 5.0f : 0.0f);
        unit.AddEffect("12004", time, std::make_shared<EffectYinRanModifier>(Row(12004).IgnitionDamageFactor, 12004));
    }
}

}  // namespace Main::Fight
