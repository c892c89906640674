// The ground devices 1 to 6 on still zombies: mine and freeze-trap rows, spike groups and the wave
// variants, electric towers, the grinder and the bulldozer, their previews and their bad input.
#include <algorithm>
#include <cmath>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundModifiers.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {
namespace {

using Base::Util::AudioManager;

// The hits a unit takes (as dealt, before the pipeline) and, optionally, answers to the device questions.
class Hits : public ISkillHandler {
public:
    // The numbers are copied out when the hit arrives, so a test can compare them long after the
    // context is gone.
    struct Hit {
        float Damage;
        bool IsGround;
        float DelayDestoryTime;
    };
    std::vector<Hit> Taken;
    // Defuse answers the mine's question and RefuseDefeat the push-back's. Both are read at the
    // moment of asking, so a test may set them after the zombie is placed, as long as no frame has
    // run.
    bool Defuse = false, RefuseDefeat = false;
    int Asked = 0;
    void OnModifyDamage(HealtherController&, DamageContext& c) override {
        Taken.push_back({c.Damage.Update(), c.IsGround, c.DelayDestoryTime});
    }
    // Asked counts this question alone; OnPrevDefeat leaves no trace.
    bool OnPrevDiLeiExplosion(HealtherController&) override {
        ++Asked;
        return Defuse;
    }
    bool OnPrevDefeat(HealtherController&) override { return RefuseDefeat; }
};

class GroundTest : public HouseEquipTest {
protected:
    // A zombie of kind 1 without its own abilities standing at pos with a hit log; health 1 makes it die
    // at the first hit.
    ZombieInstPtr Still(FightManager& m, eng::Vector3 pos, std::shared_ptr<Hits>* hits = nullptr,
                        int health = 1000000) {
        ZombieInstPtr z = Spawn(m, 1, pos);
        // The kind's own handlers go first, which leaves the log as the sole handler on the
        // zombie, so nothing of the zombie's own changes the hits or answers the device.
        z->SkillHandlers.clear();
        Unit(z).SetStopMove("test", true);
        Unit(z).SetStopAttack("test", true);
        // Current and maximum health are set together. The default of a million keeps a zombie
        // alive through the hits of a test.
        z->Health = z->HealthMax = health;
        auto log = std::make_shared<Hits>();
        z->SkillHandlers.push_back(log);
        if (hits) *hits = log;
        return z;
    }
    // Needs a zombie whose object still exists: Transform.Get() gives null once it has been
    // removed.
    static float Y(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().Position().Y; }
    // One device hit of equip at factor 1, as dealt.
    static float Base(HouseEquipInst& equip) { return FightUtils::Damage(equip, 1).Damage.Update(); }
    // The objects under parent carrying T, with their world positions.
    template <class T>
    static std::vector<eng::Vector3> Positions(eng::Transform& parent) {
        std::vector<eng::Vector3> out;
        // Objects already marked for destruction can still hang under the parent until the frame
        // ends, so they are left out.
        for (T* device : parent.GetGameObject()->GetComponentsInChildren<T>(true))
            if (!device->IsDestroying()) out.push_back(device->GetTransform().Position());
        return out;
    }
    static eng::Transform& Refresher(FightManager& m, const char* name) {
        eng::Transform* t = m.GetTransform().TryFind(name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    void Grinder(const char* text);
    // Counts the mine components still present, which includes a defused mine while it blinks. A
    // row holds five, so four rows give 20.
    static int Mines(eng::Transform& rows) {
        return static_cast<int>(rows.GetGameObject()->GetComponentsInChildren<GM::HouseEquipGaoBaoDiLeiSkill>().size());
    }
};

TEST_F(GroundTest, QualityFourMinesLayFourRowsAndAllAreNewEveryCooldownUsedOrNot) {
    Put(HousePartEnum::JiGuan, 1, 4);  // "0,200%", cooldown 12 s
    FightManager& m = StartMounted();
    eng::Transform& rows = Refresher(m, "HouseEquip1Refresh");
    Run(0.02);  // laid in the first frame
    ASSERT_EQ(rows.ChildCount(), 4);
    // Rows are 1.1 apart going up: -7, -5.9, -4.8 and -3.7.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rows.GetChild(i)->Position().Y, -7 + 1.1f * i, 1e-4) << i;
    auto mine = rows.GetChild(0)->GetGameObject()->GetComponentInChildren<GM::HouseEquipGaoBaoDiLeiSkill>();
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(mine->DamageFactor(), 2.0f);
    EXPECT_TRUE(mine->IsFromFight());
    ASSERT_EQ(Mines(rows), 20);

    const eng::Vector3 at = mine->GetTransform().Position();
    ZombieInstPtr z = Still(m, at);
    Run(0.5);
    EXPECT_EQ(Mines(rows), 19) << "a used mine leaves a gap";
    // Left in place, the zombie would set off a mine of the new rows and the count would stop at
    // 19.
    eng::Object::Destroy(z->Transform.Get());  // off the new rows
    // Brings the clock to 0.02 + 0.5 + 11.6 = 12.12 s, just past the 12 s cooldown.
    Run(11.6);
    EXPECT_EQ(Mines(rows), 20) << "every row is laid again";
    // Still four rows, so the new ones replace the old instead of piling up on them.
    EXPECT_EQ(rows.ChildCount(), 4);
}

TEST_F(GroundTest, AMineBlastHitsTheZombiesAroundAsGroundHitsAndKnocksBackOnlyPlainSurvivors) {
    Put(HousePartEnum::JiGuan, 1, 1);  // one row at y -7, factor 1.4
    FightManager& m = StartMounted();
    eng::Transform& rows = Refresher(m, "HouseEquip1Refresh");
    std::shared_ptr<Hits> toucher, survivor, dying, elite, far;
    // The toucher stands on the mine at (0, -7). The others are placed around it: plain and doomed
    // at a distance of about 1.41, the elite at 1.6, which must be hit, and the far one at 2.5,
    // which must not.
    Still(m, {0, -7, 0}, &toucher);
    ZombieInstPtr plain = Still(m, {1, -6, 0}, &survivor);
    ZombieInstPtr doomed = Still(m, {-1, -6, 0}, &dying, 1);
    ZombieInstPtr strong = Still(m, {0, -5.4f, 0}, &elite);
    // Set before the first frame runs, so the zombie is already an elite when the blast decides
    // whom to knock back.
    strong->IsJingYing = true;
    Still(m, {0, -4.5f, 0}, &far);  // 2.5 from the mine
    const float expected = Base(*Slot(HousePartEnum::JiGuan)->EquipInst) * 1.4f;
    Run(0.05);
    // Exactly one hit each: the toucher gets no extra one for the contact, and the damage does not
    // fall off with distance.
    for (auto* log : {&toucher, &survivor, &dying, &elite}) {
        ASSERT_EQ((*log)->Taken.size(), 1u);
        EXPECT_TRUE((*log)->Taken[0].IsGround);
        EXPECT_NEAR((*log)->Taken[0].Damage, expected, 0.01f);
    }
    EXPECT_TRUE(far->Taken.empty());
    // One of the row's five mines went off; the blast does not set off its neighbours.
    EXPECT_EQ(Mines(rows), 4);
    EXPECT_NE(m.GetTransform().TryFind("EffectExplosion"), nullptr);
    Run(0.6);
    // Knocked back by 0.3, from -6 to -5.7, while the elite below keeps its height although it
    // took the same damage.
    EXPECT_NEAR(Y(plain), -5.7f, 1e-3);
    EXPECT_NEAR(Y(strong), -5.4f, 1e-4);
    EXPECT_TRUE(doomed->IsDead) << doomed->Health;
    EXPECT_EQ(m.GetTransform().TryFind("EffectExplosion"), nullptr) << "the effect removes itself";
}

// A defused mine stays in the scene for a while, so it must remember that it is spent. The test
// sends a second zombie onto it during that time.
TEST_F(GroundTest, ADefusedMineBlinksAwayWithoutDamageAndIgnoresASecondToucher) {
    Put(HousePartEnum::JiGuan, 1, 1);
    FightManager& m = StartMounted();
    eng::Transform& rows = Refresher(m, "HouseEquip1Refresh");
    std::shared_ptr<Hits> defuser, next;
    Still(m, {0, -7, 0}, &defuser);
    defuser->Defuse = true;
    Run(0.05);
    EXPECT_EQ(defuser->Asked, 1);
    // Overlaps the blinking mine, 0.1 from its middle. This zombie would not defuse it, so a
    // second question would end in a blast and show up in its log.
    Still(m, {0.1f, -7, 0}, &next);
    Run(0.5);
    EXPECT_EQ(next->Asked, 0);
    EXPECT_TRUE(defuser->Taken.empty());
    EXPECT_TRUE(next->Taken.empty());
    EXPECT_EQ(m.GetTransform().TryFind("EffectExplosion"), nullptr);
    EXPECT_EQ(Mines(rows), 5) << "still blinking";
    // The mine is present at 0.55 s and gone at 1.75 s, so the blinking has to end between the
    // two.
    Run(1.2);
    EXPECT_EQ(Mines(rows), 4);
}

TEST_F(GroundTest, AFreezeTrapFreezesTheZombiesAroundForElementOneSecondsWithoutDamageOrAsking) {
    // Element 1 is the freeze time in seconds, here 1.25, and not a percentage as with the mines.
    Put(HousePartEnum::JiGuan, 2, 1);  // "0,1.25"
    FightManager& m = StartMounted();
    eng::Transform& rows = Refresher(m, "HouseEquip2Refresh");
    Run(0.02);
    ASSERT_EQ(rows.ChildCount(), 1);
    std::shared_ptr<Hits> toucher, near;
    ZombieInstPtr first = Still(m, {0, -7, 0}, &toucher);
    toucher->Defuse = true;  // never asked
    // About 1.56 from the trap, so it is frozen by the area effect and not by stepping on the
    // trap.
    ZombieInstPtr second = Still(m, {1.2f, -6, 0}, &near);
    Run(0.05);
    EXPECT_EQ(toucher->Asked, 0);
    EXPECT_TRUE(Unit(first).IsFroze());
    EXPECT_TRUE(Unit(second).IsFroze());
    EXPECT_NE(m.GetTransform().TryFind("SkillBb_explosion"), nullptr);
    // Of the five traps in the row one is used up, although two zombies were frozen.
    EXPECT_EQ(rows.GetGameObject()->GetComponentsInChildren<GM::HouseEquipBingDongXianJingSkill>().size(), 4u);
    // Checks either side of the 1.25 s: at 1.15 s after the zombies were placed the first is still
    // frozen, at 1.35 s it is free.
    Run(1.1);
    EXPECT_TRUE(Unit(first).IsFroze());
    Run(0.2);
    EXPECT_FALSE(Unit(first).IsFroze());
    EXPECT_TRUE(toucher->Taken.empty());
    EXPECT_TRUE(near->Taken.empty());
}

TEST_F(GroundTest, SpikeGroupsStandInRowsOfUpToThreeFromMinusSixAndAHalf) {
    struct Case {
        int N;
        std::vector<std::pair<float, float>> At;
    };
    // The spacing depends on how many groups share a row: one stands at 0, two at -2.7 and 2.7,
    // three at -3.6, 0 and 3.6. Five make a full row of three and, 2 units higher, a row of two
    // with its own spacing.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {{0, -6.5f}}},
        {2, {{-2.7f, -6.5f}, {2.7f, -6.5f}}},
        {3, {{-3.6f, -6.5f}, {0, -6.5f}, {3.6f, -6.5f}}},
        {5, {{-3.6f, -6.5f}, {0, -6.5f}, {3.6f, -6.5f}, {-2.7f, -4.5f}, {2.7f, -4.5f}}},
    };
    Start();
    HousePartInst part(HousePartEnum::JiGuan);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        // The count is element 0 of the text, so it is replaced before the equip is built and
        // handed to the modifier. A count of 0 must lay nothing.
        SetParam(3, 1, std::to_string(c.N) + ",40%");
        HouseEquipInst equip(3, 1);
        eng::GameObject* parent = eng::GameObject::Create("Spikes");
        SkillFactory::HouseEquipModifier(3)->OnInitFight(part, equip, &parent->GetTransform(), 0, true);
        const auto at = Positions<GM::HouseEquipDiCiSkillGroup2>(parent->GetTransform());
        ASSERT_EQ(at.size(), c.At.size());
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].X, c.At[i].first, 1e-4) << i;
            EXPECT_NEAR(at[i].Y, c.At[i].second, 1e-4) << i;
        }
        // Each case has its own parent, removed here so that its groups do not stay on into the
        // next case.
        eng::Object::Destroy(parent);
    }
}

