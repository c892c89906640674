// The frame loop calls only the steps a component's class overrides, however the override is reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

std::vector<std::string> g_calls;

class Plain : public Component {};

class Walker : public Component {
protected:
    void Update() override { g_calls.push_back("Walker.Update"); }
};

// Inherits Walker's Update and adds a LateUpdate.
class Runner : public Walker {
protected:
    void LateUpdate() override { g_calls.push_back("Runner.LateUpdate"); }
};

// Overrides by calling the empty base step first.
class Caller : public Component {
protected:
    void FixedUpdate() override {
        Component::FixedUpdate();
        g_calls.push_back("Caller.FixedUpdate");
    }
};

class Listener {
public:
    virtual ~Listener() = default;
    virtual void Hear() {}
    int Heard = 0;
};

// Component is not the first base here.
class Second : public Listener, public Component {
protected:
    void Update() override { g_calls.push_back("Second.Update"); }
};
class SecondQuiet : public Listener, public Component {};

class StepDispatchTest : public EngineTest {};

TEST_F(StepDispatchTest, OnlyOverriddenStepsRunInCreationOrder) {
    g_calls.clear();
    GameObject* go = GameObject::Create("Unit");
    go->AddComponent<Plain>();
    go->AddComponent<Runner>();
    go->AddComponent<SecondQuiet>();
    go->AddComponent<Caller>();
    go->AddComponent<Second>();
    go->AddComponent<Walker>();
    Engine::RunFrames(2);  // 2/60 s: one fixed step in the second frame
    std::vector<std::string> frame{"Walker.Update", "Second.Update", "Walker.Update"};
    std::vector<std::string> want = frame;
    want.push_back("Runner.LateUpdate");
    want.insert(want.end(), frame.begin(), frame.end());
    want.push_back("Caller.FixedUpdate");
    want.push_back("Runner.LateUpdate");
    EXPECT_EQ(g_calls, want);

    // Disabled and destroyed ones drop out; the others keep their order.
    g_calls.clear();
    go->GetComponent<Second>()->SetEnabled(false);
    Object::Destroy(go->GetComponent<Runner>());
    Engine::RunFrames(1);
    g_calls.clear();
    Engine::RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Walker.Update", "Caller.FixedUpdate"}));
}

}  // namespace
