/*
 * Turns the wall's lost health into fighter planes and war chariots. For crystals 73 and 97 the
 * base class keeps the counters, asks TriggerPct for the step and calls OnTrigger once per full
 * step, while 74 keeps its own running total among the house's float values. Both chariot crystals
 * go through one helper that draws x from the battle's generator. Crystal 97 spreads its chariots
 * over time with a coroutine on an object of its own.
 */
#include "Main/Fight/JingShi/JingShiHouseLossModifiers.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "Save/JingShiInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

namespace {

constexpr float ChariotStartY = -10;

// The member's whole parameter text as a number; 0 (logged) when it is none (the data check refuses it).
float MemberValue(const JingShiInst& member) {
    // Text that throws becomes 0, which the callers absorb: 73 falls back to a step of 1 percent,
    // and 97 plays its sound but sends no chariots.
    try {
        return member.QualityParam();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("crystal ") + std::to_string(member.DataId) + ": " + e.what());
        return 0;
    }
}

// A chariot at a random x inset from the field's edges.
void Chariot(float inset) {
    const float x = BattleState::CurrentRandom().Range(FightManager::LeftBottomPos().X + inset,
                                                       FightManager::RightTopPos().X - inset);
    SkillZc::Create({x, ChariotStartY, 0});
}

}  // namespace

// ---- 73 ----

int JingShi73Modifier::TriggerPct(JingShiInst& member, HealtherController&) {
    // A step that rounds below 1 would trigger without end; the data check refuses such rows.
    return std::max(1, Base::Util::RoundHalfEven(100.0 * static_cast<double>(MemberValue(member))));
}

void JingShi73Modifier::OnTrigger(JingShiInst&, HealtherController&) {
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    // A learned plane skill does the work itself through its trigger. Only without one is a target
    // picked here.
    if (SkillTrigger* plane = manager->SkillTrigger(SkillZj::Id)) {
        plane->ExternalTrigger();
        return;
    }
    const ZombieInstPtr target = manager->RandomZombieMaxY(TargetMaxY);
    // With no zombie low enough the step is still spent, because the base class lowers the counter
    // before it calls this.
    if (!target || !target->Transform.Get()) return;
    SkillZj::Trigger(target->Transform.Get()->GetTransform().LocalPosition(), target->FinalSpeed);
}

// ---- 97 ----

int JingShi97Modifier::TriggerPct(JingShiInst&, HealtherController&) { return Step; }

void JingShi97Modifier::OnTrigger(JingShiInst& member, HealtherController&) {
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    const int num = Base::Util::RoundHalfEven(static_cast<double>(MemberValue(member)));
    eng::GameObject* object = eng::GameObject::Create(JingShi97SkillMono::ObjectName, &manager->GetTransform());
    object->AddComponent<JingShi97SkillMono>()->Trigger(num);
}

void JingShi97SkillMono::Trigger(int num) { StartCoroutine(TriggerImpl(num)); }

eng::Routine JingShi97SkillMono::TriggerImpl(int num) {
    Base::Util::AudioManager::PlayAudioEffect(Audio, true);
    for (int i = 0; i < num; ++i) {
        Chariot(EdgeInset);
        // The wait follows the last chariot too: with num 2 they leave at 0 and 3 seconds, and the
        // object goes at 6.
        co_await eng::WaitForSeconds{Interval};
    }
    eng::Object::Destroy(GetGameObject());
}

// ---- 74 ----

void JingShi74Modifier::OnHouseReducePctHealth(JingShiCombineInst&, HealtherController& house, int pct) {
    const float total = house.AddSkillFloatValue(CounterKey, static_cast<float>(pct));
    int n = Base::Util::RoundHalfEven(static_cast<double>(total));
    bool first = true;
    // A total of 9 sends two chariots (9 to 5, 5 to 1), plays the sound once and leaves 1 for the
    // next loss.
    while (n > 3) {
        n -= 4;
        house.SetSkillFloatValue(CounterKey, static_cast<float>(n));
        if (first) Base::Util::AudioManager::PlayAudioEffect(JingShi97SkillMono::Audio, true);
        first = false;
        Chariot(EdgeInset);
    }
}

}  // namespace Main::Fight
