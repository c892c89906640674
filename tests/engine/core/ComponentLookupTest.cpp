#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace probe {
int CountLookups(const eng::Component& from);
eng::Component* NewPart();
}  // namespace probe

using namespace eng;

using ComponentLookupTest = EngineTest;

TEST_F(ComponentLookupTest, LookupsFromTheComponentHeaderAloneSearchObjectChildrenAndParents) {
    struct Probe : Component {};
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->GetTransform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->GetTransform());
    auto* atMid = mid->AddComponent<Probe>();
    auto* atLeaf = leaf->AddComponent<Probe>();
    auto* atRoot = root->AddComponent<Probe>();
    EXPECT_EQ(probe::CountLookups(*atMid), 0);

    leaf->AddComponent(std::unique_ptr<Component>(probe::NewPart()));
    EXPECT_EQ(probe::CountLookups(*atLeaf), 3);  // its own object is searched first every way
    EXPECT_EQ(probe::CountLookups(*atMid), 1);   // only below
    leaf->SetActive(false);
    EXPECT_EQ(probe::CountLookups(*atMid), 0);  // inactive children are skipped
    EXPECT_EQ(probe::CountLookups(*atRoot), 0);
    root->AddComponent(std::unique_ptr<Component>(probe::NewPart()));
    EXPECT_EQ(probe::CountLookups(*atMid), 1);  // found above only (the leaf is still inactive)
}
