// What a release build leaves out: the development-only components are never registered, so a template
// naming one is refused like any unknown kind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"
#include "game/app/AppFixture.h"

namespace {

using ::testing::HasSubstr;

std::string Refusal(const std::string& kind) {
    const auto doc =
        nlohmann::json::parse(R"({"Children": [{"Name": "Skin", "Components": [{"Type": ")" + kind + R"("}]}]})");
    try {
        eng::Templates::Parse(doc, "Prefabs/Release/DevKind");
    } catch (const eng::TemplateError& e) {
        return e.what();
    }
    return "";
}

TEST_F(AppTest, ATemplateNamingADevelopmentComponentIsRefusedAsAnUnknownComponentKind) {
    ASSERT_FALSE(eng::Application::IsDevelopmentBuild());
    Boot();
    // The start-up registrations ran: a kind they register is accepted, the development ones are not.
    EXPECT_TRUE(eng::ComponentRegistry::Has("AudioManager"));
    EXPECT_EQ(Refusal("AudioManager"), "");
    for (const std::string kind : {"TestSkill", "TestRole", "TestRotateBone"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(eng::ComponentRegistry::Has(kind));
        EXPECT_THAT(Refusal(kind), HasSubstr("unknown component kind \"" + kind + "\""));
    }
}

TEST_F(AppTest, TheDevelopmentModalsTemplatesAreRefusedNamingTheirUnknownKind) {
    ASSERT_FALSE(eng::Application::IsDevelopmentBuild());
    Boot();
    eng::Resources::SetRoot(RealResources());  // Boot leaves the test clips' folder as the root
    for (const std::string kind : {"TestSkillModal", "TestZombieModal"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(eng::ComponentRegistry::Has(kind));
        Logs.Clear();
        EXPECT_EQ(eng::Templates::Load("Prefabs/UIPanel/" + kind), nullptr);
        std::string logged;
        for (const auto& e : Logs.Entries()) logged += e.Message + "\n";
        EXPECT_TRUE(Logs.Contains("unknown component kind \"" + kind + "\"", eng::LogType::Error)) << logged;
    }
}

}  // namespace
