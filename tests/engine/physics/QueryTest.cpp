// Overlap and ray queries of the collision world.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "support/TestLayers.h"

using namespace eng;
using L = support::TestLayers;

namespace {

// Colliders and layer names are global state, so each test starts from a reset engine with the
// test layers registered and removes both again afterwards.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        L::Register();
    }
    void TearDown() override {
        Engine::Reset();
        L::Clear();
    }

    template <class C>
    static C* Make(const std::string& name, Vector2 at, int layer) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
    // A null collider becomes "none", which lets a miss be compared like any other expected name.
    static std::string Name(const Collider2D* c) { return c ? c->GetGameObject()->Name() : "none"; }
};

TEST_F(QueryTest, OverlapCircleFillsTheCallersSlotsInCreationOrderAndStopsWhenFull) {
    // 60 zombies created right to left, so creation order differs from position order.
    for (int i = 0; i < 60; ++i) {
        // Z0 sits at x = 3 and Z59 at x = -2.9, so all 60 lie inside the radius-10 query below.
        auto* c = Make<CircleCollider2D>("Z" + std::to_string(i), {3.0f - i * 0.1f, 0}, L::Zombie);
        c->SetRadius(0.2f);
        c->SetIsTrigger(i % 2 == 0);  // triggers are found too
    }
    // Two decoys at the query's centre: one is on a layer outside the mask, the other has its
    // collider disabled. Neither may take a slot.
    Make<CircleCollider2D>("HouseInside", {0, 0}, L::House);
    Make<CircleCollider2D>("Disabled", {0, 0}, L::Zombie)->SetEnabled(false);

    std::array<Collider2D*, 50> slots{};
    int n = Physics2D::OverlapCircle({0, 0}, 10, slots, Layers::MaskOf(L::Zombie));
    ASSERT_EQ(n, 50);
    for (int i = 0; i < n; ++i) EXPECT_EQ(Name(slots[i]), "Z" + std::to_string(i));

    // Fewer candidates than slots: the count says how many are valid.
    n = Physics2D::OverlapCircle({3, 0}, 0.15f, slots, Layers::MaskOf(L::Zombie));
    // Z4 is 0.4 away, past the 0.35 reach, so the count stops at four.
    ASSERT_EQ(n, 4);  // Z0 to Z3, 0 to 0.3 away, within 0.15 + 0.2
    EXPECT_EQ(Name(slots[3]), "Z3");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, slots, Layers::MaskOf(L::Player)), 0);
}

TEST_F(QueryTest, RayCasts) {
    auto* near = Make<BoxCollider2D>("Near", {0, 5}, L::Zombie);
    // Half the height is 1, so the lower face is at y = 4, which gives the hit distance of 4 in
    // the table.
    near->SetSize({2, 2});
    Make<CircleCollider2D>("Far", {0, 10}, L::Zombie);
    Make<CircleCollider2D>("Wall", {0, 2}, L::House);
    auto* around = Make<CircleCollider2D>("Around", {-3, 0}, L::Zombie);
    around->SetRadius(1);
    around->SetIsTrigger(true);

    const LayerMask zombies = Layers::MaskOf(L::Zombie);
    // One ray per row. Hit is "none" for a miss, and HitDistance is then not compared.
    struct Case {
        const char* What;
        Vector2 Origin, Direction;
        float Distance;
        LayerMask Mask;
        std::string Hit;
        float HitDistance;
    };
    // The {0, 3} direction checks that distances are in world units and not multiples of the
    // direction: the wall is still hit at 1.5. The 3.9 ray ends just short of the face at 4. A ray
    // that starts inside a shape reports that shape at distance 0.
    const Case cases[] = {
        {"nearest along the ray, other layers skipped", {0, 0}, {0, 1}, 20, zombies, "Near", 4},
        {"any layer: the wall comes first", {0, 0}, {0, 3}, 20, Layers::AllMask, "Wall", 1.5f},
        {"too short", {0, 0}, {0, 1}, 3.9f, zombies, "none", 0},
        {"starting inside a trigger hits it at once", {-3, 0.5f}, {1, 0}, 5, zombies, "Around", 0},
        {"starting inside a box hits it although another lies ahead", {0, 5.5f}, {0, 1}, 20, zombies, "Near", 0},
        {"pointing away misses", {0, 0}, {0, -1}, 20, zombies, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        RaycastHit2D hit = Physics2D::Raycast(c.Origin, c.Direction, c.Distance, c.Mask);
        EXPECT_EQ(Name(hit.Collider), c.Hit);
        if (hit) {
            EXPECT_NEAR(hit.Distance, c.HitDistance, 1e-4);
        }
    }
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 20, zombies);
    EXPECT_NEAR(hit.Point.Y, 4, 1e-4);
    // The normal points back against the ray, out of the lower face of the box.
    EXPECT_NEAR(hit.Normal.Y, -1, 1e-4);
}

