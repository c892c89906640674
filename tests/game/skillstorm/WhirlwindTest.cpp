/*
 * Runs whirlwinds through a quiet battle and checks their blindness chance, elements, splitting,
 * end and small offspring. MakeWhirlwind puts one on the field and sets it flying, Crystal builds
 * the combination groups that the small whirlwinds read, and the engine is then stepped while
 * zombies and live objects are inspected. Tests that loop over cases destroy the battle at the end
 * of each round and run 0.1 s, so that objects of one case are not counted in the next.
 */
#include "StormFixture.h"

#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillXf.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweens.h"

namespace storm {
namespace {

// Returns null when the template gives no object or no SkillXf. The direction is set at once, so
// the whirlwind flies from the first step.
SkillXf* MakeWhirlwind(eng::Vector3 at, eng::Vector3 direction) {
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillXf::TemplatePath, at);
    auto* wind = object ? object->GetComponent<SkillXf>() : nullptr;
    if (wind) wind->SetLineMove(direction, eng::Ease::Linear, true);
    return wind;
}

// For id 190 the tests use params as the release interval followed by the pierce count.
std::shared_ptr<JingShiCombineInst> Crystal(int dataId, std::vector<float> params) {
    auto group = std::make_shared<JingShiCombineInst>();
    group->DataId = dataId;
    group->Params = std::move(params);
    return group;
}

// 9002 at level 6 with 9004 and no crystal: 20 + 30 + 20.
TEST_F(StormTest, TheBlindChanceAddsThe9004AndLevel6Terms) {
    struct Case {
        int Level;
        bool With9004;
        int Chance;
    };
    for (const Case& c : {Case{1, false, 20}, Case{1, true, 50}, Case{6, false, 40}, Case{6, true, 70}}) {
        FightManager& m = Start();
        std::map<int, int> picks{{9002, 1}};
        if (c.With9004) picks[9004] = 1;
        Learn(m, 9000, c.Level, picks);
        SkillXf* wind = MakeWhirlwind({0, -8, 0}, {0, 1, 0});
        ASSERT_NE(wind, nullptr);
        Steps(1);
        EXPECT_EQ(wind->BlindChance(), c.Chance) << "level " << c.Level << (c.With9004 ? " with 9004" : "");
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

// Only the first element chosen in the order fire, ice, electricity counts: its animation and its explosion.
TEST_F(StormTest, FireWinsOverIceAndElectricity) {
    struct Case {
        std::map<int, int> Picks;
        const char* Trigger;
        const char* Explosion;
    };
    const Case cases[] = {
        {{{9010, 1}, {9011, 1}, {9012, 1}}, "Huo", "EffectExplosionXfHuo"},
        {{{9011, 1}, {9012, 1}}, "Bing", "EffectExplosionXfBing"},
        {{{9012, 1}}, "Dian", "EffectExplosionXfDian"},
        {{}, nullptr, "EffectExplosionXf"},
    };
    for (const Case& c : cases) {
        SkillChooseInfo info(9000);
        info.SubIdToNum = c.Picks;
        const char* trigger = SkillXf::ElementTrigger(info);
        EXPECT_EQ(trigger ? std::string(trigger) : "", c.Trigger ? std::string(c.Trigger) : "");
        EXPECT_EQ(std::string(SkillXf::ExplosionVisual(info)), c.Explosion);
    }
    // With fire and ice a dash through 16 zombies sets some burning (21 % each) and never freezes one.
    FightManager& m = Start();
    Learn(m, 9000, 1, {{9010, 1}, {9011, 1}});
    std::vector<ZombieInstPtr> line;
    // Eight rows of two, from y -6.5 up to -0.9, stand on both sides of the flight line x = 0.
    for (int i = 0; i < 8; ++i)
        for (float x : {-0.3f, 0.3f}) line.push_back(Dummy(m, {x, -6.5f + 0.8f * i, 0}));
    SkillXf* wind = MakeWhirlwind({0, -8, 0}, {0, 1, 0});
    // With -1 the whirlwind is not used up by its hits; the loop below expects all 16 zombies to
    // have lost health.
    wind->SetPuncture(-1);
    Run(2);
    int burning = 0;
    for (const ZombieInstPtr& z : line) {
        EXPECT_GT(Lost(z), 0);
        EXPECT_FALSE(Unit(z).HasEffect("9000"));
        if (Unit(z).HasEffect("1000")) ++burning;
    }
    // At 21 % each, the chance that none of 16 burns is 0.79 to the 16th, about 2 %, so no more
    // than a lower bound is checked.
    EXPECT_GT(burning, 0);
}

// On meeting a hurricane: 3 copies at level 31, 7 with 9015; a copy never meets hurricanes itself.
TEST_F(StormTest, AWhirlwindSplitsIntoThreeOrSevenOnAHurricane) {
    struct Case {
        int Level;
        bool With9015;
        size_t Copies;
    };
    // The two sources add up: 3 copies above level 30 and 4 for 9015. Level 31 with the pick gives
    // 7, and level 30 with it still gives 4.
    for (const Case& c : {Case{30, false, 0}, Case{31, false, 3}, Case{31, true, 7}, Case{30, true, 4}}) {
        SCOPED_TRACE(c.Level);
        FightManager& m = Start();
        Learn(m, 11000, 1);
        Learn(m, 9000, c.Level, c.With9015 ? std::map<int, int>{{9015, 1}} : std::map<int, int>{});
        eng::GameObject* hurricane = SkillBehaviour::Instantiate(SkillJuFeng::TemplatePath, {0, 0, 0});
        Steps(1);
        // The step has let the hurricane begin its run. Its tween is stopped and it is put back on
        // the origin, so that it stands in the path of the whirlwind coming up x = 0 from y -4.
        eng::Tweens::Kill(eng::TweenTarget(hurricane));
        hurricane->GetTransform().SetLocalPosition({0, 0, 0});
        SkillXf* wind = MakeWhirlwind({0, -4, 0}, {0, 1, 0});
        Run(1.2);
        size_t copies = 0;
        for (SkillXf* xf : Live<SkillXf>())
            if (xf->IsSplit()) {
                ++copies;
                auto* collider = xf->GetGameObject()->GetComponent<eng::Collider2D>();
                // Excluding the Skill layer is what keeps a copy from meeting the hurricane it was
                // born on and splitting again.
                EXPECT_TRUE(eng::Layers::Contains(collider->ExcludeLayers(), eng::Layers::NameToLayer("Skill")));
            }
        EXPECT_EQ(copies, c.Copies);
        (void)wind;
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

// Pierce spent on the first zombie: it flies on, hits the next one, and vanishes 0.6 s after the first
// hit, once, wherever it is then.
TEST_F(StormTest, ASpentWhirlwindFliesOnHittingAndEndsOnce) {
    FightManager& m = Start();
    Learn(m, 9000, 1);
    ZombieInstPtr first = Dummy(m, {0, -7, 0});
    ZombieInstPtr second = Dummy(m, {0, -5.5f, 0});
    SkillXf* wind = MakeWhirlwind({0, -8, 0}, {0, 1, 0});
    ASSERT_NE(wind, nullptr);
    wind->SetPuncture(0);
    // The whirlwind destroys itself during the test, so its end is watched through a handle; the
    // raw pointer must not be used after that.
    eng::Handle<SkillXf> handle(wind);
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return Lost(first) > 0; }, 600));
    const double firstHit = eng::Time::ScaledTime();
    // The move counts as finished from the first hit on, although the object keeps flying: the
    // second zombie, 1.5 units further up, is still hit.
    EXPECT_TRUE(wind->IsMoveFinished());
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return !handle.Get(); }, 600));
    EXPECT_NEAR(eng::Time::ScaledTime() - firstHit, SkillXf::StayTime, 0.05);
    EXPECT_GT(Lost(second), 0);
}

