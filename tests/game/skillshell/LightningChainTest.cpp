// The lightning strike and the conduction chain: splash, position strikes, the re-strike, thawing, the
// magnetic field, the lightning column, and the chain's nodes, distances, splits, veto and bonuses.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillDccd.h"
#include "Main/Fight/Skill/SkillDjfd.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "ShellFixture.h"

namespace shell {
namespace {

int MainHits(const Probe& p, const Healther& unit, int source) {
    int n = 0;
    for (auto& h : p.On(unit, source))
        if (!h.JianShe && !h.Explosion) ++n;
    return n;
}

int Splashes(const Probe& p, const Healther& unit) {
    int n = 0;
    for (auto& h : p.On(unit, 8000)) n += h.JianShe ? 1 : 0;
    return n;
}

// ---- The strike ----

TEST_F(FamilyTest, EveryZombieInTheSplashTakesItOnceAtLevel17AndTwiceAtLevel18) {
    ZombieInstPtr target = Zombie({0, -2, 0});
    ZombieInstPtr beside = Zombie({0.8f, -2, 0});
    ZombieInstPtr away = Zombie({3, -2, 0});
    for (auto [level, splashes] : {std::pair{17, 1}, {18, 2}}) {
        SetLevel(8000, level);
        Learned(8000);
        P->Hits.clear();
        SkillCdj::Trigger(target);
        EXPECT_EQ(MainHits(*P, *target, 8000), 1);
        EXPECT_EQ(Splashes(*P, *target), splashes) << "level " << level;
        EXPECT_EQ(Splashes(*P, *beside), splashes) << "level " << level;
        EXPECT_EQ(Splashes(*P, *away), 0);
        // The splash is the main hit's damage times the splash factor (0.45 without permanent bonuses).
        auto main = P->On(*target, 8000)[0];
        for (auto& h : P->On(*beside, 8000)) EXPECT_NEAR(h.Damage, main.Damage * SkillCdj::DefaultJianSheFactor, 0.01);
        EXPECT_TRUE(Unit(target).HasEffect("8000"));
    }
}

TEST_F(FamilyTest, APositionStrikeMakesOnlyItsExplosionAndBalls) {
    Learned(8000, {{8004, 1}, {8010, 1}});
    ZombieInstPtr z = Zombie({0, -2, 0});
    SkillCdj::Trigger(Pos(z));
    EXPECT_EQ(MainHits(*P, *z, 8000), 0);
    EXPECT_EQ(Splashes(*P, *z), 0);
    EXPECT_EQ(P->Count(*z, 8004), 1);
    EXPECT_FALSE(Unit(z).HasEffect("8000"));
    auto balls = Live<SkillCdjDianQiu>();
    ASSERT_EQ(balls.size(), 6u);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_NEAR(eng::Vector3::Dot(balls[i]->Direction(), balls[(i + 1) % 6]->Direction()), 0.5f, 1e-3);
}

// Right after its hit a strike asks every crystal group's hit hook, which may strike again from inside it.
TEST_F(FamilyTest, ACrystalMayStrikeAgainFromInsideAStrike) {
    Learned(8000);
    ZombieInstPtr first = Zombie({-3, -2, 0});
    ZombieInstPtr second = Zombie({3, -2, 0});
    std::vector<std::string> asked;
    P->HitHook = [&](const cfg::CfgSkill& row, Healther& target) {
        asked.push_back(std::to_string(row.Id) + " " + target.Id);
        if (asked.size() == 1) {
            EXPECT_EQ(MainHits(*P, *first, 8000), 1);  // after the hit
            SkillCdj::Trigger(second);
        }
    };
    SkillCdj::Trigger(first);
    EXPECT_EQ(asked, (std::vector<std::string>{"8000 " + first->Id, "8000 " + second->Id}));
    for (auto& z : {first, second}) {
        EXPECT_EQ(MainHits(*P, *z, 8000), 1);
        EXPECT_TRUE(Unit(z).HasEffect("8000"));
    }
}

// 8011: a struck zombie that dies is followed 0.5 s later by one plain strike on the first zombie within 5
// that stands low enough; that strike never strikes again, even when it kills.
TEST_F(FamilyTest, AKillingStrikeStrikesAgainOnce) {
    Learned(8000, {{8011, 1}});
    const float reach =
        GM::GameUtils::ConvertPxToUnit(Base::Util::TablesUtil::Tables().TbSkill().Get(8000).AttackRange) +
        M->HouseHealtherInst->RangeY() - 1;
    const float y = reach - 3;
    ZombieInstPtr first = Zombie({0, y, 0}, 1);
    ZombieInstPtr high = Zombie({0, reach + 0.5f, 0}, 1);  // within 5, above the strike's reach
    ZombieInstPtr second = Zombie({2, y, 0}, 1);
    ZombieInstPtr third = Zombie({3.5f, y, 0}, 1);
    SkillCdj::Trigger(first);
    ASSERT_TRUE(first->IsDead);
    Run(0.4);
    EXPECT_EQ(MainHits(*P, *second, 8000), 0);
    Run(0.2);
    EXPECT_EQ(MainHits(*P, *second, 8000), 1);
    EXPECT_TRUE(second->IsDead);
    Run(2);
    EXPECT_EQ(MainHits(*P, *third, 8000), 0);
    EXPECT_EQ(MainHits(*P, *high, 8000), 0);
}

// 8013: a strike on a frozen zombie thaws it and fires four freezing missiles at random zombies.
TEST_F(FamilyTest, AStrikeShattersAFrozenZombieIntoMissiles) {
    Learned(8000, {{8013, 1}});
    ZombieInstPtr frozen = Zombie({0, -2, 0});
    ZombieInstPtr other = Zombie({2, 3, 0});
    Unit(frozen).AddEffect("7000", 10, std::make_shared<EffectFrozeModifier>());
    ASSERT_TRUE(Unit(frozen).IsFroze());
    SkillCdj::Trigger(frozen);
    EXPECT_FALSE(Unit(frozen).IsFroze());
    auto missiles = Live<SkillDjfd>();
    ASSERT_EQ(missiles.size(), 4u);
    std::set<std::string> aimed;
    for (auto* m : missiles) aimed.insert(m->LockTarget()->Id);
    EXPECT_EQ(aimed, (std::set<std::string>{frozen->Id, other->Id}));
    // Not frozen: nothing more.
    SkillCdj::Trigger(other);
    EXPECT_EQ(Live<SkillDjfd>().size(), 4u);
}

// The magnetic field slows and hits what stands in it once a second; zombies still inside when it ends
// lose the slow; two fields share the slow's key, so leaving either removes it.
TEST_F(FamilyTest, TheMagneticFieldTakesItsSlowAlongWhenItEnds) {
    Learned(8000, {{8005, 1}});
    ZombieInstPtr z = Zombie({0, -2, 0});
    ZombieInstPtr w = Zombie({2.6f, -2, 0});
    auto* strike = SkillCdj::Trigger(Pos(z));
    ASSERT_NE(strike, nullptr);
    Run(1);  // the strike's animation ends, the field stands
    ASSERT_EQ(Live<SkillCdjChiChang>().size(), 1u);
    EXPECT_TRUE(Unit(z).HasEffect(SkillCdjChiChang::SlowKey));
    P->Hits.clear();
    Run(2.5);
    EXPECT_EQ(P->Count(*z, 8005), 2);
    const float life = Base::Util::TablesUtil::Tables().TbSkill().Get(8005).Duration;
    Run(life);
    EXPECT_TRUE(Live<SkillCdjChiChang>().empty());
    EXPECT_FALSE(Unit(z).HasEffect(SkillCdjChiChang::SlowKey));

    // Two fields over w; w steps out of one.
    SkillCdj::Trigger(Pos(w));
    SkillCdj::Trigger(Pos(w) + eng::Vector3{-1.2f, 0, 0});
    Run(1);
    ASSERT_EQ(Live<SkillCdjChiChang>().size(), 2u);
    ASSERT_TRUE(Unit(w).HasEffect(SkillCdjChiChang::SlowKey));
    Unit(w).GetTransform().SetPosition(Pos(w) + eng::Vector3{0.9f, 0, 0});
    Run(0.1);
    EXPECT_FALSE(Unit(w).HasEffect(SkillCdjChiChang::SlowKey));
}

// Above level 25 an electric ball's hit may paralyse for 3 s: when the chance (10, through the crystals)
// is at least a whole number drawn from 0 to 99.
TEST_F(FamilyTest, ElectricBallsParalyseOnlyAboveLevel25) {
    P->Prop = 99;  // always
    for (auto [level, paralysed] : {std::pair{25, false}, {26, true}}) {
        SetLevel(8000, level);
        Learned(8000);
        ZombieInstPtr z = Zombie({0, -2, 0});
        eng::GameObject* object = SkillBehaviour::Instantiate(SkillCdj::BallTemplatePath, {});
        object->GetTransform().SetPosition({0, 6, 0});
        object->GetComponent<SkillCdjDianQiu>()->OnCauseDamage(Unit(z));
        EXPECT_EQ(P->Count(*z, SkillCdjDianQiu::Id), 1);
        EXPECT_EQ(Unit(z).HasEffect("8010mb"), paralysed) << "level " << level;
        eng::Object::Destroy(object);
    }
}

// 8015: every fifth launch while it is picked starts a column of position strikes climbing the field.
TEST_F(FamilyTest, EveryFifthLightningLaunchStartsAColumn) {
    ZombieInstPtr z = Zombie({4.5f, -2, 0});
    SkillTrigger& trigger = Learn(8000);  // this first launch is not counted
    M->SkillChooseInfo(8000)->SubIdToNum[8015] = 1;
    const int column = Base::Util::TablesUtil::Tables().TbSkill().Get(8015).BulletNum;
    ASSERT_GE(column, 2);
    std::vector<int> counters;
    for (int i = 0; i < 10; ++i) {
        trigger.Trigger(0, 1);
        counters.push_back(trigger.TriggerCounter());
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
    // Strikes without a target, at one x, from the stop line up 2 units at a time.
    std::set<std::pair<int, int>> spots;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Run(1.0 / 60);
        for (auto* s : Live<SkillCdj>()) {
            const eng::Vector3 p = s->GetTransform().Position();
            if (std::abs(p.Y - Pos(z).Y) > 1e-3 || std::abs(p.X - Pos(z).X) > 1e-3)
                spots.emplace(static_cast<int>(std::lround(p.X * 100)), static_cast<int>(std::lround(p.Y)));
        }
    }
    // Two columns, each at the hero's x plus a whole offset from -3 to 2 (the two may share one).
    const float heroX = Pos(M->RoleHealtherInst).X;
    std::set<int> xs, ys;
    for (auto [x, y] : spots) xs.insert(x), ys.insert(y);
    EXPECT_GE(xs.size(), 1u);
    EXPECT_LE(xs.size(), 2u);
    for (int x : xs) {
        const float offset = static_cast<float>(x) / 100 - heroX;
        EXPECT_NEAR(offset, std::round(offset), 0.02);
        EXPECT_GE(offset, -3.01f);
        EXPECT_LE(offset, 2.01f);
    }
    std::set<int> expected;
    for (int i = 0; i < column; ++i) expected.insert(FightManager::ZombieMoveTargetY + 2 * i);
    EXPECT_EQ(ys, expected);
}

// ---- The chain ----

// A 3 x 3 grid 4.5 apart: every zombie is at least the minimum distance (4) from every other.
class ChainTest : public FamilyTest {
protected:
    std::vector<ZombieInstPtr> Grid() {
        std::vector<ZombieInstPtr> out;
        for (float y : {-4.0f, 0.5f, 5.0f})
            for (float x : {-4.5f, 0.0f, 4.5f}) out.push_back(Zombie({x, y, 0}));
        return out;
    }
    SkillDccd* Chain(eng::Vector3 from, const HealtherPtr& first) {
        SkillDccd* chain = SkillDccd::Create(from);
        chain->Set2(first, false);
        return chain;
    }
    int ZombiesHit(const std::vector<ZombieInstPtr>& zombies) const {
        int n = 0;
        for (auto& z : zombies) n += P->Count(*z, 3000) > 0 ? 1 : 0;
        return n;
    }
};

TEST_F(ChainTest, AChainPlacesFourNodesOrEightWithTwo3005) {
    auto zombies = Grid();
    for (auto [picks, nodes] : {std::pair{0, 4}, {2, 8}}) {
        Learned(3000, {{3005, picks}});
        P->Hits.clear();
        SkillDccd* chain = Chain({0, -9, 0}, zombies[1]);
        EXPECT_EQ(chain->MaxLinkNum(), nodes);
        Run(8);
        EXPECT_EQ(ZombiesHit(zombies), nodes);
        EXPECT_TRUE(Live<SkillDccd>().empty());
    }
}

TEST_F(ChainTest, TheMinimumDistanceDependsOnHowManyZombiesAreInTheBattle) {
    const std::pair<size_t, float> cases[] = {{0, 0}, {4, 0}, {5, 4}, {30, 4}, {31, 6}, {60, 6}};
    for (auto [count, distance] : cases) EXPECT_EQ(SkillDccd::MinLinkDistance(count), distance) << count;

    // Fewer than 5: a zombie 1 away is linked. 31: the one 5 away is passed over for good.
    ZombieInstPtr close = Zombie({1, -2, 0});
    ZombieInstPtr far = Zombie({0, 6, 0});
    SkillDccd* chain = SkillDccd::Create({0, -2, 0});
    chain->Set2(nullptr, false);
    EXPECT_EQ(chain->NextTarget(), close);
    ZombieInstPtr five = Zombie({0, 3, 0});
    for (int i = 0; i < 28; ++i) Zombie({-5 + 0.3f * static_cast<float>(i), 11, 0});
    SkillDccd* crowded = SkillDccd::Create({0, -2, 0});
    crowded->Set2(nullptr, false);
    EXPECT_EQ(crowded->NextTarget(), far);
}

TEST_F(ChainTest, DistancesAreWorldDistancesWhereverTheBattleObjectStands) {
    M->GetTransform().SetPosition({0, 3, 0});
    // World distances from the chain at the world origin: a 3.5, b 3; local positions would say 0.5 and 6.
    ZombieInstPtr a = Zombie({0, 0.5f, 0});
    ZombieInstPtr b = Zombie({0, -6, 0});
    ASSERT_NEAR(Pos(a).Y, 3.5f, 1e-4);
    SkillDccd* chain = SkillDccd::Create({0, 0, 0});
    chain->Set2(nullptr, false);
    EXPECT_EQ(chain->NextTarget(), b);
}

TEST_F(ChainTest, SplitChainsNeverSplitAgain) {
    Learned(3000, {{3007, 1}});
    ZombieInstPtr a = Zombie({0, -4, 0});
    ZombieInstPtr b = Zombie({3, 1, 0});
    Chain({0, -9, 0}, a);
    std::set<uint64_t> splits;
    for (int i = 0; i < 4 * 60; ++i) {
        Run(1.0 / 60);
        for (auto* c : Live<SkillDccd>())
            if (c->IsGenerate()) splits.insert(c->InstanceId());
        for (auto* node : Live<SkillDccdDian>()) {
            auto* chain = node->GetGameObject()->GetTransform().Parent()->GetGameObject()->GetComponent<SkillDccd>();
            EXPECT_EQ(node->CanSplit(), !chain->IsGenerate());
        }
    }
    EXPECT_EQ(splits.size(), 2u);  // one per node of the primary chain
    // A split chain starts at its node and runs to the same (standing) zombie: no leg, no node.
    EXPECT_EQ(P->Count(*a, 3000), 1);
    EXPECT_EQ(P->Count(*b, 3000), 1);
}

class EjectionVeto : public ISkillHandler {
public:
    bool OnPrevEjection(HealtherController&) override { return true; }
};

TEST_F(ChainTest, AZombieThatVetoesEjectionEndsTheChainHalfASecondLater) {
    ZombieInstPtr a = Zombie({0, -4, 0});
    ZombieInstPtr b = Zombie({2, -1, 0});
    a->SkillHandlers.push_back(std::make_shared<EjectionVeto>());
    SkillDccd* chain = Chain({0, -9, 0}, a);
    eng::Handle<SkillDccd> handle(chain);
    Run(0.3);
    EXPECT_TRUE(chain->IsEnding());
    Run(0.15);
    EXPECT_NE(handle.Get(), nullptr);
    Run(0.5);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(P->Count(*a, 3000), 1);
    EXPECT_EQ(P->Count(*b, 3000), 0);
}

TEST_F(ChainTest, AboveLevel30EachNodeDealsOnePointMore) {
    SetLevel(3000, 31);
    auto zombies = Grid();
    Learned(3000);
    Chain({0, -9, 0}, zombies[1]);
    std::vector<float> bonus;
    for (int i = 0; i < 6 * 60 && bonus.size() < 4; ++i) {
        Run(1.0 / 60);
        auto nodes = Live<SkillDccdDian>();
        for (size_t k = bonus.size(); k < nodes.size(); ++k) bonus.push_back(nodes[k]->DamageAddPct());
    }
    EXPECT_EQ(bonus, (std::vector<float>{0, 1, 2, 3}));
}

// 3008 twice: one +80 % on the chain's own hits.
TEST_F(ChainTest, TwoPicksOf3008GiveOneBonus) {
    SkillChooseInfo& info = Learned(3000, {{3008, 2}});
    SkillFactory::SkillModifier(3000).OnLearnSkill(info, 3008);
    SkillFactory::SkillModifier(3000).OnLearnSkill(info, 3008);
    ZombieInstPtr a = Zombie({0, -4, 0});
    Chain({0, -9, 0}, a);
    Run(1);
    auto hits = P->On(*a, 3000);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].Damage, Base::Util::TablesUtil::Tables().TbSkill().Get(3000).DamageFactor * HeroAttack * 1.8f,
                0.01);
}

