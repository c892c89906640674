// Building a surface: what blocks its cells, sampling the nearest walkable point, refused settings, the
// source cache kept up to date by NavMeshObstacle2d, and the template kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Main/NavMeshObstacle2d.h"
#include "NavFixture.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/nav/NavSourceCache2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"

using namespace eng;

namespace {

TEST_F(NavTest, SamplingFindsTheNearestWalkablePointWithinTheRadiusOrNone) {
    // 10 x 10 at the origin, cells of 0.5; a block over x 1..3, y -1..1.
    NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
    MakeBox("Block", {2, 0}, {2, 2});
    ASSERT_TRUE(surface->Rebuild());
    struct Case {
        const char* What;
        Vector2 Point;
        float Radius;
        bool Found;
        Vector2 At;
    };
    // The block's edges are 1 away from its middle (2, 0), so a radius of 0.9 finds nothing, while
    // (2.9, 0) is 0.1 from x = 3 and 0.11 reaches it. The surface ends at x = 5: from (6, -2) that
    // is 1 away, within 1.5, but from (7, -2) it is 2. Radius 0 is valid on walkable ground.
    const Case cases[] = {
        {"on walkable ground: the point itself", {-2, 3}, 0, true, {-2, 3}},
        {"in the block near its left edge", {1.2f, 0.3f}, 0.5f, true, {1, 0.3f}},
        {"in the block, radius short of every edge", {2, 0}, 0.9f, false, {}},
        {"in the block, radius just reaching an edge", {2.9f, 0}, 0.11f, true, {3, 0}},
        {"beside the surface, within reach", {6, -2}, 1.5f, true, {5, -2}},
        {"beside the surface, out of reach", {7, -2}, 1.5f, false, {}},
        {"a negative radius", {6, -2}, -1, false, {}},
        {"a radius that is not a number", {6, -2}, std::numeric_limits<float>::quiet_NaN(), false, {}},
        {"a point that is not a number", {std::numeric_limits<float>::quiet_NaN(), 0}, 5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::optional<Vector2> at = NavMesh2D::SamplePosition(c.Point, c.Radius);
        ASSERT_EQ(at.has_value(), c.Found);
        if (!at) continue;
        // A hit such as (1, 0.3) lies on the border between a free and a blocked cell. The
        // tolerance leaves room for a point just on the free side, because the cell it falls in
        // must be walkable.
        EXPECT_NEAR(at->X, c.At.X, 0.01f);
        EXPECT_NEAR(at->Y, c.At.Y, 0.01f);
        EXPECT_TRUE(surface->Grid().Walkable(surface->Grid().CellAt(*at)));
    }
    // No built surface: none.
    Engine::Reset();
    MakeSurface({10, 10}, 0.5f);
    EXPECT_FALSE(NavMesh2D::SamplePosition({0, 0}, 5));
}

// Each collider that must not count would cover cells of its own if it did, so one wrong inclusion
// changes the number of walkable cells.
TEST_F(NavTest, ObstaclesAreCollidersOfTheChosenLayersTakingPartAtTheRebuild) {
    NavSurface2D* surface = MakeSurface({4, 4}, 0.5f);                     // 64 cells
    // Covers x -1.5 to -0.5 and y 0.5 either side of 0, which is 2 x 2 cells of 0.5.
    BoxCollider2D* house = MakeBox("House", {-1, 0}, {1, 1});              // 4 cells
    MakeBox("Zombie", {1, 1}, {1, 1}, L::Zombie);                          // another layer
    BoxCollider2D* hidden = MakeBox("Hidden", {1, -1}, {1, 1});            // disabled below
    // Spans y -1.45 to -1.05, so it stays within one row and takes 2 cells. Being a trigger does
    // not exempt it.
    BoxCollider2D* trigger = MakeBox("Trigger", {-1, -1.25f}, {1, 0.4f});  // 2 cells
    trigger->SetIsTrigger(true);
    // As large as the surface and put on the obstacle layer: if the surface counted its own
    // object, no cell would be left.
    surface->GetGameObject()->AddComponent<BoxCollider2D>()->SetSize({4, 4});  // the ground's own collider
    surface->GetGameObject()->SetLayer(L::House);
    hidden->GetGameObject()->SetActive(false);
    MakeBox("Walker", {1, 1}, {1, 1})->GetGameObject()->AddComponent<NavAgent2D>();  // agents are no obstacles
    ASSERT_TRUE(surface->Rebuild());
    EXPECT_EQ(surface->Grid().WalkableCount(), 64 - 4 - 2);

    // Moved away and rebuilt: the cells are free again; the agent radius widens what a block covers.
    house->GetGameObject()->GetTransform().SetPosition(Vector3{10, 10});
    ASSERT_TRUE(surface->Rebuild());
    EXPECT_EQ(surface->Grid().WalkableCount(), 64 - 2);
    // Widened by 0.4 the trigger spans x -1.9 to -0.1 and y -1.85 to -0.65, which takes in 4 x 3 =
    // 12 cells.
    surface->AgentRadius = 0.4f;
    ASSERT_TRUE(surface->Rebuild());
    EXPECT_EQ(surface->Grid().WalkableCount(), 64 - 12);  // the trigger's 2 cells and the 10 around them

    // Not collecting from colliders, and no cache: nothing blocks.
    surface->CollectFromColliders = false;
    ASSERT_TRUE(surface->Rebuild());
    EXPECT_EQ(surface->Grid().WalkableCount(), 64);
}

// A refused rebuild has to return false, log exactly one error naming the object and the bad
// setting, and leave the grid as it was.
TEST_F(NavTest, ASurfaceWithoutSizeOrCellSizeIsRefusedWithAnErrorAndKeepsItsLastBuild) {
    NavSurface2D* surface = MakeSurface({4, 4}, 0.5f);
    struct Case {
        const char* What;
        Vector2 Size;
        float CellSize, AgentRadius;
        const char* Says;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 10000 / 0.001 is ten million cells a side, a product far beyond 32 bits, so the limit has to
    // hold without the count overflowing first.
    const Case cases[] = {
        {"no width", {0, 4}, 0.5f, 0, "size 0.000000 x 4.000000 is not above 0"},
        {"negative height", {4, -1}, 0.5f, 0, "is not above 0"},
        {"cell size 0", {4, 4}, 0, 0, "cell size 0.000000 is not above 0"},
        {"cell size not a number", {4, 4}, nan, 0, "cell size"},
        {"too many cells", {10000, 10000}, 0.001f, 0, "more than 4194304 cells"},
        {"a negative agent radius", {4, 4}, 0.5f, -1, "agent radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Built fine first, then refused: the first build stays.
        surface->Size = {4, 4};
        surface->CellSize = 0.5f;
        surface->AgentRadius = 0;
        ASSERT_TRUE(surface->Rebuild());
        // Cleared after the good build, so the one error counted below can only come from the
        // refused one.
        Logged.clear();
        surface->Size = c.Size;
        surface->CellSize = c.CellSize;
        surface->AgentRadius = c.AgentRadius;
        EXPECT_FALSE(surface->Rebuild());
        ASSERT_EQ(CountLogged(LogType::Error), 1);
        EXPECT_NE(Logged.back().Text.find("NavSurface2D on \"Ground\": "), std::string::npos) << Logged.back().Text;
        EXPECT_NE(Logged.back().Text.find(c.Says), std::string::npos) << Logged.back().Text;
        // 4 / 0.5 = 8 columns, the width of the good build.
        EXPECT_EQ(surface->Grid().Width(), 8);
    }
    // Never built: refused, and nothing walkable.
    Engine::Reset();
    NavSurface2D* fresh = MakeSurface({0, 0}, 0.5f);
    EXPECT_FALSE(fresh->Rebuild());
    EXPECT_FALSE(fresh->IsBuilt());
    // The radius is large enough to reach any point of a surface here, so finding none is not a
    // matter of distance.
    EXPECT_FALSE(NavMesh2D::SamplePosition({0, 0}, 100));
}

TEST_F(NavTest, AnObstacleMovedIsSeenWhereItIsOnlyOnceItRefreshedItsCacheEntry) {
    // The surface takes its obstacles only from the cache; the obstacle refreshes its entry every frame.
    NavSurface2D* surface = MakeSurface({10, 4}, 0.25f);
    // With colliders switched off as a source, a wall can block only through its cache entry,
    // which makes a stale entry visible in the path.
    surface->CollectFromColliders = false;
    auto* cache = surface->GetGameObject()->AddComponent<NavSourceCache2D>();
    BoxCollider2D* wall = MakeBox("Wall", {0, 0.5f}, {1, 3});  // y -1 .. 2: a gap below
    auto* obstacle = wall->GetGameObject()->AddComponent<NavMeshObstacle2d>();
    MakeBox("Uncached", {3, 0}, {1, 4});  // a collider nobody refreshes: not an obstacle here
    // One frame lets the obstacle find the cache and enter its object there.
    Engine::RunFrames(1);
    EXPECT_EQ(obstacle->cacheSources2D.Get(), cache);
    EXPECT_TRUE(cache->Holds(*wall->GetGameObject()));

    // Rebuilds and returns the path as text. It runs no frame, so between two calls the cache
    // entry changes only where the test runs one itself.
    auto path = [&] {
        EXPECT_TRUE(surface->Rebuild());
        NavPath p;
        EXPECT_EQ(NavMesh2D::CalculatePath({-4, 1.5f}, {4, 1.5f}, p), NavPathStatus::Complete);
        return Corners(p);
    };
    // The wall's top at y 2 is also the surface's edge, so the only way leads below y -1. The
    // nearest row of cells there has its centres at -1.125, printed as -1.13. The "Uncached" box
    // would close the whole height at x 3 if it counted.
    const std::string around = "(-4.00, 1.50) (-0.38, -1.13) (0.63, -1.13) (4.00, 1.50)";
    EXPECT_EQ(path(), around);

    // Moved to leave the gap above: until a frame refreshes the entry, the rebuild still sees it below.
    wall->GetGameObject()->GetTransform().SetPosition(Vector3{0, -0.5f});  // y -2 .. 1
    EXPECT_EQ(path(), around);
    Engine::RunFrames(1);
    // The wall now ends at y 1, so the straight line at y 1.5 passes above it.
    EXPECT_EQ(path(), "(-4.00, 1.50) (4.00, 1.50)");

    // Hidden, its entry no longer counts; destroyed, neither.
    wall->GetGameObject()->GetTransform().SetPosition(Vector3{0, 0.5f});
    Engine::RunFrames(1);
    EXPECT_EQ(path(), around);
    wall->GetGameObject()->SetActive(false);
    // No frame runs between hiding the wall and this rebuild, so the inactive object has to be
    // left out at the rebuild itself.
    EXPECT_EQ(path(), "(-4.00, 1.50) (4.00, 1.50)");
    // Shown again before it is destroyed, so that the free path afterwards is not owed to the wall
    // being hidden.
    wall->GetGameObject()->SetActive(true);
    Object::Destroy(wall->GetGameObject());
    Engine::RunFrames(1);
    EXPECT_EQ(path(), "(-4.00, 1.50) (4.00, 1.50)");
}

TEST_F(NavTest, AnObstacleWithoutACacheInTheSceneDoesNothing) {
    NavSurface2D* surface = MakeSurface({4, 4}, 0.5f);
    BoxCollider2D* box = MakeBox("Box", {0, 0}, {1, 1});
    auto* obstacle = box->GetGameObject()->AddComponent<NavMeshObstacle2d>();
    Engine::RunFrames(3);
    EXPECT_FALSE(obstacle->cacheSources2D);
    // The cache arriving later is not looked for again: it was searched for at start.
    auto* cache = surface->GetGameObject()->AddComponent<NavSourceCache2D>();
    Engine::RunFrames(1);
    // The obstacle still runs its frame but holds no cache, so nothing is entered, and the line
    // below requires that this causes no error.
    EXPECT_TRUE(cache->Sources().empty());
    EXPECT_EQ(CountLogged(LogType::Error) + CountLogged(LogType::Exception), 0);
}

TEST_F(NavTest, TemplateKindsReadTheirFieldsAndRefuseBadOnes) {
    // The game registers the obstacle at start-up; the engine module its own kinds.
    ComponentRegistry::Register<NavMeshObstacle2d>("NavMeshObstacle2d");
    // Every field is given a value to read back, and the two layer names must combine into one
    // mask.
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({"Name": "Map", "Children": [
        {"Name": "Ground", "Components": [{"Type": "NavSurface2D", "Center": [1, 2], "Size": [6, 8], "CellSize": 0.2,
          "ObstacleLayers": ["House", "Zombie"], "CollectFromColliders": false, "AgentRadius": 0.1},
          {"Type": "NavSourceCache2D"}]},
        {"Name": "Walker", "Components": [{"Type": "NavAgent2D", "Speed": 1.5, "StoppingDistance": 0.1,
          "UpdateRotation": false, "UpdateUpAxis": false}]},
        {"Name": "Block", "Components": [{"Type": "BoxCollider2D"}, {"Type": "NavMeshObstacle2d"}]}]})"),
                                "Prefabs/Test/NavMap");
    ASSERT_NE(tpl, nullptr);
    GameObject* map = tpl->Instantiate();
    ASSERT_NE(map, nullptr);
    auto* surface = map->GetTransform().TryFind("Ground")->GetGameObject()->GetComponent<NavSurface2D>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Center, (Vector2{1, 2}));
    EXPECT_EQ(surface->Size, (Vector2{6, 8}));
    EXPECT_FLOAT_EQ(surface->CellSize, 0.2f);
    EXPECT_EQ(surface->ObstacleLayers, Layers::MaskOf(L::House) | Layers::MaskOf(L::Zombie));
    EXPECT_FALSE(surface->CollectFromColliders);
    EXPECT_FLOAT_EQ(surface->AgentRadius, 0.1f);
    auto* agent = map->GetTransform().TryFind("Walker")->GetGameObject()->GetComponent<NavAgent2D>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed, 1.5f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance, 0.1f);
    EXPECT_FALSE(agent->UpdateRotation);
    EXPECT_FALSE(agent->UpdateUpAxis);
    Engine::RunFrames(1);
    // The reference is not in the template: the obstacle finds the cache of its sibling "Ground"
    // once a frame has run.
    EXPECT_EQ(map->GetTransform().TryFind("Block")->GetGameObject()->GetComponent<NavMeshObstacle2d>()->cacheSources2D,
              surface->GetGameObject()->GetComponent<NavSourceCache2D>());

    struct Bad {
        const char* Component;
        const char* Says;
    };
    // An unknown layer, numbers below 0 and a text where a number belongs. Each error must name
    // the field or layer at fault.
    const Bad bad[] = {
        {R"({"Type": "NavSurface2D", "ObstacleLayers": ["Nowhere"]})", "unknown layer \"Nowhere\""},
        {R"({"Type": "NavSurface2D", "AgentRadius": -1})", "\"AgentRadius\""},
        {R"({"Type": "NavSurface2D", "CellSize": "big"})", "\"CellSize\""},
        {R"({"Type": "NavAgent2D", "Speed": -2})", "\"Speed\""},
        {R"({"Type": "NavAgent2D", "StoppingDistance": -1})", "\"StoppingDistance\""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Component);
        Logged.clear();
        auto broken = Templates::Parse(nlohmann::json::parse(std::string(R"({"Components": [)") + b.Component + "]}"),
                                       "Prefabs/Test/NavBroken");
        // Parsing accepts the bad component; the refusal comes from Instantiate, which returns
        // null instead of an object with the component left out.
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->Instantiate(), nullptr);
        ASSERT_GE(CountLogged(LogType::Error), 1);
        EXPECT_NE(Logged.back().Text.find(b.Says), std::string::npos) << Logged.back().Text;
    }
    // Takes back the kind this test registered, so that the registration does not outlast it.
    ComponentRegistry::Unregister("NavMeshObstacle2d");
}

}  // namespace