TEST_F(GroundTest, AZombieInTwoSpikeGroupsOfOneDeviceIsHitOncePerSecondInTotal) {
    FightManager& m = Start();
    m.RoleHealtherInst->Attack = 1000;
    HouseEquipInst equip(3, 1);  // "1,40%", range 150
    // With a range of 1.5 and centres at -0.5 and 0.5, the zombie at 0 is well inside both groups.
    // Both are bound to the same equip, which is what makes them share the one-second interval.
    for (float x : {-0.5f, 0.5f}) {
        eng::GameObject* group = eng::Templates::Instantiate(GM::HouseEquip3Modifier::GroupPath, &m.GetTransform());
        group->GetTransform().SetLocalPosition({x, 0, 0});
        group->GetComponent<GM::HouseEquipDiCiSkillGroup2>()->Set(equip, true);
        EXPECT_FLOAT_EQ(group->GetComponent<GM::HouseEquipDiCiSkillGroup2>()->Range(), 1.5f);
    }
    std::shared_ptr<Hits> hits;
    Still(m, {0, 0, 0}, &hits);
    Run(3.05);
    // Separate intervals for the two groups would give eight hits in this time.
    ASSERT_EQ(hits->Taken.size(), 4u);  // at 0, 1, 2 and 3 s
    EXPECT_NEAR(hits->Taken[0].Damage, Base(equip) * 0.4f, 0.01f);
}

