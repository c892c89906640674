// Paths over a surface: around obstacles, pulled tight, the same for the same inputs.
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/nav/PathFinder.h"

using namespace eng;

namespace {

struct Box {
    Vector2 Centre, Size;
};

struct PathCase {
    const char* What;
    std::vector<Box> Obstacles;
    Vector2 Start, Goal;
    NavPathStatus Status;
    const char* Corners;
};

TEST_F(NavTest, PathsGoAroundObstaclesTurningOnlyAtTheirCorners) {
    // A 10 x 10 surface at the origin in cells of 0.5: cell centres at -4.75, -4.25, ... 4.75. A path
    // turns at the centre of the free cell diagonal to an obstacle's corner, or closer where the line allows.
    // A goal (or start) off the walkable cells moves to the nearest walkable point, ties to the lower row.
    const PathCase cases[] = {
        {"nothing in the way: straight", {}, {-3, 0}, {3, 1}, NavPathStatus::Complete, "(-3.00, 0.00) (3.00, 1.00)"},
        {"a block between",
         {{{0, 0}, {2, 4}}},
         {-3, 0},
         {3, 0},
         NavPathStatus::Complete,
         "(-3.00, 0.00) (-1.25, 2.25) (1.25, 2.25) (3.00, 0.00)"},
        {"a wall with a gap at the top",
         {{{0, -1}, {1, 8}}},
         {-3, -3},
         {3, -3},
         NavPathStatus::Complete,
         "(-3.00, -3.00) (-0.75, 3.25) (0.75, 3.25) (3.00, -3.00)"},
        {"a goal inside an obstacle ends beside it",
         {{{2, 0}, {2, 2}}},
         {-3, 0},
         {2, 0},
         NavPathStatus::Complete,
         "(-3.00, 0.00) (1.25, -1.25) (2.00, -1.00)"},
        {"a start inside an obstacle starts beside it",
         {{{-2, 0}, {2, 2}}},
         {-2, 0},
         {3, 0},
         NavPathStatus::Complete,
         "(-2.00, -1.00) (-0.75, -1.25) (3.00, 0.00)"},
        {"a walled-in goal: partial, as near as it gets",
         {{{2, 2.5f}, {3, 0.5f}}, {{2, -0.5f}, {3, 0.5f}}, {{0.75f, 1}, {0.5f, 3.5f}}, {{3.25f, 1}, {0.5f, 3.5f}}},
         {-3, 1},
         {2, 1},
         NavPathStatus::Partial,
         "(-3.00, 1.00) (0.75, 3.25) (3.75, 3.25) (3.50, 1.00)"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.What);
        Engine::Reset();
        NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
        for (const Box& b : c.Obstacles) MakeBox("Block", b.Centre, b.Size);
        ASSERT_TRUE(surface->Rebuild());
        NavPath path;
        EXPECT_EQ(NavMesh2D::CalculatePath(c.Start, c.Goal, path), c.Status);
        EXPECT_EQ(Corners(path), c.Corners);
    }
}

TEST_F(NavTest, TheSameObstaclesGiveTheSamePathInWhateverOrderTheyWereMade) {
    // A field of scattered blocks, made in one order and then in the reverse order.
    std::vector<Box> blocks;
    for (int i = 0; i < 24; ++i)
        blocks.push_back({{static_cast<float>((i * 7) % 13) * 0.7f - 4.2f, static_cast<float>((i * 5) % 11) * 0.8f - 4},
                          {0.6f + static_cast<float>(i % 3) * 0.3f, 0.5f}});
    auto pathWith = [&](bool reversed) {
        Engine::Reset();
        NavSurface2D* surface = MakeSurface({10, 10}, 0.25f);
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Box& b = blocks[reversed ? blocks.size() - 1 - i : i];
            MakeBox("Block", b.Centre, b.Size);
        }
        EXPECT_TRUE(surface->Rebuild());
        NavPath path;
        EXPECT_EQ(NavMesh2D::CalculatePath({-4.6f, -4.6f}, {4.6f, 4.6f}, path), NavPathStatus::Complete);
        return path;
    };
    const NavPath first = pathWith(false);
    EXPECT_GT(first.Corners.size(), 2u);  // it has to weave
    for (bool reversed : {false, true}) {
        const NavPath again = pathWith(reversed);
        ASSERT_EQ(again.Corners.size(), first.Corners.size());
        for (size_t i = 0; i < first.Corners.size(); ++i) EXPECT_EQ(again.Corners[i], first.Corners[i]) << i;
    }
    // Every leg keeps to walkable cells.
    const NavSurface2D* surface = NavSurface2D::Active().front();
    for (size_t i = 1; i < first.Corners.size(); ++i)
        EXPECT_TRUE(surface->Grid().LineOfSight(first.Corners[i - 1].XY(), first.Corners[i].XY())) << i;
}

TEST_F(NavTest, NoBuiltSurfaceOrNoWalkableCellGivesNoPath) {
    NavPath path;
    EXPECT_EQ(NavMesh2D::CalculatePath({0, 0}, {1, 1}, path), NavPathStatus::Invalid);
    NavSurface2D* surface = MakeSurface({2, 2}, 0.5f);
    EXPECT_EQ(NavMesh2D::CalculatePath({0, 0}, {1, 1}, path), NavPathStatus::Invalid);  // not built yet
    MakeBox("Cover", {0, 0}, {3, 3});
    ASSERT_TRUE(surface->Rebuild());
    EXPECT_EQ(surface->Grid().WalkableCount(), 0);
    EXPECT_EQ(NavMesh2D::CalculatePath({0, 0}, {1, 1}, path), NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners.empty());
}

}  // namespace
