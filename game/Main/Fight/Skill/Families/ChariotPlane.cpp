// War chariot 4000 and fighter plane 10000: component kinds, family modifiers and trigger launches.
#include <algorithm>
#include <memory>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZcModifier.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "Main/Fight/Skill/SkillZjModifier.h"
#include "engine/core/GameObject.h"

namespace Main::Fight::SkillFamilies {

namespace {

constexpr const char* ChariotLaunchAudio = "战车技能瞬间";

eng::Vector3 LocalPos(const ZombieInst& zombie) {
    eng::GameObject* o = zombie.Transform.Get();
    return o ? o->GetTransform().LocalPosition() : eng::Vector3{};
}

eng::Vector3 WorldPos(const ZombieInst& zombie) {
    eng::GameObject* o = zombie.Transform.Get();
    return o ? o->GetTransform().Position() : eng::Vector3{};
}

// The first chariot of a volley under the nearest zombie (any height), the others at random x.
bool LaunchZc(SkillTrigger& trigger, int continuousIndex, int /*continuousNum*/) {
    BattleState* m = BattleState::Current();
    if (!m) return false;
    const float minX = SkillZc::MinLaunchX(), maxX = SkillZc::MaxLaunchX();
    if (continuousIndex == 0) {
        ZombieInstPtr target = m->NearlyestZombie();
        if (!target) return false;
        Base::Util::AudioManager::PlayAudioEffect(ChariotLaunchAudio, true);
        SkillZc::Create({std::clamp(LocalPos(*target).X, minX, maxX), SkillZc::StartY, 0});
        return true;
    }
    const int n = trigger.ChooseInfo()->LaunchNum(1);
    for (int i = 0; i < n; ++i) SkillZc::Create({BattleState::CurrentRandom().Range(minX, maxX), SkillZc::StartY, 0});
    return true;
}

// The first plane of a volley leads an elite or boss within reach, else a random zombie within reach;
// the others fly over a random zombie within reach without leading it.
bool LaunchZj(SkillTrigger& trigger, int continuousIndex, int /*continuousNum*/) {
    BattleState* m = BattleState::Current();
    if (!m) return false;
    const float maxY = trigger.RangeMaxY();
    if (continuousIndex == 0) {
        ZombieInstPtr target = m->RandomJingYingBossMaxY(maxY);
        if (!target) target = m->RandomZombieMaxY(maxY);
        if (!target) return false;
        SkillZj::Trigger(WorldPos(*target), target->FinalSpeed);
        return true;
    }
    ZombieInstPtr target = m->RandomZombieMaxY(maxY);
    if (!target) return false;
    SkillZj::Trigger(WorldPos(*target), 0);
    return true;
}

}  // namespace

void ChariotPlane(SkillFamilyRegistrar& r) {
    r.Component<SkillZc>("SkillZc");
    r.Component<SkillZcChiLun>("SkillZcChiLun");
    r.Component<SkillZcHj>("SkillZcHj");
    r.Component<SkillZj>("SkillZj");
    r.Component<SkillZjHuoYan>("SkillZjHuoYan");

    r.Modifier(SkillZcModifier::SkillId, std::make_shared<SkillZcModifier>());
    r.Modifier(SkillZcChiLun::Id, std::make_shared<SkillZc4010Modifier>());
    r.Modifier(SkillZjModifier::SkillId, std::make_shared<SkillZjModifier>());

    r.Launch(SkillZcModifier::SkillId, &LaunchZc);
    r.Launch(SkillZjModifier::SkillId, &LaunchZj);
}

}  // namespace Main::Fight::SkillFamilies