TEST_F(GroundTest, SpikeWaveVariantsRestartTheirSpikesInTurnAndAgainAfterSixSeconds) {
    FightManager& m = Start();
    HouseEquipInst equip(3, 1);
    eng::GameObject* wave = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestDiCiWave", &m.GetTransform());
    ASSERT_NE(wave, nullptr);
    wave->GetComponent<GM::HouseEquipDiCiSkillGroup>()->Set(equip, true);
    std::vector<GM::HouseEquipDiCiSkill*> spikes = wave->GetComponentsInChildren<GM::HouseEquipDiCiSkill>();
    ASSERT_EQ(spikes.size(), 5u);
    // The group and its spikes are separate devices and are bound one by one; the group's Set is
    // not relied on to pass the equip down.
    for (auto* spike : spikes) spike->Set(equip, true);
    EXPECT_FLOAT_EQ(spikes[0]->DamageInterval(), 1);
    EXPECT_FLOAT_EQ(spikes[0]->DamageFactor(), 0.4f);
    // Fetches the entry on track 0 anew at each call, so a spike that has restarted since the last
    // look is read by its new entry.
    auto entry = [&](const char* path) {
        return wave->GetTransform().Find(path)->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->Current(0);
    };
    Run(0.12);  // the wave started one frame in: spike k restarted at k x 0.05 s
    EXPECT_EQ(entry("Row0/DiCi2")->Animation(), "chu xian");
    // Neighbours start 0.05 s apart, so the earlier spike is ahead by about that much; 0.03 leaves
    // room for frame steps.
    EXPECT_GT(entry("Row0/DiCi0")->TrackTime(), entry("Row0/DiCi1")->TrackTime() + 0.03f);
    EXPECT_GT(entry("Row0/DiCi1")->TrackTime(), entry("Row0/DiCi2")->TrackTime() + 0.03f);
    // The delay follows the place within the row, so spikes of the same number in different rows
    // run in step.
    EXPECT_NEAR(entry("Row0/DiCi1")->TrackTime(), entry("Row1/DiCi1")->TrackTime(), 1e-4);
    // A spike left alone loops: "chu xian" 0.4 s, "xiaoshi" 0.4 s, a 0.1 s pause, "chu xian" again.
    Run(0.4);
    EXPECT_EQ(entry("Row0/DiCi2")->Animation(), "xiaoshi");
    // At 1.02 s its loop of 0.4 + 0.4 + 0.1 = 0.9 s has come round, as 0.1 + 0.9 = 1.0.
    Run(0.5);
    EXPECT_EQ(entry("Row0/DiCi2")->Animation(), "chu xian");
    // The next wave, 6 s after the first ended (0.9 s), restarts them in turn again.
    Run(5.98);
    EXPECT_LT(entry("Row0/DiCi0")->TrackTime(), 0.25f);
    EXPECT_GT(entry("Row0/DiCi0")->TrackTime(), entry("Row0/DiCi1")->TrackTime());

    std::shared_ptr<Hits> hits;
    Still(m, spikes[4]->GetTransform().Position(), &hits);
    // Hits fall at 0, 1 and 2 s. A spike with an interval of its own would add more to the log.
    Run(2.05);
    EXPECT_EQ(hits->Taken.size(), 3u) << "the wave and its spikes share one interval";
}