// 3009: the links hit what they touch, flagged "dccd-x".
TEST_F(ChainTest, DamagingLinksFlagTheirHits) {
    Learned(3000, {{3009, 1}});
    P->LaunchNumAdd[3000] = -3;  // one node
    ZombieInstPtr a = Zombie({0, -4, 0});
    ZombieInstPtr onTheWay = Zombie({0, -6.5f, 0});
    Chain({0, -9, 0}, a);
    Run(1);
    auto hits = P->On(*onTheWay, 3000);
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_TRUE(hits[0].From);
    EXPECT_TRUE(hits[0].From->BoolValue(SkillDccdXian::DamageFlag));
    EXPECT_TRUE(Unit(onTheWay).HasEffect("3000"));
}

// 3003 with 3010: each node explosion calls strikes (1, 2 above level 21, through the crystals' launch
// count) on zombies around the node, drawn only from what that search found, whatever the strikes hit.
TEST_F(ChainTest, NodeLightningStrikesOnlyWhatTheNodeFound) {
    P->LaunchNumAdd = {{3000, -3}, {3010, 5}};  // one node; five strikes more
    for (auto [level, strikes] : {std::pair{21, 6}, {22, 7}}) {
        SetLevel(3000, level);
        Learned(3000, {{3003, 1}, {3010, 1}});
        P->Hits.clear();
        ZombieInstPtr node = Zombie({0, -4, 0});
        ZombieInstPtr near = Zombie({4.5f, -4, 0});
        ZombieInstPtr beyond = Zombie({5.4f, -4, 0});  // only a strike's splash on `near` reaches it
        Chain({0, -9, 0}, node);
        Run(1);
        int count = MainHits(*P, *node, 8000) + MainHits(*P, *near, 8000);
        EXPECT_EQ(count, strikes) << "level " << level;
        EXPECT_EQ(MainHits(*P, *beyond, 8000), 0);
        EXPECT_GT(Splashes(*P, *beyond), 0);  // the strikes' own searches found it
        for (auto& z : {node, near, beyond}) Unit(z).Damage(DamageContext(0, nullptr, 0).SetDirectKill());
        Run(3);
    }
}

}  // namespace
}  // namespace shell
