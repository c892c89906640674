// Agents walk their paths in the physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixture.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/time/Time.h"

using namespace eng;

namespace {

class AgentTest : public NavTest {
protected:
    static NavAgent2D* MakeAgent(Vector3 at, float speed) {
        GameObject* go = GameObject::Create("Walker");
        go->GetTransform().SetPosition(at);
        auto* agent = go->AddComponent<NavAgent2D>();
        agent->Speed = speed;
        agent->UpdateRotation = false;
        agent->UpdateUpAxis = false;
        return agent;
    }
    static Vector2 At(const NavAgent2D* agent) { return agent->GetTransform().Position().XY(); }
};

TEST_F(AgentTest, AnAgentWalksAroundTheBlockAndArrivesAfterItsPathLengthOverItsSpeed) {
    NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
    MakeBox("Block", {0, 0}, {2, 4});
    ASSERT_TRUE(surface->Rebuild());
    NavAgent2D* agent = MakeAgent({-3, 0}, 2);
    ASSERT_TRUE(agent->SetDestination({3, 0}));
    ASSERT_TRUE(agent->HasPath());
    EXPECT_EQ(Corners(agent->Path()), "(-3.00, 0.00) (-1.25, 2.25) (1.25, 2.25) (3.00, 0.00)");
    const float length = agent->RemainingDistance();
    EXPECT_NEAR(length, 2 * std::hypot(1.75f, 2.25f) + 2.5f, 1e-4f);

    // Frames of 1/60 s, fixed steps of 0.02 s: at 2 units a second it needs length / 2 seconds.
    const double arrival = length / 2;
    while (Time::ScaledTime() < arrival - 0.05) {
        Engine::RunFrames(1);
        ASSERT_TRUE(agent->HasPath()) << Time::ScaledTime();
        EXPECT_TRUE(surface->Grid().Walkable(surface->Grid().CellAt(At(agent)))) << Time::ScaledTime();
        EXPECT_EQ(agent->Path().Corners.front().XY(), At(agent));  // the path starts where it stands
    }
    const Vector2 before = At(agent);
    EXPECT_GT(Vector2::Distance(before, {3, 0}), 0.05f);
    // Time standing still moves nothing: it walks only in fixed steps.
    Time::SetTimeScale(0);
    Engine::RunFrames(30);
    EXPECT_EQ(At(agent), before);
    Time::SetTimeScale(1);
    Engine::RunSeconds(0.1);
    EXPECT_EQ(At(agent), (Vector2{3, 0}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Destination(), (Vector3{3, 0}));  // kept after arrival
    EXPECT_EQ(agent->GetTransform().Rotation(), 0);    // rotation updates off
}

TEST_F(AgentTest, StoppedHoldsTheAgentAndRotationAndUpAxisUpdatesAreSwitchable) {
    NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
    ASSERT_TRUE(surface->Rebuild());
    NavAgent2D* agent = MakeAgent({-3, -3, 5}, 1);
    agent->SetDestination({-3, 3});
    agent->IsStopped = true;
    Engine::RunSeconds(1);
    EXPECT_EQ(At(agent), (Vector2{-3, -3}));
    EXPECT_TRUE(agent->HasPath());

    // Walking up (+y): turned to 90 degrees; on the plane.
    agent->IsStopped = false;
    agent->UpdateRotation = true;
    agent->UpdateUpAxis = true;
    Engine::RunSeconds(0.5);
    EXPECT_NEAR(At(agent).Y, -2.5f, 0.03f);
    EXPECT_FLOAT_EQ(agent->GetTransform().Rotation(), 90);
    EXPECT_EQ(agent->GetTransform().Position().Z, 0);

    // Both off: rotation and depth left as they are.
    agent->UpdateRotation = false;
    agent->UpdateUpAxis = false;
    agent->GetTransform().SetRotation(10);
    agent->GetTransform().SetPosition(Vector3{At(agent).X, At(agent).Y, 5});
    Engine::RunSeconds(0.5);
    EXPECT_NEAR(At(agent).Y, -2, 0.05f);
    EXPECT_FLOAT_EQ(agent->GetTransform().Rotation(), 10);
    EXPECT_EQ(agent->GetTransform().Position().Z, 5);
}

TEST_F(AgentTest, ADestinationSetBeforeAnyBuildWaitsAndARebuildReroutesAWalkingAgent) {
    NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
    NavAgent2D* agent = MakeAgent({-4, 0}, 2);
    EXPECT_FALSE(agent->SetDestination({4, 0}));
    EXPECT_TRUE(agent->PathPending());
    Engine::RunSeconds(0.5);
    EXPECT_EQ(At(agent), (Vector2{-4, 0}));

    ASSERT_TRUE(surface->Rebuild());
    Engine::RunSeconds(1);  // straight on, about 2 units
    EXPECT_FALSE(agent->PathPending());
    EXPECT_NEAR(At(agent).X, -2, 0.1f);
    EXPECT_EQ(agent->Path().Corners.size(), 2u);

    // A block dropped in the way and the surface rebuilt: the next step finds a way around it.
    MakeBox("Block", {1, 0}, {1, 3});
    ASSERT_TRUE(surface->Rebuild());
    Engine::RunFrames(2);
    EXPECT_GT(agent->Path().Corners.size(), 2u);
    ASSERT_TRUE(Engine::RunUntil([&] { return !agent->HasPath(); }, 600));
    EXPECT_EQ(At(agent), (Vector2{4, 0}));
}

TEST_F(AgentTest, AnAgentOffTheWalkableCellsFirstStepsOntoThem) {
    NavSurface2D* surface = MakeSurface({10, 10}, 0.5f);
    MakeBox("Block", {0, 0}, {2, 2});
    ASSERT_TRUE(surface->Rebuild());
    NavAgent2D* agent = MakeAgent({0, 0.5f}, 2);  // inside the block, nearest to its top edge
    ASSERT_TRUE(agent->SetDestination({0, 3}));
    EXPECT_EQ(Corners(agent->Path()), "(0.00, 0.50) (0.00, 1.00) (0.00, 3.00)");
    ASSERT_TRUE(Engine::RunUntil([&] { return !agent->HasPath(); }, 600));
    EXPECT_EQ(At(agent), (Vector2{0, 3}));
}

}  // namespace