TEST_F(QueryTest, PointQueryForTapsFollowsTheShapes) {
    // A building's placement diamond (polygon) and its tap box, and a turned box.
    auto* diamond = Make<PolygonCollider2D>("Diamond", {0, 0}, Layers::Default);
    // The diamond covers |x|/2 + |y| <= 1. The point (1.5, 0.1) gives 0.85 and is inside; (1.5,
    // 0.9) gives 1.65 and is outside, although the bounding box contains it.
    diamond->SetPath({{-2, 0}, {0, 1}, {2, 0}, {0, -1}});
    diamond->SetIsTrigger(true);
    auto* tap = Make<BoxCollider2D>("Tap", {0, 0.5f}, Layers::Default);
    tap->SetSize({1, 1});
    auto* turned = Make<BoxCollider2D>("Turned", {5, 0}, Layers::Default);
    turned->SetSize({4, 0.5f});
    // The long axis now runs along the diagonal up and to the right. The point (5.5, 0.5) lies on
    // it, while (5.5, -0.5) is about 0.71 off it, more than the half thickness of 0.25.
    turned->GetTransform().SetLocalRotation(45);

    // Joins the names in the order the query returns them, so the expectations check order as well
    // as membership.
    auto names = [](Vector2 p) {
        std::string out;
        for (Collider2D* c : Physics2D::OverlapPointAll(p)) out += Name(c) + " ";
        return out;
    };
    EXPECT_EQ(names({0, 0.2f}), "Diamond Tap ");
    EXPECT_EQ(names({1.5f, 0.1f}), "Diamond ");
    EXPECT_EQ(names({1.5f, 0.9f}), "");  // inside the diamond's bounds, outside the diamond
    EXPECT_EQ(names({0, 0.95f}), "Diamond Tap ");
    EXPECT_EQ(names({5.5f, 0.5f}), "Turned ");
    EXPECT_EQ(names({5.5f, -0.5f}), "");
    // The single-result query agrees with the first entry of the full list, the older collider.
    EXPECT_EQ(Name(Physics2D::OverlapPoint({0, 0.2f})), "Diamond");
    EXPECT_TRUE(diamond->OverlapPoint({-1, 0}));

    // A mirrored parent flips the shape.
    diamond->GetTransform().SetLocalScale({-1, 1, 1});
    // With x mirrored the triangle covers (0, 0), (-2, 0), (-2, 1), and its winding is reversed.
    // At x = -1.5 it reaches up to y = 0.75, so (-1.5, 0.5) is inside.
    diamond->SetPath({{0, 0}, {2, 0}, {2, 1}});
    EXPECT_TRUE(diamond->OverlapPoint({-1.5f, 0.5f}));
    EXPECT_FALSE(diamond->OverlapPoint({1.5f, 0.5f}));
}

TEST_F(QueryTest, BoundsAndTheirUnion) {
    auto* a = Make<CircleCollider2D>("A", {1, 1}, Layers::Default);
    a->SetRadius(1);
    // The radius becomes 1 * 2 = 2 on both axes, so A spans -1 to 3 in x and in y.
    a->GetTransform().SetLocalScale({2, 0.5f, 1});  // the radius scales by the larger axis
    auto* b = Make<BoxCollider2D>("B", {6, 0}, Layers::Default);
    b->SetSize({2, 4});
    // The offset moves the box centre to (6, 1), so B spans 5 to 7 in x and -1 to 3 in y.
    b->SetOffset({0, 1});
    Bounds ab = a->GetBounds();
    EXPECT_NEAR(ab.Extents.X, 2, 1e-5);
    // Encapsulate grows the bounds it is called on, hence the copy.
    Bounds all = ab;
    all.Encapsulate(b->GetBounds());
    EXPECT_NEAR(all.Min().X, -1, 1e-5);
    EXPECT_NEAR(all.Max().X, 7, 1e-5);
    EXPECT_NEAR(all.Min().Y, -1, 1e-5);
    EXPECT_NEAR(all.Max().Y, 3, 1e-5);
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("BulletToPlayer"), L::BulletToPlayer);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(L::PlayerBody), "PlayerBody");
    EXPECT_EQ(Layers::GetMask({"Zombie", "Skill"}), Layers::MaskOf(L::Zombie) | Layers::MaskOf(L::Skill));
    // An unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(Layers::GetMask({"Zombie", "Typo"}), Layers::MaskOf(L::Zombie));
}

TEST_F(QueryTest, LayerNamingRefusesLayerZeroOutOfRangeAndDuplicates) {
    EXPECT_FALSE(Layers::SetName(0, "Ground"));
    // Count is one past the last valid layer index.
    EXPECT_FALSE(Layers::SetName(Layers::Count, "Ground"));
    EXPECT_FALSE(Layers::SetName(9, "Zombie"));  // already layer 1
    // The refused call must leave layer 9 as it was.
    EXPECT_EQ(Layers::LayerToName(9), "");
    EXPECT_TRUE(Layers::SetName(L::Zombie, "Zombie"));  // same name again is fine
    EXPECT_TRUE(Layers::SetName(L::Zombie, ""));
    EXPECT_EQ(Layers::NameToLayer("Zombie"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    Layers::ClearNames();
    // Clearing drops the registered names, but layer 0 still answers with its built-in one.
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::NameToLayer("Skill"), -1);
}

}  // namespace
