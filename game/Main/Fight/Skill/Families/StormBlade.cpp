// Ice storm 7000, hurricane 11000, whirlwind 9000 and spinning blade 13000: component kinds, family modifiers and trigger launches.
#include <algorithm>
#include <memory>
#include <optional>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillBb.h"
#include "Main/Fight/Skill/SkillBbBinDan.h"
#include "Main/Fight/Skill/SkillBbJuFeng.h"
#include "Main/Fight/Skill/SkillBbModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillJuFengModifier.h"
#include "Main/Fight/Skill/SkillJuFengXiao.h"
#include "Main/Fight/Skill/SkillXf.h"
#include "Main/Fight/Skill/SkillXfModifier.h"
#include "Main/Fight/Skill/SkillXzdj.h"
#include "Main/Fight/Skill/SkillXzdjModifier.h"
#include "Main/Fight/Skill/SkillXzdjRen.h"
#include "engine/core/GameObject.h"

namespace Main::Fight::SkillFamilies {

namespace {

eng::Vector3 LocalPos(const ZombieInst& zombie) {
    eng::GameObject* object = zombie.Transform.Get();
    return object ? object->GetTransform().LocalPosition() : eng::Vector3{};
}

// First launch: an elite or boss within range, else the nearest within range, noted as aimed at for the
// rest of the battle. Further launches: a random zombie anywhere not aimed at so far.
bool LaunchBb(SkillTrigger& trigger, int continuousIndex, int) {
    ZombieInstPtr target;
    if (continuousIndex == 0) {
        target = trigger.JingYingBossOrNearlyestInRange();
        if (target) trigger.ShootIds().insert(target->Id);
    } else if (BattleState* fm = BattleState::Current()) {
        const auto& ids = trigger.ShootIds();
        target = fm->RandomZombie([&ids](const ZombieInst& z) { return !ids.contains(z.Id); });
    }
    return target && SkillBb::Trigger(target) != nullptr;
}

// The whirlwind's start on the stop line: within the diagonal through the target, inside the field's
// rays from the top corners, and 2 units off the field's sides.
eng::Vector3 XfStartPoint(const SkillTrigger& trigger, const eng::Vector3& t) {
    const float l = FightManager::FieldMinX, r = FightManager::FieldMaxX;
    const float y = static_cast<float>(FightManager::ZombieMoveTargetY), m = trigger.RangeMaxY();
    const eng::Vector2 from{l, y}, to{r, y};
    const eng::Vector2 leftTop{l + 1, m}, rightTop{r - 1, m};
    const auto e = GM::GameUtils::CalculateIntersection(leftTop, t.XY() - leftTop, from, to);
    const auto f = GM::GameUtils::CalculateIntersection(rightTop, t.XY() - rightTop, from, to);
    const float d = t.Y - y;
    float a = std::max(l + 2, t.X - d), b = std::min(r - 2, t.X + d);
    if (e) a = std::max(a, e->X);
    if (f) b = std::min(b, f->X);
    const float x = BattleState::CurrentRandom().Range(std::min(a, b), std::max(a, b));
    return {x, y, 0};
}

bool LaunchXf(SkillTrigger& trigger, int continuousIndex, int) {
    ZombieInstPtr target = continuousIndex == 0 ? trigger.JingYingBossOrRandomInRange() : trigger.RandomAnywhere();
    if (!target || !target->Transform.Get()) return false;
    const eng::Vector3 t = LocalPos(*target);
    SkillXf::Launch(XfStartPoint(trigger, t), t, trigger.ChooseInfo()->LaunchNum(1));
    return true;
}

// At a random zombie, or at a random point of the reach when there is none.
bool LaunchJuFeng(SkillTrigger& trigger, int, int) {
    BattleState* fm = BattleState::Current();
    if (!fm) return false;
    eng::Vector3 at;
    ZombieInstPtr target = trigger.RandomAnywhere();
    if (eng::GameObject* object = target ? target->Transform.Get() : nullptr) {
        at = object->GetTransform().Position();
    } else {
        eng::Random& random = BattleState::CurrentRandom();
        const float maxY = trigger.RangeMaxY();
        at = {random.Range(FightManager::FieldMinX, FightManager::FieldMaxX),
              maxY >= 0 ? random.Range(0.0f, maxY) : maxY * 0.5f, 0};
    }
    SkillBehaviour::Instantiate(SkillJuFeng::TemplatePath, fm->GetTransform().InverseTransformPoint(at));
    return true;
}

// On a random zombie, sized by LaunchSize(1); the last blade of a firing may turn giant.
bool LaunchXzdj(SkillTrigger& trigger, int continuousIndex, int continuousNum) {
    ZombieInstPtr target = trigger.RandomAnywhere();
    if (!target || !target->Transform.Get()) return false;
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillXzdj::TemplatePath, LocalPos(*target));
    auto* blade = object ? object->GetComponent<SkillXzdj>() : nullptr;
    if (!blade) return false;
    const float s = trigger.ChooseInfo()->LaunchSize(1);
    object->GetTransform().SetLocalScale({s, s, 1});
    if (continuousIndex + 1 == continuousNum) blade->SetCanGenerateBig(true);
    return true;
}

}  // namespace

void StormBlade(SkillFamilyRegistrar& r) {
    r.Component<SkillBb>("SkillBb");
    r.Component<SkillBbBinDan>("SkillBbBinDan");
    r.Component<SkillBbJuFeng>("SkillBbJuFeng");
    r.Component<SkillJuFeng>("SkillJuFeng");
    r.Component<SkillJuFengXiao>("SkillJuFengXiao");
    r.Component<SkillXf>("SkillXf");
    r.Component<SkillXfSmall>("SkillXfSmall");
    r.Component<SkillXzdj>("SkillXzdj");
    r.Component<SkillXzdjQiRen>("SkillXzdjQiRen");
    r.Component<SkillXzdjLiRen>("SkillXzdjLiRen");

    r.Modifier(SkillBbModifier::Id, std::make_shared<SkillBbModifier>());
    r.Modifier(SkillXfModifier::Id, std::make_shared<SkillXfModifier>());
    r.Modifier(SkillJuFengModifier::Id, std::make_shared<SkillJuFengModifier>());
    r.Modifier(SkillXzdjModifier::Id, std::make_shared<SkillXzdjModifier>());

    r.Launch(SkillBbModifier::Id, LaunchBb);
    r.Launch(SkillXfModifier::Id, LaunchXf);
    r.Launch(SkillJuFengModifier::Id, LaunchJuFeng);
    r.Launch(SkillXzdjModifier::Id, LaunchXzdj);
}

}  // namespace Main::Fight::SkillFamilies
