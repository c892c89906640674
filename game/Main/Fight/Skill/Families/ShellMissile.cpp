// Burning shell 1000 and freezing missile 2000: component kinds, family modifiers and trigger launches.
#include "Main/Fight/Skill/SkillFamilies.h"

#include <memory>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDjfd.h"
#include "Main/Fight/Skill/SkillDjfdIceStorm.h"
#include "Main/Fight/Skill/SkillDjfdModifier.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/Fight/Skill/SkillZsd.h"
#include "Main/Fight/Skill/SkillZsdModifier.h"

namespace Main::Fight::SkillFamilies {

namespace {

using namespace SkillShot;

// 1000: the first launch of a firing aims at an elite or boss in range; any other (or with none) at the
// first of the continuousNum nearest zombies in range not yet aimed at in this firing.
bool LaunchZsd(SkillTrigger& trigger, int continuousIndex, int continuousNum) {
    BattleState* manager = BattleState::Current();
    if (!manager) return false;
    ZombieInstPtr target;
    if (continuousIndex == 0) {
        trigger.ShootIds().clear();
        target = trigger.JingYingBossInRange();
    }
    if (!target)
        for (auto& zombie : manager->NearlyestZombiesMaxY(continuousNum, trigger.RangeMaxY()))
            if (!trigger.ShootIds().count(zombie->Id)) {
                target = zombie;
                break;
            }
    if (!target) return false;
    trigger.ShootIds().insert(target->Id);
    SkillZsd::Launch(*target);
    return true;
}

// The 2012 fans: after 0.5 s, (row 2012's BulletNum / 5) salvos 0.1 s apart, each five straight missiles
// 5 degrees apart from above the hero towards a random point of the upper field.
eng::Routine TriggerDjfd2012(SkillTrigger* /*trigger*/) {
    co_await eng::WaitForSeconds{0.5f};
    const int salvos = Base::Util::TablesUtil::Tables().TbSkill().Get(2012).BulletNum / 5;
    for (int s = 0; s < salvos; ++s) {
        auto hero = Hero();
        const auto heroPos = hero ? WorldPos(*hero) : std::nullopt;
        if (!heroPos || !BattleState::Current()) co_return;
        const eng::Vector3 aim{static_cast<float>(BattleState::CurrentRandom().Range(-4, 4)), 5, 0};
        const eng::Vector3 from = *heroPos + eng::Vector3{0, 2, 0};
        const eng::Vector3 toAim = Heading(aim - from);
        GM::MyUtil::Shoot(toAim.XY(), 5, 5,
                          [from](const eng::Vector2& direction) { SkillDjfd2012::Fire(from, direction); });
        co_await eng::WaitForSeconds{0.1f};
    }
}

// 2000: LaunchNum(BulletNum) missiles at one elite or boss (anywhere) and random zombies of the upper
// field; the last launch of a firing with 2012 also starts the fans; above level 25 an ice storm too.
bool LaunchDjfd(SkillTrigger& trigger, int continuousIndex, int continuousNum) {
    BattleState* manager = BattleState::Current();
    SkillChooseInfo* info = trigger.ChooseInfo();
    if (!manager || !info) return false;
    if (continuousIndex + 1 == continuousNum && info->isChoose(2012)) trigger.StartCoroutine(TriggerDjfd2012(&trigger));

    const int m = info->LaunchNum(info->Skill().BulletNum);
    std::vector<ZombieInstPtr> targets;
    if (ZombieInstPtr boss = manager->RandomJingYingBoss()) targets.push_back(boss);
    const int rest = m - static_cast<int>(targets.size());
    if (rest > 0)
        for (auto& zombie : manager->RandomZombiesPriorMinY(rest, FightManager::ZombieMoveTargetY + 5))
            targets.push_back(zombie);
    if (targets.empty()) return false;

    auto hero = Hero();
    const auto from = hero ? WorldPos(*hero) : std::nullopt;
    if (from)
        for (int i = 0; i < m; ++i) SkillDjfd::Fire(*from, targets[static_cast<size_t>(i) % targets.size()]);

    if (ModifierMath::PerkLevel(*info) > 25)
        if (ZombieInstPtr nearest = trigger.NearlyestInRange()) SkillDjfdDropIceStorm(*nearest);
    return true;
}

}  // namespace

void ShellMissile(SkillFamilyRegistrar& r) {
    r.Component<SkillZsd>("SkillZsd");
    r.Component<SkillZsdHw>("SkillZsdHw");
    r.Component<SkillZsdSmall>("SkillZsdSmall");
    r.Component<SkillDjfd>("SkillDjfd");
    r.Component<SkillDjfd2012>("SkillDjfd2012");
    r.Modifier(SkillZsdModifier::Id, std::make_shared<SkillZsdModifier>());
    r.Modifier(SkillDjfdModifier::Id, std::make_shared<SkillDjfdModifier>());
    r.Launch(SkillZsdModifier::Id, LaunchZsd);
    r.Launch(SkillDjfdModifier::Id, LaunchDjfd);
}

}  // namespace Main::Fight::SkillFamilies
