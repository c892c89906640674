/*
 * Runs the battle's visual effects under a started FightManager and checks what appears, what it
 * damages and that it leaves again. SetUp keeps the manager in M, Run advances the clock, and the
 * manager's pools are then counted to see whether texts, explosions, sparks, puffs and smoke were
 * handed back. Damage is observed through HitCounter handlers on bare targets or spawned zombies.
 * Effects that are destroyed instead of pooled are followed through an eng::Handle or looked up by
 * name, since a raw pointer would dangle. The camera shake tests compare positions and remaining
 * time.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/DropOut.h"
#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectHeDan.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/Effect/EffectYanWu.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/UI/Common/CameraShake.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "holdout_paths.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

TEST(DamageTextFormat, ThousandsAndMillionsRoundToTwoDecimals) {
    // The unit is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousand and rounds to 1000K, not 1M. Trailing zeros are dropped, as in 1.5K.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},    {1000, "1K"},       {1500, "1.5K"},   {1234, "1.23K"},
        {999999, "1000K"}, {1000000, "1M"}, {2345678, "2.35M"}, {10500, "10.5K"},
    };
    for (auto& [damage, text] : cases) EXPECT_EQ(DamageText::FormatDamage(damage), text) << damage;
}

class EffectsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
    }
    // A unit on the layer "Zombie" at pos, counting its hits.
    std::shared_ptr<HitCounter> Target(eng::Vector3 pos, int health = 1000000) {
        eng::GameObject* o = eng::GameObject::Create("target", &M->GetTransform());
        o->SetLayer(eng::Layers::NameToLayer("Zombie"));
        o->GetTransform().SetLocalPosition(pos);
        eng::GameObject::Create("Effect", &o->GetTransform());
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
        auto record = std::make_shared<Healther>();
        // The serial gives targets within one test distinct ids.
        record->Id = "t" + std::to_string(++_serial);
        record->HealthMax = record->Health = health;
        record->Transform = eng::Handle<eng::GameObject>(o);
        auto counter = std::make_shared<HitCounter>();
        record->SkillHandlers.push_back(counter);
        o->AddComponent<HealtherController>()->healther = record;
        // Records stay in creation order, so a test can read the health of its first target as
        // _records[0].
        _records.push_back(record);
        return counter;
    }
    // Takes the first row of the skill table, so the tests do not depend on a particular id.
    int SkillId() const { return Base::Util::TablesUtil::Tables().TbSkill().DataList().front().Id; }

    FightManager* M = nullptr;
    std::vector<HealtherPtr> _records;
    int _serial = 0;
};

TEST_F(EffectsTest, AtMostFiftyOneTextsExistAtOnce) {
    for (int i = 0; i < 51; ++i) ASSERT_NE(DamageText::Create({0, 0, 0}, i, false), nullptr) << i;
    EXPECT_EQ(M->DamageTextPool->CountActive(), 51);
    // At the limit Create returns null, so callers must be ready to get no text.
    EXPECT_EQ(DamageText::Create({0, 0, 0}, 52, false), nullptr);
    Run(1);  // popped and faded: back in the pool
    EXPECT_EQ(M->DamageTextPool->CountActive(), 0);
    EXPECT_NE(DamageText::Create({0, 0, 0}, 1, false), nullptr);
}

TEST_F(EffectsTest, TextsAreStyledAndReturnOutOfSight) {
    DamageText* crit = DamageText::Create({1, 2, 0}, 1500, true);
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->Text()->Text(), "1.5K");
    EXPECT_EQ(crit->Text()->FontSize(), 7);
    EXPECT_FLOAT_EQ(crit->Text()->GetColor().G, 215.0f / 255);
    DamageText* rising = DamageText::CreateEx({0, 0, 0}, "+5", {0, 1, 0, 1}, 7, true);
    ASSERT_NE(rising, nullptr);
    // With the last argument true the text has full scale as soon as it is created, before any
    // time has passed.
    EXPECT_FLOAT_EQ(rising->GetTransform().LocalScale().X, 1);
    Run(1);
    // A returned text is parked at IdlePosition instead of being switched off. Its active flag
    // therefore cannot tell whether it is in use; the pool's counts can.
    EXPECT_EQ(crit->GetTransform().LocalPosition().X, DamageText::IdlePosition.X);
    EXPECT_TRUE(crit->GetGameObject()->ActiveSelf());  // idle texts stay active
}

TEST_F(EffectsTest, ReleasingATextTwiceIsDetected) {
    DamageText* t = DamageText::Create({0, 0, 0}, 5, false);
    ASSERT_NE(t, nullptr);
    t->Release();
    // Clearing the log ensures that the error found below comes from the second release.
    Logs.Clear();
    t->Release();
    EXPECT_TRUE(Logs.Contains("already been released", eng::LogType::Error));
    // The text must sit in the pool once. A second entry would let two later callers receive the
    // same object.
    EXPECT_EQ(M->DamageTextPool->CountInactive(), 1);
}

TEST_F(EffectsTest, AnExplosionHitsAtMostFiftyAndANestedOneCannotDisturbIt) {
    std::vector<std::shared_ptr<HitCounter>> near, far;
    // The two groups stand six units apart and the blasts have radius 2, so neither blast reaches
    // the other group.
    for (int i = 0; i < 55; ++i) near.push_back(Target({-3, 0, 0}));
    for (int i = 0; i < 10; ++i) far.push_back(Target({3, 0, 0}));
    const int skill = SkillId();
    // The first hit of the outer explosion sets off another one elsewhere.
    near[0]->OnFirstHit = [skill] { EffectExplosion::CreateEx({3, 0, 0}, "EffectExplosion", "")->Set(skill, 2, 1); };
    EffectExplosion* outer = EffectExplosion::CreateEx({-3, 0, 0}, "EffectExplosion", "");
    ASSERT_NE(outer, nullptr);
    outer->Set(skill, 2, 1);
    // The nested blast runs in the middle of the outer one's hits. If both used one list of found
    // targets, the outer loop would go on with the far group and miss the rest of the near one.
    // Targets are hit in creation order here, so the last five of 55 stay untouched.
    for (int i = 0; i < 55; ++i) EXPECT_EQ(near[static_cast<size_t>(i)]->Hits, i < 50 ? 1 : 0) << i;
    for (auto& f : far) EXPECT_EQ(f->Hits, 1);
}

TEST_F(EffectsTest, ExplosionsDamageWithTheSkillsRange) {
    const cfg::CfgSkill& row = Base::Util::TablesUtil::Tables().TbSkill().Get(SkillId());
    auto inside = Target({0.1f, 0, 0}, 100000);
    // ExplosionRange is a diameter, so half of it is the radius. With the centre 0.5 beyond that
    // and a collider radius of 0.2, the target's edge still lies 0.3 outside.
    auto outside = Target({row.ExplosionRange * 0.5f + 0.5f, 0, 0}, 100000);
    M->RoleHealther()->Attack = 100;
    EffectExplosion* e = EffectExplosion::Create({0, 0, 0}, SkillId(), "");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->Radius(), row.ExplosionRange * 0.5f);  // range 0: the skill's own
    EXPECT_EQ(inside->Hits, 1);
    EXPECT_EQ(outside->Hits, 0);
    // An explosion factor of 0 means that the skill's ordinary damage factor applies.
    const float factor = row.ExplosionFactor != 0 ? row.ExplosionFactor : row.DamageFactor;
    // A hero's hit carries the jitter of up to 3 %.
    const double expected = static_cast<double>(factor * 100);
    EXPECT_NEAR(100000 - _records[0]->Health, expected, std::ceil(expected * 0.03));
    // The tolerance is rounded up to at least 1, so for a very small expected value the check
    // above could accept no damage at all.
    EXPECT_GT(100000 - _records[0]->Health, 0);
}

TEST_F(EffectsTest, ShowAloneNeverDamagesAndEveryExplosionGoesBack) {
    auto t = Target({0, 0, 0});
    EffectExplosion* e = EffectExplosion::CreateEx({0, 0, 0}, "EffectExplosion", "");
    // Show only plays the effect, whereas Set in the tests above also deals damage.
    e->Show(2);
    EXPECT_EQ(t->Hits, 0);
    auto& pool = *M->PrefabToExplosion["EffectExplosion"];
    EXPECT_EQ(pool.CountActive(), 1);
    Run(0.6);  // its clip lasts 0.5 s
    EXPECT_EQ(pool.CountActive(), 0);
    // One with neither sprite nor skeleton goes back at the end of the frame.
    EffectExplosion* bare = EffectExplosion::CreateEx({0, 0, 0}, "EffectExplosion", "");
    bare->GetComponent<eng::SpriteRenderer>()->SetSprite("");
    bare->Show(2);
    Run(0.05);
    EXPECT_EQ(pool.CountActive(), 0);
}

TEST_F(EffectsTest, APooledSparkWithADashInItsPathGoesBack) {
    // Writes a minimal prefab into a temporary resource root. The root is switched only around the
    // first Create and put back at once, since later loads need the regular data.
    const auto root = Dirs.Root() / "res";
    std::filesystem::create_directories(root / "Prefabs/Fight/Hit-Spark");
    std::ofstream(root / "Prefabs/Fight/Hit-Spark/Spark.json") << R"({"Name": "Spark"})";
    eng::Resources::SetRoot(root);
    EffectShouJi2* spark = EffectShouJi2::Create("Prefabs/Fight/Hit-Spark/Spark", {0, 0, 0});
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    ASSERT_NE(spark, nullptr);
    // Slashes turn into dashes in the object's name. As this path has a dash of its own, the path
    // cannot be rebuilt from the name, and the pool has to be found by the real path.
    EXPECT_EQ(spark->GetGameObject()->Name(), "Prefabs-Fight-Hit-Spark-Spark");
    auto& pool = *M->PrefabToEffectShouJiPool["Prefabs/Fight/Hit-Spark/Spark"];
    EXPECT_EQ(pool.CountActive(), 1);
    Run(0.25);
    EXPECT_EQ(pool.CountActive(), 0);
    // The same pointer comes back although the resource root has changed, so the pool served the
    // request.
    EXPECT_EQ(EffectShouJi2::Create("Prefabs/Fight/Hit-Spark/Spark", {0, 0, 0}), spark);  // reused
}

TEST_F(EffectsTest, DeathPuffsPlayOnceAndGoBack) {
    eng::GameObject* puff = EffectDead::Create({1, 1, 0}, 7);
    ASSERT_NE(puff, nullptr);
    EXPECT_FLOAT_EQ(puff->GetTransform().LocalScale().X, 0.3f);
    EXPECT_EQ(M->PoolEffectDead->CountActive(), 1);
    Run(0.6);
    EXPECT_EQ(M->PoolEffectDead->CountActive(), 0);
    // Unlike damage texts, puffs are deactivated when they return.
    EXPECT_FALSE(puff->ActiveSelf());
    eng::Object::Destroy(M->GetGameObject());
    // Destruction needs a frame to take effect, so run briefly before asking for another puff.
    Run(0.05);
    EXPECT_EQ(EffectDead::Create({0, 0, 0}, 0), nullptr);  // no battle
}

TEST_F(EffectsTest, TheNukeHitsOnlyZombiesInTheFieldOneSecondAfterLaunch) {
    auto z = Spawn(*M, 2, {0, 5, 0});
    auto high = Spawn(*M, 2, {1, 12, 0});
    high->InitSpeed = high->FinalSpeed = 0;  // zombies walk now: keep it above the field
    auto counter = std::make_shared<HitCounter>();
    auto highCounter = std::make_shared<HitCounter>();
    z->SkillHandlers.push_back(counter);
    high->SkillHandlers.push_back(highCounter);
    // The large health lets z survive the blast, so its hits can be counted without a death
    // interfering.
    z->HealthMax = z->Health = 1000000;
    M->TriggerHeDan();
    Run(0.5);
    auto late = Spawn(*M, 2, {-1, 5, 0});
    auto lateCounter = std::make_shared<HitCounter>();
    late->SkillHandlers.push_back(lateCounter);
    EXPECT_EQ(counter->Hits, 0);
    // This makes 1.1 s since the launch, just past the blast at 1 s.
    Run(0.6);
    EXPECT_EQ(counter->Hits, 1);
    EXPECT_EQ(highCounter->Hits, 0);
    // Targets are gathered when the blast happens, not at launch, so a zombie spawned half a
    // second later is hit too.
    EXPECT_EQ(lateCounter->Hits, 1);  // in the field when the nuke went off
    Run(3);
    EXPECT_EQ(M->GetTransform().TryFind("HeDan"), nullptr);  // gone with its animation
}

TEST_F(EffectsTest, BubblesGoAboveTheFighterAndLastFourSeconds) {
    EffectTalk* talk = EffectTalk::Show(M->RoleHealther().get(), {1.2f, 1, 0}, TalkType::FenNu);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->GetTransform().Parent()->GetGameObject()->Name(), "Talk");
    // The offset is given in world units and stored times 100 under the Talk node: 1.2 becomes
    // 120.
    EXPECT_FLOAT_EQ(talk->GetTransform().LocalPosition().X, 120);
    // Either of two prefabs may come back, so ten draws check that nothing else does; they do not
    // prove that both occur.
    for (int i = 0; i < 10; ++i) {
        const std::string path = EffectTalk::Prefab(TalkType::Yb);
        EXPECT_TRUE(path == "Prefabs/Fight/Talk/Yb1" || path == "Prefabs/Fight/Talk/Yb2") << path;
    }
    eng::Handle<eng::GameObject> object(talk->GetGameObject());
    // The two runs bracket the lifetime: still there at 3.9 s, gone by 4.1 s.
    Run(3.9);
    EXPECT_TRUE(object.Get());
    Run(0.2);
    EXPECT_FALSE(object.Get());
}

TEST_F(EffectsTest, TheRangeMarkerScalesItsCircle) {
    M->ShowRange(2, {1, -5, 0});
    eng::Transform* marker = M->GetTransform().Find("Range");
    EXPECT_FLOAT_EQ(marker->Position().X, 1);
    const float width = marker->Find("Circle")->GetGameObject()->GetComponent<eng::SpriteRenderer>()->PixelWidth();
    // At 100 pixels per unit, half the pixel width divided by 100 is the circle's unscaled radius.
    // A 200 pixel sprite has radius 1 and needs scale 2 to show a range of 2.
    EXPECT_FLOAT_EQ(marker->Find("Circle")->LocalScale().X, 2 / (width * 0.5f / 100));
    M->HideRange();
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
}

TEST_F(EffectsTest, AnExplosionOfAnUnknownSkillIsLoggedAndGoesBack) {
    auto t = Target({0, 0, 0});
    EffectExplosion* e = EffectExplosion::Create({0, 0, 0}, 999999, "");
    // An unknown skill still yields an object, which does no damage and returns to its pool by
    // itself. A missing prefab, checked at the end, yields null instead.
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Logs.Contains("no skill row 999999", eng::LogType::Error));
    EXPECT_EQ(t->Hits, 0);
    Run(0.05);
    EXPECT_EQ(M->PrefabToExplosion["EffectExplosion"]->CountActive(), 0);
    EXPECT_EQ(EffectExplosion::CreateEx({0, 0, 0}, "NoSuchExplosion", ""), nullptr);
    EXPECT_TRUE(Logs.Contains("Prefabs/Fight/NoSuchExplosion", eng::LogType::Error));
}

TEST_F(EffectsTest, DropsLandWithinOneAndAHalfUnits) {
    DropOut::TriggerJinBi({1, 2, 0}, 3);
    Run(0.6);
    auto drops = M->GetGameObject()->GetComponentsInChildren<DropOut>();
    ASSERT_EQ(drops.size(), 3u);
    for (DropOut* d : drops) {
        const eng::Vector3 p = d->GetTransform().Position();
        EXPECT_NEAR(p.X, d->Target().X, 1e-4);
        EXPECT_NEAR(p.Y, d->Target().Y, 1e-4);
        // The limit holds per axis, so drops land in a square three units wide and a corner may be
        // about 2.12 units away.
        EXPECT_LE(std::abs(p.X - 1), 1.5f);
        EXPECT_LE(std::abs(p.Y - 2), 1.5f);
    }
}

TEST_F(EffectsTest, SmokePuffsComeFromOneSharedPoolAndGoBack) {
    eng::GameObject* emitter = eng::GameObject::Create("rocket", &M->GetTransform());
    emitter->AddComponent<EffectYanWuControl>();
    Run(0.2);
    ASSERT_NE(M->PoolYanWu, nullptr);
    EXPECT_GT(M->PoolYanWu->CountActive(), 0);
    // Puffs already released must finish and return while their emitter is inactive, so their
    // lifetime cannot depend on it.
    emitter->SetActive(false);  // silent while disabled
    Run(0.6);
    EXPECT_EQ(M->PoolYanWu->CountActive(), 0);
}

TEST_F(EffectsTest, ArmourBreakPlaysOnceSlowlyThenGoes) {
    eng::GameObject* overlay = eng::Templates::Instantiate("Prefabs/Fight/ZombieSkill/PoDun", &M->GetTransform());
    ASSERT_NE(overlay, nullptr);
    eng::Handle<eng::GameObject> handle(overlay);
    // 0.5 / 0.6 is about 0.83 s, so the overlay is still there at 0.7 s and gone by 1 s.
    Run(0.7);  // 0.5 s at 0.6 speed
    EXPECT_TRUE(handle.Get());
    Run(0.3);
    EXPECT_FALSE(handle.Get());
}

using Main::UI::Common::CameraShake;

TEST_F(EffectsTest, TwoShakesPointThreeApartShakeForPointEight) {
    CameraShake* shake = eng::Camera::Main()->GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    Run(0.05);
    const eng::Vector3 rest = shake->GetTransform().Position();
    shake->TriggerShake();
    Run(0.3);
    EXPECT_GT(shake->RemainingTime(), 0);
    // A second trigger restarts the 0.5 s instead of adding to it: the shake ends at 0.3 + 0.5 =
    // 0.8 s. It is therefore still running at 0.75 s and over at 0.85 s, where a sum would last
    // until 1 s.
    shake->TriggerShake();
    Run(0.45);
    EXPECT_GT(shake->RemainingTime(), 0);
    EXPECT_LE(eng::Vector3::Distance(shake->GetTransform().Position(), rest), 0.7f + 1e-5f);
    Run(0.1);
    EXPECT_EQ(shake->RemainingTime(), 0);
    // The comparison is exact. Had the second trigger taken the displaced camera as its rest
    // position, the camera would end up shifted.
    EXPECT_EQ(shake->GetTransform().Position(), rest);
}

TEST_F(EffectsTest, APausedShakeLeavesTheCameraWhereItWas) {
    CameraShake* shake = eng::Camera::Main()->GetComponent<CameraShake>();
    Run(0.05);
    shake->TriggerShake();
    Run(0.1);
    // This is the displaced position in mid-shake. While time stands still the camera must hold
    // it, neither shaking on nor jumping back to rest.
    const eng::Vector3 at = shake->GetTransform().Position();
    const float left = shake->RemainingTime();
    eng::Time::SetTimeScale(0);
    Run(1);
    EXPECT_EQ(shake->GetTransform().Position(), at);
    EXPECT_EQ(shake->RemainingTime(), left);
}

}  // namespace
}  // namespace fight
