// What a release build leaves out: the development-only components are never registered, so a template
// naming one is refused like any unknown kind.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"
#include "game/app/AppFixture.h"

namespace {

using ::testing::HasSubstr;

std::string Refusal(const std::string& kind) {
    const auto doc = nlohmann::json::parse(R"({"Children": [{"Name": "Skin", "Components": [{"Type": ")" + kind +
                                           R"("}]}]})");
    try {
        eng::Templates::Parse(doc, "Prefabs/Release/DevKind");
    } catch (const eng::TemplateError& e) {
        return e.what();
    }
    return "";
}

TEST_F(AppTest, ATemplateNamingTestSkillIsRefusedAsAnUnknownComponentKind) {
    ASSERT_FALSE(eng::Application::IsDevelopmentBuild());
    Boot();
    // The start-up registrations ran: a kind they register is accepted, the development one is not.
    EXPECT_TRUE(eng::ComponentRegistry::Has("AudioManager"));
    EXPECT_EQ(Refusal("AudioManager"), "");
    EXPECT_FALSE(eng::ComponentRegistry::Has("TestSkill"));
    EXPECT_THAT(Refusal("TestSkill"), HasSubstr("unknown component kind \"TestSkill\""));
}

}  // namespace