TEST_F(GroundTest, ATowerHitsAndSlowsOnEachEntryButNotWhileTheZombieStays) {
    // The elements are the number of towers, the damage factor and the slow time in seconds.
    Put(HousePartEnum::JiGuan, 4, 1);  // "1,60%,1.2"
    FightManager& m = StartMounted();
    const auto towers = Positions<GM::HouseEquipShuangZiDianTaSkill>(m.GetTransform());
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_NEAR(towers[0].Y, -4.6f, 1e-4);
    std::shared_ptr<Hits> hits;
    ZombieInstPtr z = Still(m, {1, -4.6f, 0}, &hits);
    Run(0.05);
    ASSERT_EQ(hits->Taken.size(), 1u);
    EXPECT_NEAR(hits->Taken[0].Damage, Base(*Slot(HousePartEnum::JiGuan)->EquipInst) * 0.6f, 0.01f);
    EXPECT_TRUE(Unit(z).HasEffect("hs4"));
    // At 1.3 s the slow has run out, yet the zombie has not moved. Staying inside gives neither a
    // second hit nor a new slow.
    Run(1.25);
    EXPECT_FALSE(Unit(z).HasEffect("hs4")) << "slowed for 1.2 s";
    EXPECT_EQ(hits->Taken.size(), 1u);
    // Frames must run while the zombie is outside, or the tower would not notice that it left and
    // the return would not count as an entry.
    z->Transform.Get()->GetTransform().SetPosition({1, -2, 0});
    Run(0.1);
    z->Transform.Get()->GetTransform().SetPosition({1, -4.6f, 0});
    Run(0.1);
    EXPECT_EQ(hits->Taken.size(), 2u);
    EXPECT_TRUE(Unit(z).HasEffect("hs4"));
}

