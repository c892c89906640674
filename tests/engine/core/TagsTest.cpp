/*
 * Checks that tags compare by text whether registered or not, while unregistered ones are logged
 * once each and registration keeps a list without repeats.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "support/EngineFixture.h"

using namespace eng;

using TagsTest = EngineTest;

TEST_F(TagsTest, DefinedTagsCompareQuietlyAndAnUndefinedOneIsReportedOnce) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetTag("Crate");
    EXPECT_TRUE(Tags::IsRegistered("Untagged"));
    EXPECT_TRUE(Tags::IsRegistered("MainCamera"));
    EXPECT_FALSE(Tags::IsRegistered("Crate"));

    EXPECT_TRUE(wall->CompareTag("Crate"));  // compared all the same, but reported
    EXPECT_FALSE(wall->CompareTag("Crate2"));
    EXPECT_TRUE(wall->CompareTag("Crate"));
    // Crate and Crate2 give one error each; the second comparison with Crate adds none.
    EXPECT_EQ(CountLogged(LogType::Error), 2);

    Tags::Register("Barrel");
    Tags::Register("Barrel");
    Tags::Register("");
    // The repeated and the empty registration together add one error, and neither adds an entry to
    // the list.
    EXPECT_EQ(CountLogged(LogType::Error), 3);
    wall->SetTag("Barrel");
    EXPECT_TRUE(wall->CompareTag("Barrel"));
    EXPECT_FALSE(wall->CompareTag("Untagged"));
    EXPECT_EQ(CountLogged(LogType::Error), 3);
    EXPECT_EQ(Tags::All(), (std::vector<std::string>{"Untagged", "MainCamera", "Barrel"}));
    // Clearing drops Barrel but leaves the built-in tags.
    Tags::ClearRegistered();
    EXPECT_FALSE(Tags::IsRegistered("Barrel"));
    EXPECT_TRUE(Tags::IsRegistered("MainCamera"));
}
