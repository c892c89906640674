// Lightning strike 8000 and conduction chain 3000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillCdjModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDccd.h"
#include "Main/Fight/Skill/SkillDccdModifier.h"
#include "Main/Fight/Skill/SkillShotUtil.h"

namespace Main::Fight::SkillFamilies {

namespace {

using namespace SkillShot;

// The lightning column of 8015: row 8015's BulletNum position strikes 0.4 s apart, climbing the field
// 2 units at a time from the stop line, at the hero's x plus a random whole offset from -3 to 2.
eng::Routine TriggerCdj8015(SkillTrigger* /*trigger*/) {
    auto hero = Hero();
    const auto heroPos = hero ? WorldPos(*hero) : std::nullopt;
    if (!heroPos) co_return;
    const float x = heroPos->X + static_cast<float>(BattleState::CurrentRandom().Range(-3, 3));
    const int count = Base::Util::TablesUtil::Tables().TbSkill().Get(8015).BulletNum;
    for (int i = 0; i < count; ++i) {
        if (!BattleState::Current()) co_return;
        SkillCdj::Trigger(eng::Vector3{x, static_cast<float>(FightManager::ZombieMoveTargetY + 2 * i), 0});
        co_await eng::WaitForSeconds{0.4f};
    }
}

// 8000: the first launch strikes an elite or boss in range, else the nearest in range; further launches a
// random zombie anywhere. With 8015 every fifth launch also starts a lightning column.
bool LaunchCdj(SkillTrigger& trigger, int continuousIndex, int /*continuousNum*/) {
    SkillChooseInfo* info = trigger.ChooseInfo();
    if (!info) return false;
    ZombieInstPtr target = continuousIndex == 0 ? trigger.JingYingBossOrNearlyestInRange() : trigger.RandomAnywhere();
    if (!target) return false;
    if (info->isChoose(8015) && ++trigger.TriggerCounter() > 4) {
        trigger.TriggerCounter() = 0;
        trigger.StartCoroutine(TriggerCdj8015(&trigger));
    }
    SkillCdj::Trigger(target);
    return true;
}

// 3000: a chain from the hero's gun muzzle to the nearest zombie in range.
bool LaunchDccd(SkillTrigger& trigger, int /*continuousIndex*/, int /*continuousNum*/) {
    ZombieInstPtr target = trigger.NearlyestInRange();
    auto hero = Hero();
    if (!target || !hero) return false;
    SkillDccd* chain = SkillDccd::Create(hero->QiangKouPos);
    if (!chain) return false;
    chain->Set2(target, false);
    return true;
}

}  // namespace

void LightningChain(SkillFamilyRegistrar& r) {
    r.Component<SkillCdj>("SkillCdj");
    r.Component<SkillCdjChiChang>("SkillCdjChiChang");
    r.Component<SkillCdjDianQiu>("SkillCdjDianQiu");
    r.Component<SkillDccd>("SkillDccd");
    r.Component<SkillDccdDian>("SkillDccdDian");
    r.Component<SkillDccdXian>("SkillDccdXian");
    r.Modifier(SkillCdjModifier::Id, std::make_shared<SkillCdjModifier>());
    r.Modifier(SkillDccdModifier::Id, std::make_shared<SkillDccdModifier>());
    r.Launch(SkillCdjModifier::Id, LaunchCdj);
    r.Launch(SkillDccdModifier::Id, LaunchDccd);
}

}  // namespace Main::Fight::SkillFamilies
