/*
 * Checks that the game scene and the battle prefabs hold the child paths and components the code
 * binds to, and that the listed templates load. The required paths come from tables in the bound
 * classes themselves, so a changed node is reported by its path here. A last case starts a battle
 * without a screen to show it on.
 */
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Accepts a table of any entry type with Required and Path, with its length deduced from the
// array. Optional children are skipped, and a missing one does not end the loop, so one run names
// all that are absent.
template <class Bound, size_t N>
void ExpectChildren(eng::Transform& root, const Bound (&children)[N]) {
    for (const auto& child : children) {
        if (!child.Required) continue;
        EXPECT_NE(root.TryFind(child.Path), nullptr) << root.GetGameObject()->Name() << "/" << child.Path;
    }
}

TEST_F(FightTest, TheGameSceneHasTheChildrenItsUnitsBind) {
    Map* map = eng::FindObjectOfType<Map>(true);
    ASSERT_NE(map, nullptr);
    ExpectChildren(map->GetTransform(), Map::BoundChildren);
    ExpectChildren(House().GetTransform(), HouseController::BoundChildren);
    EXPECT_EQ(House().GetTransform().Parent(), &map->GetTransform());
    ASSERT_NE(eng::Camera::Main(), nullptr);
    EXPECT_NE(eng::Camera::Main()->GetComponent<Main::UI::Common::CameraShake>(), nullptr);
}

TEST_F(FightTest, BattleTemplatesCarryTheirComponentsAndChildren) {
    eng::GameObject* hero = eng::Templates::Instantiate("Prefabs/Fight/Role/Role");
    ASSERT_NE(hero, nullptr);
    ExpectChildren(hero->GetTransform(), HealtherController::BoundChildren);
    EXPECT_NE(hero->GetTransform().TryFind("Skin/Talk"), nullptr);
    EXPECT_NE(hero->GetComponent<HealtherController>(), nullptr);

    eng::GameObject* text = eng::Templates::Instantiate(DamageText::TemplatePath);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetComponent<DamageText>(), nullptr);
    EXPECT_NE(text->GetComponent<eng::WorldText>(), nullptr);

    for (const char* path :
         {"Prefabs/Fight/EffectExplosion", "Prefabs/Fight/EffectDead", "Prefabs/Fight/HeDan",
          "Prefabs/Fight/BossWarning", "Prefabs/Fight/Range", "Prefabs/Fight/JinBiDrop", "Prefabs/Fight/ZuanShiDrop",
          "Prefabs/Fight/Talk/FenNu", "Prefabs/Fight/Talk/Yun", "Prefabs/Fight/Talk/Yb1", "Prefabs/Fight/Talk/Yb2",
          "Prefabs/Fight/Talk/Bang", "Prefabs/Fight/Talk/Crack", "Prefabs/Fight/ZombieSkill/Dun",
          "Prefabs/Fight/ZombieSkill/PoDun", "Prefabs/Fight/ZombieSkill/JiaSu",
          "Prefabs/Fight/SkillWeapon/EffectHuoJianYanWu"})
        EXPECT_NE(eng::Templates::Load(path), nullptr) << path;
    EXPECT_NE(eng::Templates::Instantiate("Prefabs/Fight/Range")->GetTransform().TryFind("Circle"), nullptr);
    // Stands last because the loads and instantiations above are what could have logged such a
    // warning.
    EXPECT_FALSE(Logs.Contains("missing", eng::LogType::Warning));
}

// The slot is cleared before Start(), so the battle never gets a panel. Code that uses
// FightPanel() must therefore accept null.
TEST_F(FightTest, TheBattleRunsWithoutAScreenSlot) {
    BattleState::SetFightScreen(nullptr);
    FightManager& m = Start(1.5f);
    EXPECT_EQ(m.FightPanel(), nullptr);
    Run(0.1);
    EXPECT_EQ(FightManager::Instance(), &m);
}

}  // namespace
}  // namespace fight