TEST_F(GroundTest, TowersAfterTheFirstStandSeededGapsOfOneAndAHalfToThreeHigher) {
    Put(HousePartEnum::JiGuan, 4, 4);  // "2,90%,1.8"
    // Builds a whole fight, reads the tower heights and takes the fight down again. The short Run
    // lets the destruction finish before the next fight starts.
    auto heights = [this] {
        FightManager& m = StartMounted();
        auto at = Positions<GM::HouseEquipShuangZiDianTaSkill>(m.GetTransform());
        std::vector<float> ys;
        for (auto& p : at) ys.push_back(p.Y);
        eng::Object::Destroy(m.GetGameObject());
        Run(0.05);
        return ys;
    };
    const std::vector<float> first = heights();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0], -4.6f, 1e-4);
    EXPECT_GE(first[1] - first[0], 1.5f);
    EXPECT_LE(first[1] - first[0], 3.0f);
    // The seed has to be set before heights() starts the next fight. The heights must then be
    // exactly those of the first one, so the random gap may come from nothing but the fight's
    // seed.
    FightManager::SetNextSeed(20261229);
    EXPECT_EQ(heights(), first);
}

TEST_F(GroundTest, TheGrinderStandsSixSecondsHittingEverySecondAtHalfAndTheZoneReArmsTenSecondsAfterFiring) {
    // The percent sign is optional: "50%" and "50" must both give a factor of 0.5.
    for (const char* text : {"6,50%,4", "6,50,4"}) {
        SCOPED_TRACE(text);
        Grinder(text);
        // The first fight has to be gone before the second pass, or its grinder and sound would
        // still be found there.
        eng::Object::Destroy(FightManager::Instance()->GetGameObject());
        Run(0.05);
    }
}

