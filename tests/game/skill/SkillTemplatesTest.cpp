// Every skill template instantiates and carries the components its family registered; every template
// file under "Prefabs/Fight/Skill/" and "Prefabs/Fight/SkillWeapon/" is listed by some family.
#include <filesystem>
#include <set>

#include "engine/io/Resources.h"
#include "holdout_paths.h"
#include "support/FightFixture.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using fight::FightTest;

TEST_F(FightTest, EverySkillTemplateCarriesItsRegisteredComponents) {
    Start();
    std::set<std::string> listed;
    for (const SkillTemplateCase& c : SkillTemplateCases::All()) {
        SCOPED_TRACE(c.Path);
        EXPECT_TRUE(listed.insert(c.Path).second) << "listed twice";
        eng::GameObject* object = eng::Templates::Instantiate(c.Path);
        ASSERT_NE(object, nullptr);
        for (const ExpectedComponent& e : c.Components) EXPECT_TRUE(e.Present(*object)) << "no " << e.Name;
        for (const std::string& child : c.Children)
            EXPECT_NE(object->GetTransform().TryFind(child), nullptr) << "no child " << child;
        eng::GameObject::Destroy(object);
    }
    Run(0.1);
    EXPECT_FALSE(Logs.Contains("missing", eng::LogType::Warning));

    // Every template file of the skill folders is listed by some family.
    const std::filesystem::path res = std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data/Resources";
    for (const char* folder : {"Prefabs/Fight/Skill", "Prefabs/Fight/SkillWeapon"}) {
        const std::filesystem::path dir = res / folder;
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::string rel = std::filesystem::relative(entry.path(), res).replace_extension().generic_string();
            EXPECT_TRUE(listed.count(rel)) << rel << " is in no family's list (tests/game/skill/templates/)";
        }
    }
}

}  // namespace
}  // namespace skill
