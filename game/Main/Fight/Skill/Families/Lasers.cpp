// Pulse laser 5000 and continuous laser 15000: component kinds, family modifiers and trigger launches.
#include <memory>

#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillJiguang.h"
#include "Main/Fight/Skill/SkillJiguangBeams.h"
#include "Main/Fight/Skill/SkillJiguangModifier.h"
#include "Main/Fight/Skill/SkillJjjg.h"
#include "Main/Fight/Skill/SkillJjjgModifier.h"
#include "Main/Fight/Skill/SkillJjjgOrigin.h"
#include "Main/Fight/Skill/SkillJjjgZheSheInfo.h"

namespace Main::Fight::SkillFamilies {

namespace {

// Always fires, also with no zombie on the field, so the cooldown always starts.
bool LaunchJiguang(SkillTrigger&, int continuousIndex, int) { return SkillJiguang::Launch(continuousIndex); }

bool LaunchJjjg(SkillTrigger& trigger, int, int) { return SkillJjjg::Launch(trigger.RangeMaxY()); }

}  // namespace

void Lasers(SkillFamilyRegistrar& r) {
    r.Component<SkillJiguang>("SkillJiguang");
    r.Component<SkillJiguangZheShe>("SkillJiguangZheShe");
    r.Component<SkillJiguangZiGuangXian>("SkillJiguangZiGuangXian");
    r.Component<SkillJiGuang5016>("SkillJiGuang5016");
    r.Component<SkillJjjg>("SkillJjjg");
    r.Component<SkillJjjgOrigin>("SkillJjjgOrigin");
    r.Component<SkillJjjgZsLine>("SkillJjjgZsLine");
    r.Modifier(SkillJiguangModifier::SkillId, std::make_shared<SkillJiguangModifier>());
    r.Modifier(SkillJjjgModifier::SkillId, std::make_shared<SkillJjjgModifier>());
    r.Launch(SkillJiguangModifier::SkillId, &LaunchJiguang);
    r.Launch(SkillJjjgModifier::SkillId, &LaunchJjjg);
}

}  // namespace Main::Fight::SkillFamilies