// A failed ASSERT leaves just this helper; the calling test goes on to destroy the fight and try
// the next text.
void GroundTest::Grinder(const char* text) {
    // The loop sound is looked up through the manager, so one must exist before the grinder
    // starts. An existing one is kept.
    if (!AudioManager::Instance()) {
        ASSERT_NE(AudioManager::Create(), nullptr);
    }
    SetParam(5, 1, text);
    Put(HousePartEnum::JiGuan, 5, 1);
    FightManager& m = StartMounted();
    std::shared_ptr<Hits> hits;
    Still(m, {0, -7, 0}, &hits);
    Run(0.05);
    eng::Transform* grinder = m.GetTransform().TryFind("SkillJiaoRouJi");
    ASSERT_NE(grinder, nullptr);
    ASSERT_NE(AudioManager::LoopSource("jrj"), nullptr);
    EXPECT_TRUE(AudioManager::LoopSource("jrj")->IsPlaying());
    // It starts near -8.2 - 2 = -10.2 and has barely risen after 0.05 s; half a second later it
    // must stand at -8.2.
    EXPECT_LT(grinder->Position().Y, -9.5f) << "it rises from 2 units below";
    EXPECT_FLOAT_EQ(grinder->GetGameObject()->GetComponent<eng::SkeletonAnimation>()->TimeScale, 1.5f);
    Run(0.5);
    EXPECT_NEAR(grinder->Position().Y, -8.2f, 1e-3);
    Run(5.4);  // 5.95 s
    // Hits at 0, 1, 2, 3, 4 and 5 s make six; the grinder leaves at 6 s without a seventh.
    ASSERT_EQ(hits->Taken.size(), 6u);
    for (auto& hit : hits->Taken) EXPECT_NEAR(hit.Damage, Base(*Slot(HousePartEnum::JiGuan)->EquipInst) * 0.5f, 0.01f);
    EXPECT_TRUE(AudioManager::LoopSource("jrj") && AudioManager::LoopSource("jrj")->IsPlaying());
    // Crosses the six-second mark, at 6.05 s. The object must be gone and the loop stopped,
    // whether its source still exists or not, which is why the pointer is tested first.
    Run(0.1);
    EXPECT_EQ(m.GetTransform().TryFind("SkillJiaoRouJi"), nullptr);
    EXPECT_FALSE(AudioManager::LoopSource("jrj") && AudioManager::LoopSource("jrj")->IsPlaying());
    Run(3.85);  // 9.9 s: still waiting
    EXPECT_EQ(m.GetTransform().TryFind("SkillJiaoRouJi"), nullptr);
    // At 10.1 s the zone is armed again. The zombie has stood in it since the start, so arming
    // must also look for zombies already inside and not wait for a new entry.
    Run(0.2);
    EXPECT_NE(m.GetTransform().TryFind("SkillJiaoRouJi"), nullptr) << "re-armed with the zombie inside: fires at once";
}

