// The base of the weapon skills' projectiles: a 30-unit linear flight, fighters hit, obstacles finish it.
#include <gtest/gtest.h>

#include "Gen/WeaponSkillRowReads.h"
#include "Main/Fight/SkillWeapon/WeaponSkillBulletBase.h"
#include "engine/tween/Tweens.h"
#include "support/GunLineFixture.h"

namespace fight {
namespace {

class CountingBullet : public WeaponSkillBulletBase {
public:
    int Hits = 0, Finishes = 0;

protected:
    void OnCauseDamage(HealtherController&) override { ++Hits; }
    void OnFinish() override {
        ++Finishes;
        WeaponSkillBulletBase::OnFinish();
    }
};

class WeaponSkillBulletBaseTest : public GunLineTest {
protected:
    CountingBullet& Launch(eng::Vector3 at, eng::Vector2 direction, float speed) {
        eng::GameObject* o = eng::Templates::Instantiate("Prefabs/Fight/Bullet4", &M->GetTransform());
        EXPECT_NE(o, nullptr);
        o->GetTransform().SetLocalPosition(at);
        auto* b = o->AddComponent<CountingBullet>();
        b->SetDirection(direction, speed);
        _bullet = eng::Handle<CountingBullet>(b);
        return *b;
    }
    CountingBullet* Live() const { return _bullet.Get(); }
    eng::Handle<CountingBullet> _bullet;
};

TEST_F(WeaponSkillBulletBaseTest, FliesThirtyUnitsAtItsSpeedThenGoes) {
    CountingBullet& b = Launch({-4, -6, 0}, {1, 0}, 10);
    EXPECT_NEAR(b.GetTransform().LocalRotation(), -90, 1e-4) << "its up axis along the direction";
    Run(1.5);
    ASSERT_TRUE(Live());
    EXPECT_NEAR(b.GetTransform().LocalPosition().X, 11, 0.3);
    Run(1.7);
    EXPECT_FALSE(Live());
}

TEST_F(WeaponSkillBulletBaseTest, HitsFightersAndFinishesOnAnObstacle) {
    Target z = Place({0, 2, 0});
    static const nlohmann::json doc = nlohmann::json::parse(R"({
        "Name": "Rock", "Layer": "Obstacle", "Tag": "Obslacle",
        "Components": [{"Type": "BoxCollider2D", "Size": [1.2, 0.8]}]})");
    eng::GameObject* rock = eng::Templates::Parse(doc, "Tests/Rock")->Instantiate(&M->GetTransform());
    ASSERT_NE(rock, nullptr);
    rock->GetTransform().SetLocalPosition({0, 5, 0});
    Launch({0, 0, 0}, {0, 1}, 10);
    Run(0.35);
    ASSERT_TRUE(Live());
    EXPECT_EQ(Live()->Hits, 1) << "the zombie on its way";
    EXPECT_EQ(Live()->Finishes, 0);
    Run(0.45);
    EXPECT_FALSE(Live()) << "removed at the obstacle";
    EXPECT_EQ(z.Log->Hits.size(), 0u) << "the base deals nothing itself";
}

TEST(WeaponSkillRowReads, TheComponentsReadWhatTheTableLists) {
    using F = cfg::SkillRowField;
    const auto& reads = cfg::WeaponSkillRowReads();
    ASSERT_EQ(reads.size(), 7u);
    // The chicken: its lifetime, its run speed and its peck (ChickenTest); the ghost bullet: its flight,
    // its hit and its pierce count (WeaponSkillsTest.Weapon4GhostReadsItsRow).
    EXPECT_EQ(reads[0].RowId, 100001);
    EXPECT_STREQ(reads[0].Reader, "WeaponJiMono");
    EXPECT_EQ(reads[0].Fields, (std::vector<F>{F::Duration, F::Speed, F::DamageFactor}));
    EXPECT_EQ(reads[1].RowId, 100004);
    EXPECT_STREQ(reads[1].Reader, "WeaponYouLingMono");
    EXPECT_EQ(reads[1].Fields, (std::vector<F>{F::Speed, F::DamageFactor, F::Puncture}));
    // Weapon 8's bolt: its flight and its hit (ProjectileWeaponsTest.Weapon8BoltFliesThroughAndMarksOnlySurvivors).
    EXPECT_EQ(reads[2].RowId, 100002);
    EXPECT_STREQ(reads[2].Reader, "WeaponShenLuoMono");
    EXPECT_EQ(reads[2].Fields, (std::vector<F>{F::Speed, F::DamageFactor}));
    // The drone bullet flies at 28 with its own pierce and hits at the weapon's rate; the grounds and the laser
    // hit by the unit's health or the hero's attack: they need their rows, no field of them.
    const std::vector<std::pair<int, std::string>> rowOnly = {{100002, "WeaponTianXingZheSkillBullet"},
                                                              {100003, "WeaponChenFaZheMono"},
                                                              {100003, "WeaponYiFuLiTeHuoKen"},
                                                              {100003, "WeaponSiXingJiguang"}};
    for (size_t i = 0; i < rowOnly.size(); ++i) {
        SCOPED_TRACE(rowOnly[i].second);
        EXPECT_EQ(reads[3 + i].RowId, rowOnly[i].first);
        EXPECT_EQ(reads[3 + i].Reader, rowOnly[i].second);
        EXPECT_TRUE(reads[3 + i].Fields.empty());
    }
}

}  // namespace
}  // namespace fight
