/*
 * Drives the fire patch skill of row 12000, its mines and its level perks on the fixture's battle.
 * A test first sets the learned state with its picks and level, then launches the whole skill,
 * puts down one patch or mine by hand, or calls the skill's functions directly. Run moves the
 * battle forward, and the results are read from the live objects or from the zombie's own log of
 * hits. The learned states belong to the battle M, so the tests that loop over several set-ups
 * clear them between rounds.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HoleFlameFixture.h"
#include "Main/Fight/Effect/EffectOverlays.h"
#include "Main/Fight/Skill/SkillPenHuo.h"
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"
#include "Main/Fight/Skill/SkillPenHuoModifier.h"
#include "Main/Fight/Skill/SkillTrigger.h"

namespace holeflame {
namespace {

class PenHuoTest : public HoleFlameTest {
protected:
    // Puts down one patch without a launch, so the test decides where and when it burns and no
    // wave timing is involved.
    SkillPenHuo* Patch(eng::Vector3 pos) { return Place<SkillPenHuo>(SkillPenHuo::TemplatePath, pos); }
    // Fires the learned state as the battle would, with its picks already taken.
    void StartTrigger(SkillChooseInfo& info) {
        eng::GameObject* o = eng::GameObject::Create(SkillTrigger::ObjectName(info.Id), &M->GetTransform());
        o->AddComponent<SkillTrigger>()->StartTrigger(info, 0);
    }
};

TEST_F(PenHuoTest, OneMorePatchPerWaveAlsoRunsASecondRoutineASecondLater) {
    // The one pick of 12003 shows up twice in the numbers below: two launches 1 s apart, and two
    // patches in a wave.
    SkillChooseInfo& info = Learn(12000, {{12003, 1}});
    ASSERT_EQ(info.LaunchContinuousNum(1), 2);
    StartTrigger(info);
    // When each patch first shows, by object.
    std::map<uint64_t, double> firstSeen;
    const double start = eng::Time::ScaledTime();
    // The condition is also the sampler: it is evaluated as the engine runs and notes the patches
    // alive at that moment. The 6 s must outlast the second routine's last wave, 1 s plus the
    // duration, or the wave count falls short.
    eng::Engine::RunUntil(
        [&] {
            // emplace leaves an existing key alone, so a patch seen on many frames keeps the time
            // of its first one, and a patch that has since gone stays in the map.
            for (SkillPenHuo* p : Live<SkillPenHuo>())
                firstSeen.emplace(p->InstanceId(), eng::Time::ScaledTime() - start);
            return eng::Time::ScaledTime() - start > 6;
        },
        1000);
    // Patches that show within 0.1 s of each other belong to one wave.
    std::vector<double> times;
    for (auto& [id, t] : firstSeen) times.push_back(t);
    std::sort(times.begin(), times.end());
    std::vector<std::pair<double, int>> waves;  // start, patches
    for (double t : times) {
        // The distance is taken from the wave's start and not from the previous patch, so a run of
        // close patches cannot stretch a wave. Times 0, 0.02 and 0.8 give one wave of two and one
        // of one.
        if (waves.empty() || t - waves.back().first > 0.1) waves.push_back({t, 0});
        ++waves.back().second;
    }
    const float interval = SkillPenHuo::WaveInterval(info), duration = info.Duration();
    std::vector<double> expected;
    // At an interval of 0.8 s the first routine gives 0, 0.8, 1.6 and so on, the second 1.0, 1.8,
    // 2.6. Sorted together, neighbours are at least 0.2 s apart, which is why the 0.1 s grouping
    // above cannot merge waves of different routines.
    for (float routine : {0.0f, 1.0f})  // the second launch follows 1 s later
        for (float t = 0; t < duration; t += interval) expected.push_back(routine + t);
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(waves.size(), expected.size());
    for (size_t i = 0; i < waves.size(); ++i) {
        EXPECT_NEAR(waves[i].first, expected[i], 0.12) << "wave " << i;
        EXPECT_EQ(waves[i].second, 2) << "wave " << i;
    }
}

TEST_F(PenHuoTest, WaveIntervalPicksAddUpAndKeepAPositiveFloor) {
    const float base = 0.8f;
    // The expected intervals are computed from this base, so a changed table row stops the test
    // here and not in a confusing case below.
    ASSERT_FLOAT_EQ(std::stof(Row(12000).DamageInterval), base);
    // The picks add up before they are applied: 20 % for one 12002 and 30 % for one 12005 fit both
    // sums. Two and one make 70 %, so 0.8 x 0.3 = 0.24 s. Three and two make 120 %, which would be
    // -0.16 s without the floor, and a wave loop stepping by that would not advance.
    struct Case {
        std::map<int, int> Picks;
        float Interval;
    } cases[] = {
        {{}, base},
        {{{12002, 2}, {12005, 1}}, base * (1 - 0.70f)},
        {{{12002, 3}, {12005, 2}}, SkillPenHuo::MinWaveInterval},  // -120 %
        {{{12002, 3}, {12005, 3}}, SkillPenHuo::MinWaveInterval},
    };
    for (const Case& c : cases) {
        SkillChooseInfo& info = Learn(12000, c.Picks);
        EXPECT_NEAR(SkillPenHuo::WaveInterval(info), c.Interval, 1e-5);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(PenHuoTest, MineChanceRoundsHalfToEvenAndMinesNeverOverlap) {
    SkillChooseInfo& info = Learn(12000, {{12007, 1}});
    // The test keeps its own pointer to the crystal, so changing Add later changes the chance of
    // the one already added.
    auto chance = std::make_shared<ChanceCrystal>(0.5f);
    AddCrystal(900001, chance);
    // Both halves are needed to tell the rounding rule: rounding half up would give 11 and 12,
    // rounding down 10 and 11, and only half to even gives 10 and 12.
    EXPECT_EQ(SkillPenHuo::MineChance(info), 10) << "10.5";
    chance->Add = 1.5f;
    EXPECT_EQ(SkillPenHuo::MineChance(info), 12) << "11.5";
    info.SubIdToNum[12008] = 1;
    EXPECT_EQ(SkillPenHuo::MineChance(info), 32);

    chance->Add = 1000;  // every patch would lay one
    Patch({0, 0, 0});
    Run(0.05);
    ASSERT_EQ(Live<SkillPenHuoDiLei>().size(), 1u);
    Patch({0, 0.5f, 0});  // its box would touch the first mine
    Run(0.05);
    EXPECT_EQ(Live<SkillPenHuoDiLei>().size(), 1u);
    // Far enough to the side to clear the first mine, this patch lays its own, so the refusal
    // above came from the place and not from a limit on the number of mines.
    Patch({2.5f, 0, 0});
    Run(0.05);
    EXPECT_EQ(Live<SkillPenHuoDiLei>().size(), 2u);
}

TEST_F(PenHuoTest, AMineExplodesUnderAZombieUnlessItsAbilitiesDefuseIt) {
    for (bool defuse : {false, true}) {
        Learn(12000, {{12007, 1}});
        auto* mine = Place<SkillPenHuoDiLei>(SkillPenHuoDiLei::TemplatePath, {1, 1, 0});
        Run(0.05);
        ASSERT_EQ(M->SkillComponents(SkillPenHuoDiLei::Id)->size(), 1u);
        // The handle turns false once the mine is destroyed. The raw pointer may be used only
        // while the handle still holds, hence the assertion before it is read below.
        eng::Handle<SkillPenHuoDiLei> handle(mine);
        Unit z = Zombie(2, {1, 1, 0});
        // Set before time moves on, because the contact with the mine is found during the next
        // Run.
        z.Log->Defuse = defuse;
        const float y0 = z.Pos().Y;
        Run(0.6);
        if (defuse) {
            EXPECT_EQ(z.Log->Count(SkillPenHuoDiLei::Id), 0);
            ASSERT_TRUE(handle);
            EXPECT_NE(mine->GetComponent<EffectDiLeiClear>(), nullptr);
            Run(1.5);
            EXPECT_FALSE(handle) << "it blinks away";
        } else {
            ASSERT_EQ(z.Log->Count(SkillPenHuoDiLei::Id), 1);
            EXPECT_TRUE(z.Log->Hits.front().IsExplosion);
            EXPECT_FALSE(handle);
            EXPECT_NEAR(z.Pos().Y - y0, 0.2f, 1e-3) << "knocked back";
        }
        EXPECT_TRUE(M->SkillComponents(SkillPenHuoDiLei::Id)->empty());
        // The next round uses the same spot, so this zombie has to be gone before another mine is
        // laid there.
        eng::Object::Destroy(z.C().GetGameObject());
        Run(0.05);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(PenHuoTest, APatchBurnsAStandingZombieOnceAndCanSetItOnFire) {
    SkillChooseInfo& info = Learn(12000, {{12004, 1}, {12006, 1}});
    Unit z = Zombie(2, {0, 3, 0});
    Patch({0, 3, 0});
    Run(2);
    EXPECT_TRUE(Live<SkillPenHuo>().empty()) << "gone after one play at 1.5x";
    EXPECT_EQ(z.Log->Count(SkillPenHuo::Id), 1);
    // Without this assertion the loop below could find no such key and compare nothing.
    ASSERT_TRUE(z.C().HasEffect("12004"));
    for (auto& [key, effect] : z.C().EffectInfos()) {
        if (key == "12004") {
            EXPECT_FLOAT_EQ(effect->duration, info.IgnitionTime2(12004) + 5);
        }
    }
    EXPECT_GT(z.Log->Count(12004), 0) << "burning hits of 12004";
}

TEST_F(PenHuoTest, BurningZombiesTakeDoubleFromPatchesAboveLevel17UnlessEnergy) {
    // The first two rows sit on both sides of the level limit, and the last two each take away one
    // other condition: the burning, or the fire damage type that pick 12011 turns into energy. A
    // PctAdd of 100 means double damage.
    struct Case {
        const char* Rule;
        bool Energy;
        int Level;
        bool Burning;
        float PctAdd;
        DamageTypeEnum Type;
    } cases[] = {
        {"level 18, burning", false, 18, true, 100, DamageTypeEnum::Huo},
        {"level 17, burning", false, 17, true, 0, DamageTypeEnum::Huo},
        {"level 18, not burning", false, 18, false, 0, DamageTypeEnum::Huo},
        {"level 18, burning, energy", true, 18, true, 0, DamageTypeEnum::NengLiang},
    };
    for (const Case& c : cases) {
        std::map<int, int> picks;
        if (c.Energy) picks[12011] = 1;
        Learn(12000, picks, c.Level);
        Unit z = Zombie(2, {-2, 4, 0});
        // Marks the zombie as burning directly, so the case does not depend on a patch igniting it
        // first.
        if (c.Burning) z.C().SetYinRan("test", true);
        Patch({-2, 4, 0});
        Run(0.2);
        ASSERT_EQ(z.Log->Count(SkillPenHuo::Id), 1) << c.Rule;
        EXPECT_FLOAT_EQ(z.Log->Hits.front().PctAdd, c.PctAdd) << c.Rule;
        EXPECT_EQ(z.Log->Hits.front().Type, c.Type) << c.Rule;
        eng::Object::Destroy(z.C().GetGameObject());
        Run(1);
        M->SkillChooseInfos.clear();
    }
}

TEST_F(PenHuoTest, SubSkillHitsGainFromTheirLevelPerks) {
    SkillChooseInfo& info = Learn(12000);
    Unit z = Zombie(2, {0, 0, 0});
    z.C().SetYinRan("test", true);
    SkillPenHuoModifier family;
    // Levels come in pairs around each threshold. The mine's perk raises pctAdd from level 26 and
    // the ignition's raises finalPctAdd from level 31, so both fields are checked to show the gain
    // lands in the right one.
    struct Case {
        int Row, Level;
        float PctAdd, FinalPctAdd;
    } cases[] = {{12007, 25, 0, 0}, {12007, 26, 100, 0}, {12004, 30, 0, 0}, {12004, 31, 0, 100}};
    for (const Case& c : cases) {
        SetLevel(12000, c.Level);
        DamageContext hit(Row(c.Row), M->RoleHealtherInst, 10);
        hit.SetTo(z.C());
        family.OnModifyDamageEx2(info, Row(c.Row), hit);
        EXPECT_FLOAT_EQ(hit.Damage.pctAdd, c.PctAdd) << c.Row << " at " << c.Level;
        EXPECT_FLOAT_EQ(hit.Damage.finalPctAdd, c.FinalPctAdd) << c.Row << " at " << c.Level;
    }
    // Above level 9 the mines' blasts are half as wide again.
    for (auto [level, scale] : {std::pair{9, 1.0f}, std::pair{10, 1.5f}}) {
        SetLevel(12000, level);
        // A base radius of 2 stays 2 at level 9 and becomes 3 at level 10.
        FloatNumeric range(2);
        family.OnModifyExplosionRange(info, range);
        EXPECT_FLOAT_EQ(range.Update(), 2 * scale) << level;
    }
}

}  // namespace
}  // namespace holeflame