TEST_F(StormTest, Crystal190TakesTheSmallestIntervalAndTheFirstAmongEquals) {
    struct Case {
        JingShiCombineList Groups;
        float Interval;
        int Puncture;
    };
    // First row: 1.5 is below 2, so its pierce 3 is taken. Second: equal intervals keep the first
    // group's 1. Third: group 191 is passed over despite its 0.5, and 2.5 becomes the whole number
    // 2. Last: without a 190 group both values stay 0.
    const Case cases[] = {
        {{Crystal(190, {2, 1}), Crystal(190, {1.5f, 3})}, 1.5f, 3},
        {{Crystal(190, {2, 1}), Crystal(190, {2, 5})}, 2, 1},
        {{Crystal(190, {1, 2.5f}), Crystal(191, {0.5f, 9})}, 1, 2},
        {{Crystal(213, {0.5f, 9})}, 0, 0},
    };
    for (const Case& c : cases) {
        const SkillXf::SmallXfSetting s = SkillXf::SmallXfCrystal(c.Groups);
        EXPECT_FLOAT_EQ(s.Interval, c.Interval);
        EXPECT_EQ(s.Puncture, c.Puncture);
    }
}

// Crystal 190 releases small whirlwinds during the 9008 stay only.
TEST_F(StormTest, SmallWhirlwindsComeOnlyWithThe9008Stay) {
    for (bool stay : {false, true}) {
        SCOPED_TRACE(stay ? "9008" : "plain");
        FightManager& m = Start();
        m.JingShiCombineInstList.push_back(Crystal(190, {0.3f, 1}));
        Learn(m, 9000, 1, stay ? std::map<int, int>{{9008, 1}} : std::map<int, int>{});
        Dummy(m, {3, 6, 0});
        SkillXf* wind = MakeWhirlwind({-3, -8, 0}, {0, 1, 0});
        wind->SetPuncture(-1);
        size_t small = 0;
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            // The peak over the 4 s is kept, since small whirlwinds may be gone again by the last
            // step.
            small = std::max(small, Live<SkillXfSmall>().size());
        }
        if (stay)
            EXPECT_GT(small, 0u);
        else
            EXPECT_EQ(small, 0u);
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

}  // namespace
}  // namespace storm
