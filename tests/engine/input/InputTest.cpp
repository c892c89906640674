// Keyboard stream and pointer events on world objects, fed as a front end would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/WorldPointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// Shared by all handlers below, so entries from different objects stand in the order of the calls.
std::vector<std::string> g_log;

// Logs with the name of its own object, which shows who received an event when the collider sits
// elsewhere.
class Tappable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { g_log.push_back(GetGameObject()->Name() + " down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(GetGameObject()->Name() + " up"); }
    void OnPointerClick(PointerEventData&) override { g_log.push_back(GetGameObject()->Name() + " click"); }
};

class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { g_log.push_back(GetGameObject()->Name() + " begin"); }
    void OnDrag(PointerEventData& e) override {
        // The delta is cut to whole pixels to keep the log text stable.
        g_log.push_back(GetGameObject()->Name() + " drag " + std::to_string(static_cast<int>(e.Delta.X)));
    }
    void OnEndDrag(PointerEventData&) override { g_log.push_back(GetGameObject()->Name() + " end"); }
};

// Opens a "modal" on press or on drag start: the world pointer is switched off from inside the event.
class SwitchesOff : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
public:
    // Selects the event that switches the pointer off: the press when true, the start of the drag
    // when false.
    bool OnDown = true;
    void OnPointerDown(PointerEventData& e) override {
        // Logs before switching, so the entry proves that the event arrived with its data intact.
        g_log.push_back("off down " + std::to_string(static_cast<int>(e.PressPosition.X)));
        if (OnDown) WorldPointer::SetEnabled(false);
    }
    void OnBeginDrag(PointerEventData& e) override {
        g_log.push_back("off begin " + std::to_string(static_cast<int>(e.PressPosition.X)));
        if (!OnDown) WorldPointer::SetEnabled(false);
    }
    // Must not show up in any expected log, since the pointer is off by the time a drag step could
    // follow.
    void OnDrag(PointerEventData&) override { g_log.push_back("off drag"); }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        g_log.clear();
        // Input arrives in screen pixels while the boxes stand in world units; the tagged camera
        // connects the two.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag(std::string(Camera::MainCameraTag));
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    void TearDown() override { Engine::Reset(); }

    // A 1 x 1 box at world (x, y): screen pixel (540 + 100x, 1170 + 100y).
    static GameObject* Box(const std::string& name, float x, float y, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Set after parenting and as a world position, so x and y mean the same with or without a
        // parent.
        go->GetTransform().SetPosition({x, y});
        go->AddComponent<BoxCollider2D>();
        return go;
    }
    // Px(1, 2) is {640, 1370}. It holds for the reference screen and the camera at the origin
    // without shake.
    static Vector2 Px(float x, float y) { return {540 + 100 * x, 1170 + 100 * y}; }
    // Empties the log as it returns it, so each check sees only what happened since the last one.
    static std::vector<std::string> Take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

TEST_F(InputTest, KeysHoldForTheFrameAfterTheyAreFed) {
    // Back is fed here but read as Escape from then on.
    Input::PressKey(Key::Back);
    Input::PressKey(Key::R);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));  // not before the next frame
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::R));
    EXPECT_EQ(Input::KeysDown(), (std::vector<Key>{Key::Escape, Key::R}));
    Input::ReleaseKey(Key::R);
    // In the second frame Escape is still held but no longer newly pressed, while R shows up as
    // released.
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
    EXPECT_FALSE(Input::GetKey(Key::R));
    // A press and release inside one frame still counts as a press that frame.
    Input::PressKey(Key::A);
    Input::ReleaseKey(Key::A);
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    // The release is applied in the same frame, so the key is down for that frame yet not held.
    EXPECT_FALSE(Input::GetKey(Key::A));
}

TEST_F(InputTest, TapOnAWorldObjectGivesDownUpClick) {
    Box("Build", 1, 2)->AddComponent<Tappable>();
    Box("Other", -3, 0)->AddComponent<Tappable>();
    // Build covers x 0.5 to 1.5 and y 1.5 to 2.5, so both points lie inside it although they
    // differ.
    Input::PointerDown(Px(1.2f, 2.1f));
    Input::PointerUp(Px(1.3f, 2.0f));
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_EQ(Take(), (Log{"Build down", "Build up", "Build click"}));
    EXPECT_TRUE(Input::GetPointerUp());

    // Released over another object: no click. A tap on empty ground reaches nobody.
    Input::PointerDown(Px(1, 2));
    Input::PointerUp(Px(-3, 0));
    Input::PointerDown(Px(4, -4));
    Input::PointerUp(Px(4, -4));
    Engine::Step(Engine::HeadlessFrameSeconds);
    // The up goes to the object that took the press, not to the one under the pointer, so Other
    // gets nothing.
    EXPECT_EQ(Take(), (Log{"Build down", "Build up"}));
}