TEST_F(GroundTest, TheBulldozerPushesUpToTheLineAndBeyondBySeedHitsAndRemovesAKillSoon) {
    Put(HousePartEnum::JiGuan, 6, 1);  // "180%,12"
    FightManager& m = StartMounted();
    std::shared_ptr<Hits> plainHits, bossHits, doomedHits;
    ZombieInstPtr plain = Still(m, {0, -6, 0}, &plainHits);
    plainHits->RefuseDefeat = true;  // not asked
    // The boss stands close to the others and takes the same damage, so the one thing that sets it
    // apart is that it is not pushed.
    ZombieInstPtr boss = Still(m, {0.6f, -6.5f, 0}, &bossHits);
    boss->IsBoss = true;
    ZombieInstPtr doomed = Still(m, {-0.6f, -6.5f, 0}, &doomedHits, 1);
    Run(0.05);
    eng::Transform* bulldozer = m.GetTransform().TryFind("SkillTuiChan");
    ASSERT_NE(bulldozer, nullptr);
    EXPECT_NEAR(bulldozer->Position().Y, -8.1f, 1e-4);
    // The bulldozer is there at 0.05 s but has not hit yet: the damage comes with its "Tui" event,
    // not with its appearance.
    EXPECT_TRUE(plainHits->Taken.empty());
    Run(0.2);  // "Tui" at 0.2 s after the bulldozer came
    // Holds the expected damage, base times 1.8, and not the bare factor.
    const float factor = Base(*Slot(HousePartEnum::JiGuan)->EquipInst) * 1.8f;
    for (auto* log : {&plainHits, &bossHits, &doomedHits}) {
        ASSERT_EQ((*log)->Taken.size(), 1u);
        EXPECT_NEAR((*log)->Taken[0].Damage, factor, 0.01f);
        EXPECT_FLOAT_EQ((*log)->Taken[0].DelayDestoryTime, 0.4f);
    }
    // Dead and removed are two different states here: the hit carries a destroy delay of 0.4 s, so
    // the body outlives the kill by that long.
    ASSERT_TRUE(doomed->IsDead);
    EXPECT_NE(doomed->Transform.Get(), nullptr);
    // The body is still there at 0.55 s and gone at 0.70 s, which brackets the hit at a little
    // over 0.2 s plus the 0.4 s delay.
    Run(0.3);
    EXPECT_NE(doomed->Transform.Get(), nullptr);
    Run(0.15);
    EXPECT_EQ(doomed->Transform.Get(), nullptr) << "removed 0.4 s after the kill";
    Run(0.25);
    // The push ends 2 to 5 units above the line at -5.2, that is between -3.2 and -0.2. The exact
    // place depends on the seed, so a range is checked.
    EXPECT_GE(Y(plain), -5.2f + 2 - 1e-3);
    EXPECT_LE(Y(plain), -5.2f + 5 + 1e-3);
    EXPECT_NEAR(Y(boss), -6.5f, 1e-4);
    Run(2.0);
    EXPECT_EQ(m.GetTransform().TryFind("SkillTuiChan"), nullptr) << "gone after its animation and drive";
}

