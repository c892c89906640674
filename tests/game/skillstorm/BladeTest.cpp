#include "StormFixture.h"

#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillXzdj.h"
#include "Main/Fight/Skill/SkillXzdjRen.h"
#include "engine/physics/Collider2D.h"

namespace storm {
namespace {

SkillXzdj* MakeBlade(eng::Vector3 at) {
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillXzdj::TemplatePath, at);
    return object ? object->GetComponent<SkillXzdj>() : nullptr;
}

std::shared_ptr<JingShiCombineInst> Crystal(int dataId, std::vector<float> params) {
    auto group = std::make_shared<JingShiCombineInst>();
    group->DataId = dataId;
    group->Params = std::move(params);
    return group;
}

// Above level 25 each bounce adds 10 % of the base speed; the first run gets nothing.
TEST_F(StormTest, TheBladeSpeedsUpAtEachBounceAboveLevel25) {
    for (int level : {25, 26}) {
        FightManager& m = Start();
        Learn(m, 13000, level);
        SkillXzdj* blade = MakeBlade({0, 0, 0});
        Steps(1);  // the first run
        const float base = blade->MoveSpeed();
        EXPECT_FLOAT_EQ(blade->FinalMoveSpeed(), base);
        blade->RandomTarget();
        blade->RandomTarget();
        EXPECT_FLOAT_EQ(blade->FinalMoveSpeed(), base * (level > 25 ? 1.2f : 1.0f)) << "level " << level;
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

// Two crystal-213 groups (0.1 up to 0.3, 0.05 up to 0.2): min(min(0 + 0.1, 0.3) + 0.05, 0.2) after one bounce.
TEST_F(StormTest, TheCrystal213BonusGrowsPerBounceUpToEachCap) {
    FightManager& m = Start();
    m.JingShiCombineInstList = {Crystal(213, {0.1f, 0.3f}), Crystal(213, {0.05f, 0.2f})};
    Learn(m, 13000, 1);
    SkillXzdj* blade = MakeBlade({0, 0, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(blade->DamageAddPct(), 0);
    blade->RandomTarget();
    EXPECT_FLOAT_EQ(blade->DamageAddPct(), 0.15f);
    blade->RandomTarget();
    EXPECT_FLOAT_EQ(blade->DamageAddPct(), 0.2f);
}

// A series of 3 launches with 13007: only the third blade may turn giant, and does when its time ends.
TEST_F(StormTest, OnlyTheLastBladeOfASeriesTurnsGiant) {
    FightManager& m = Start();
    Dummy(m, {0, 3, 0});
    m.ChooseSkill(13000, 0);
    SkillChooseInfo* info = m.SkillChooseInfo(13000);
    ASSERT_NE(info, nullptr);
    for (SkillXzdj* b : Live<SkillXzdj>()) eng::Object::Destroy(b->GetGameObject());
    info->SubIdToNum = {{13004, 2}, {13007, 1}};
    ASSERT_EQ(info->LaunchContinuousNum(1), 3);
    ASSERT_NE(m.SkillTrigger(13000), nullptr);
    m.SkillTrigger(13000)->ExternalTrigger();
    Run(2.2);
    std::vector<SkillXzdj*> blades = Live<SkillXzdj>();
    ASSERT_EQ(blades.size(), 3u);
    int canBig = 0;
    SkillXzdj* last = nullptr;
    for (SkillXzdj* b : blades)
        if (b->CanGenerateBig()) {
            ++canBig;
            last = b;
        }
    EXPECT_EQ(canBig, 1);
    eng::Handle<SkillXzdj> giant(last);
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return giant.Get() && giant.Get()->IsBig(); }, 600));
    EXPECT_EQ(Live<SkillXzdj>().size(), 1u) << "the others ended as plain blades";
    auto* collider = giant.Get()->GetGameObject()->GetComponent<eng::Collider2D>();
    EXPECT_NEAR(collider->GetBounds().Size().X, SkillXzdj::BigWidth, 1e-3);
}

// Side blades have their template size at level 9, twice that from level 10.
TEST_F(StormTest, SideBladesDoubleInSizeAtLevel10) {
    for (int level : {9, 10}) {
        FightManager& m = Start();
        Learn(m, 13000, level, {{13003, 1}});
        Dummy(m, {2, 4, 0});
        Dummy(m, {-2, 4, 0});
        SkillXzdj* blade = MakeBlade({0, 0, 0});
        Steps(1);
        blade->Finish();
        Steps(1);
        std::vector<SkillXzdjLiRen*> sides = Live<SkillXzdjLiRen>();
        ASSERT_EQ(sides.size(), 2u);
        const float templateScale = 0.8f;
        for (SkillXzdjLiRen* side : sides)
            EXPECT_FLOAT_EQ(side->GetTransform().LocalScale().X, templateScale * (level >= 10 ? 2 : 1)) << level;
        eng::Object::Destroy(m.GetGameObject());
        Run(0.1);
    }
}

// A body wider than the field aims at the field's middle instead of an inverted range; a giant blade
// whose collider has no width keeps its scale.
TEST_F(StormTest, OversizedAndWidthlessBladesStayFinite) {
    FightManager& m = Start();
    Learn(m, 13000, 1, {{13007, 1}});
    SkillXzdj* wide = MakeBlade({0, -5, 0});
    wide->GetTransform().SetLocalScale({20, 20, 1});
    Steps(1);
    Steps(5);
    const eng::Vector3 p = wide->GetTransform().LocalPosition();
    EXPECT_NEAR(p.X, 0, 1e-4);
    EXPECT_GT(p.Y, -5);

    SkillXzdj* flat = MakeBlade({0, 0, 0});
    Steps(1);
    flat->GetGameObject()->GetComponent<eng::CircleCollider2D>()->SetRadius(0);
    flat->SetCanGenerateBig(true);
    flat->Finish();
    EXPECT_TRUE(flat->IsBig());
    const eng::Vector3 s = flat->GetTransform().LocalScale();
    EXPECT_TRUE(std::isfinite(s.X) && std::isfinite(flat->GetTransform().LocalPosition().X));
}

}  // namespace
}  // namespace storm