TEST_F(InputTest, HandlersOnAParentReceiveTapsOnAChildCollider) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Tappable>();
    // The box has a collider but no handler, so the events climb to the parent.
    Box("Click", 0, 0, &parent->GetTransform());
    Input::PointerDown(Px(0, 0));
    Input::PointerUp(Px(0, 0));
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_EQ(Take(), (Log{"Parent down", "Parent up", "Parent click"}));
}

TEST_F(InputTest, DragStartsPastTheThresholdAndTakesThePressFromAnotherObject) {
    GameObject* handle = GameObject::Create("Handle");
    handle->AddComponent<Draggable>();
    Box("Knob", 0, 0, &handle->GetTransform())->AddComponent<Tappable>();
    Input::PointerDown(Px(0, 0));
    Input::PointerMove(Px(0.05f, 0));  // 5 pixels: still a press
    Input::PointerMove(Px(0.2f, 0));   // 20 pixels: the drag begins
    Input::PointerMove(Px(0.3f, 0));
    Input::PointerUp(Px(0.3f, 0));
    Engine::Step(Engine::HeadlessFrameSeconds);
    // Knob is pressed first, but only Handle can drag. At 20 pixels Handle takes over: Knob gets
    // its up without a click. The first drag step covers 20 - 5 = 15 pixels, the next 30 - 20 =
    // 10.
    EXPECT_EQ(Take(), (Log{"Knob down", "Handle begin", "Knob up", "Handle drag 15", "Handle drag 10", "Handle end"}));
}

TEST_F(InputTest, DisabledHandlersAndTheSwitchAreRespected) {
    GameObject* b = Box("Build", 0, 0);
    auto* tap = b->AddComponent<Tappable>();
    // The collider stays active, so it is the handler's own enabled flag that keeps the log empty.
    tap->SetEnabled(false);
    Input::PointerDown(Px(0, 0));
    Input::PointerUp(Px(0, 0));
    Engine::Step(Engine::HeadlessFrameSeconds);
    EXPECT_EQ(Take(), Log{});
    tap->SetEnabled(true);
    WorldPointer::SetEnabled(false);
    Input::PointerDown(Px(0, 0));
    Input::PointerUp(Px(0, 0));
    // Fed events are handed out during the step, so the switch has to stay off until it is done.
    Engine::Step(Engine::HeadlessFrameSeconds);
    WorldPointer::SetEnabled(true);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(InputTest, AHandlerSwitchingThePointerOffEndsThePressWithoutTouchingIt) {
    for (bool onDown : {true, false}) {
        SCOPED_TRACE(onDown ? "switched off on press" : "switched off on drag start");
        GameObject* b = Box("Build", 0, 0);
        b->AddComponent<SwitchesOff>()->OnDown = onDown;
        b->AddComponent<SwitchesOff>()->OnDown = onDown;  // the second handler still gets the same event
        Input::PointerDown(Px(0, 0));
        Input::PointerMove(Px(0.3f, 0));
        Input::PointerMove(Px(0.4f, 0));
        Input::PointerUp(Px(0.4f, 0));
        Engine::Step(Engine::HeadlessFrameSeconds);
        // After the switch, neither drag steps nor an end follow, though moves and a release are
        // still queued. The begin entries report 540, where the press was, not 570, where the
        // pointer is by then.
        Log expected = onDown ? Log{"off down 540", "off down 540"}
                              : Log{"off down 540", "off down 540", "off begin 540", "off begin 540"};
        EXPECT_EQ(Take(), expected);
        // The switch is static, so the second round would start with the pointer off without this.
        WorldPointer::SetEnabled(true);
        // Both rounds put their box at the origin, so the first one has to be gone before the next
        // press.
        Object::Destroy(b);
        Engine::Step(Engine::HeadlessFrameSeconds);
    }
}

}  // namespace