TEST_F(GroundTest, PreviewsShowStillPicturesTowersAtOneHeightAndMinesLaidOnce) {
    // Calls the same OnInitFight as a fight does, but with the last argument false and under a
    // bare parent object. disY shifts the whole picture upwards.
    auto view = [](HouseEquipInst equip, float disY) {
        HousePartInst part(HousePartEnum::JiGuan);
        eng::GameObject* parent = eng::GameObject::Create("Preview");
        SkillFactory::HouseEquipModifier(equip.DataId)->OnInitFight(part, equip, &parent->GetTransform(), disY, false);
        return parent;
    };
    Run(0.05);
    eng::GameObject* towers = view(HouseEquipInst(4, 4), 16);
    const auto at = Positions<GM::HouseEquipShuangZiDianTaSkill>(towers->GetTransform());
    ASSERT_EQ(at.size(), 2u);
    // Both towers stand at 16 - 5.6 = 10.4; the random gap of a fight is left out.
    for (auto& p : at) EXPECT_NEAR(p.Y, 16 - 5.6f, 1e-4);
    for (auto [id, y] : {std::pair{5, -8.2f}, std::pair{6, -8.1f}}) {
        SCOPED_TRACE(id);
        eng::GameObject* picture = view(HouseEquipInst(id, 1), 10);
        ASSERT_EQ(picture->GetTransform().ChildCount(), 1);
        eng::Transform* still = picture->GetTransform().GetChild(0);
        EXPECT_NEAR(still->Position().Y, 10 + y, 1e-4);
        auto* skeleton = still->GetGameObject()->GetComponent<eng::SkeletonAnimation>();
        EXPECT_EQ(skeleton->SortingOrder(), -2);
        // The device component is on the template, but it must be switched off and have no equip,
        // so that the picture neither moves nor hits.
        auto* device = still->GetGameObject()->GetComponent<GM::HouseEquipSkillBase>();
        EXPECT_FALSE(device->Enabled());
        EXPECT_EQ(device->Equip(), nullptr) << "not bound";
    }
    eng::GameObject* mines = view(HouseEquipInst(1, 2), 0);
    eng::Transform& rows = *mines->GetTransform().Find("HouseEquip1Refresh");
    Run(0.05);
    ASSERT_EQ(rows.ChildCount(), 2);
    // Kept as a pointer because a count of two rows would look the same after a new laying; the
    // same object 30 s later proves that the cooldown does not run in a preview.
    eng::Transform* firstRow = rows.GetChild(0);
    Run(30);
    EXPECT_EQ(rows.GetChild(0), firstRow);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

TEST_F(GroundTest, BadTextsAndRowTemplatesLogWhatIsWrongAndLayTheRest) {
    // A hundredths element that is no number gives factor 0 and names the text (here in a preview).
    SetParam(1, 1, "0,lots");
    HouseEquipInst equip(1, 1);
    HousePartInst part(HousePartEnum::JiGuan);
    eng::GameObject* parent = eng::GameObject::Create("Preview");
    SkillFactory::HouseEquipModifier(1)->OnInitFight(part, equip, &parent->GetTransform(), 0, false);
    auto mines = parent->GetComponentsInChildren<GM::HouseEquipGaoBaoDiLeiSkill>();
    // The unreadable factor costs the mines their damage but not their place: the row is laid in
    // full.
    ASSERT_EQ(mines.size(), 5u);
    EXPECT_FLOAT_EQ(mines[0]->DamageFactor(), 0);
    EXPECT_TRUE(Logs.Contains("Invalid percentage format: lots", eng::LogType::Error));

    // A row child without its mine: one error naming the template, every other mine bound.
    Logs.Clear();
    SetParam(1, 3, "0,150%");
    HouseEquipInst three(1, 3);
    // Builds the refresher directly instead of through the modifier, because the row path has to
    // be exchanged before Set lays the rows. No frame runs before the checks, so laying and
    // logging happen inside Set.
    auto* refresher = eng::GameObject::Create("Rows")->AddComponent<GM::HouseEquip1RefreshMono>();
    refresher->SetRowPath("Prefabs/Fight/SkillHouse/TestBrokenMineRow");
    refresher->Set(three, 0, false);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 1);
    EXPECT_TRUE(
        Logs.Contains("template \"Prefabs/Fight/SkillHouse/TestBrokenMineRow\": child \"Plain\"", eng::LogType::Error));
    auto laid = refresher->GetGameObject()->GetComponentsInChildren<GM::HouseEquipGaoBaoDiLeiSkill>();
    ASSERT_EQ(laid.size(), 3u);
    // The child without a mine must not stop the binding of the others: "150%" reaches them as
    // 1.5.
    for (auto* mine : laid) EXPECT_FLOAT_EQ(mine->DamageFactor(), 1.5f);
}

}  // namespace
}  // namespace houseequip
