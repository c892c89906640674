// Black hole 6000 and flame 12000: component kinds, family modifiers and trigger launches.
#include <memory>

#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillHeiDong.h"
#include "Main/Fight/Skill/SkillHeiDongModifier.h"
#include "Main/Fight/Skill/SkillHeiDongSmall.h"
#include "Main/Fight/Skill/SkillPenHuo.h"
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"
#include "Main/Fight/Skill/SkillPenHuoModifier.h"
#include "engine/core/GameObject.h"

namespace Main::Fight::SkillFamilies {

namespace {

// A black hole on a random zombie within reach.
bool LaunchHeiDong(SkillTrigger& trigger, int, int) {
    BattleState* manager = BattleState::Current();
    ZombieInstPtr target = manager ? manager->RandomZombieMaxY(trigger.RangeMaxY()) : nullptr;
    eng::GameObject* body = target ? target->Transform.Get() : nullptr;
    // One test covers three cases: no battle, no zombie within reach, or a zombie whose object is
    // gone. Each reports a failed launch and creates nothing.
    if (!body) return false;
    SkillBehaviour::Instantiate(SkillHeiDong::TemplatePath, body->GetTransform().LocalPosition());
    return true;
}

// One more routine of flame waves; it needs no target.
bool LaunchPenHuo(SkillTrigger& trigger, int, int) {
    // Without choice info no routine starts, yet the launch is still reported as done, unlike the
    // black hole's, which fails when it finds no target.
    if (SkillChooseInfo* info = trigger.ChooseInfo()) trigger.StartCoroutine(SkillPenHuo::TriggerPenHuo(info));
    return true;
}

}  // namespace

// Each skill's modifier and launch function are registered under the same Id constant, which ties
// the two together. The component names are plain strings, so the compiler cannot catch one that
// differs from its class.
void BlackHoleFlame(SkillFamilyRegistrar& r) {
    r.Component<SkillHeiDong>("SkillHeiDong");
    r.Component<SkillHeiDongSmall>("SkillHeiDongSmall");
    r.Component<SkillPenHuo>("SkillPenHuo");
    r.Component<SkillPenHuoDiLei>("SkillPenHuoDiLei");
    r.Modifier(SkillHeiDongModifier::Id, std::make_shared<SkillHeiDongModifier>());
    r.Modifier(SkillPenHuoModifier::Id, std::make_shared<SkillPenHuoModifier>());
    r.Launch(SkillHeiDongModifier::Id, &LaunchHeiDong);
    r.Launch(SkillPenHuoModifier::Id, &LaunchPenHuo);
}

}  // namespace Main::Fight::SkillFamilies
