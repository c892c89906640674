// Pointer events through the draw list: topmost handler, blocking groups, masks, drags, the world below.
#include "UiFixture.h"
#include "engine/input/WorldPointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace uitest;

namespace {

class EventSystemTest : public UiTest {};

// Takes drags (and nothing else).
class DragArea : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::string* Log = nullptr;
    Vector2 Last;
    void OnBeginDrag(PointerEventData&) override { *Log += "area:begin "; }
    void OnDrag(PointerEventData& e) override { Last = e.Position; }
    void OnEndDrag(PointerEventData&) override { *Log += "area:end "; }
};

TEST_F(EventSystemTest, AClickByPathReachesTheTopmostHandler) {
    GameObject* below = ImageNode("Below");
    GameObject* above = ImageNode("Above");
    Record(below);
    Record(above);
    Engine::RunFrames(1);
    ASSERT_TRUE(EventSystem::Click("Canvas/Below"));
    Engine::RunFrames(1);
    EXPECT_EQ(Events, "Above:enter Above:down Above:up Above:click ");
}

TEST_F(EventSystemTest, ABlockingGroupOrAMaskHidesWhatIsBelowOrOutside) {
    GameObject* button = ImageNode("Button", nullptr, {0, 0}, {200, 200});
    Record(button);
    // A panel over the button with a group: blocks while BlocksRaycasts, lets through otherwise.
    GameObject* panel = Node("Panel", nullptr, {}, {400, 400}).GetGameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    group->Alpha = 0;
    ImageNode("Cover", panel, {}, {400, 400});
    Tap(Center(button));
    EXPECT_EQ(Events, "");
    group->BlocksRaycasts = false;
    Tap(Center(button));
    EXPECT_EQ(Events, "Button:enter Button:down Button:up Button:click ");

    // Under a mask only the part inside the mask takes events; outside the click falls to the background.
    Events.clear();
    Object::Destroy(panel);
    Object::Destroy(button);
    GameObject* background = ImageNode("Background", nullptr, {}, {1080, 2340});
    Record(background);
    GameObject* viewport = ImageNode("Viewport", nullptr, {0, 0}, {200, 200});
    viewport->AddComponent<Mask>();
    GameObject* item = ImageNode("Item", viewport, {150, 0}, {200, 100});  // sticks out to the right
    Record(item);
    Engine::RunFrames(1);
    Tap({540 + 80, 1170});   // inside the mask and the item
    Tap({540 + 200, 1170});  // on the item, outside the mask
    EXPECT_EQ(Events,
              "Item:enter Item:down Item:up Item:click Item:exit Background:enter Background:down "
              "Background:up Background:click ");
}

TEST_F(EventSystemTest, AChildWithoutHandlerPassesToItsParent) {
    GameObject* button = ImageNode("Button", nullptr, {}, {300, 300});
    ImageNode("Icon", button, {}, {50, 50});
    Record(button);
    Engine::RunFrames(1);
    ASSERT_TRUE(EventSystem::Click("Canvas/Button/Icon"));
    Engine::RunFrames(1);
    EXPECT_EQ(Events, "Button:enter Button:down Button:up Button:click ");
}

TEST_F(EventSystemTest, ADragStartingOnAButtonCancelsItsClick) {
    GameObject* list = ImageNode("List", nullptr, {}, {600, 600});
    auto* area = list->AddComponent<DragArea>();
    area->Log = &Events;
    GameObject* button = ImageNode("Button", list, {}, {200, 200});
    Record(button);
    Engine::RunFrames(1);
    EventSystem::Drag({540, 1170}, {540, 1370});  // leaves the button on the way
    Engine::RunFrames(1);
    EXPECT_EQ(Events, "Button:enter Button:down area:begin Button:up Button:exit area:end ");
    ExpectNear(area->Last, {540, 1370});
    // A small move stays a click.
    Events.clear();
    EventSystem::Drag({540, 1170}, {545, 1172});
    Engine::RunFrames(1);
    EXPECT_EQ(Events, "Button:enter Button:down Button:up Button:click ");
}

// The pressed button, or the dragged list, destroyed while the pointer is down: the rest of the press
// is dropped, and the next press starts afresh.
TEST_F(EventSystemTest, EventsForADestroyedTargetAreDropped) {
    for (bool dragging : {false, true}) {
        SCOPED_TRACE(dragging ? "while dragging" : "while pressed");
        Events.clear();
        GameObject* list = ImageNode("List", nullptr, {}, {600, 600});
        list->AddComponent<DragArea>()->Log = &Events;
        GameObject* button = ImageNode("Button", list, {}, {200, 200});
        Record(button);
        Engine::RunFrames(1);
        Input::PointerDown({540, 1170});
        if (dragging) Input::PointerMove({540, 1300});
        Engine::RunFrames(1);
        EXPECT_NE(Events.find(dragging ? "area:begin" : "Button:down"), std::string::npos) << Events;
        Events.clear();
        // Destroyed with events already queued for it, and more after.
        Input::PointerMove({540, 1320});
        Object::Destroy(list);
        Input::PointerMove({540, 1350});
        Input::PointerUp({540, 1350});
        Engine::RunFrames(1);
        EXPECT_EQ(Events, "");
        GameObject* again = ImageNode("Again", nullptr, {}, {200, 200});
        Record(again);
        Engine::RunFrames(1);
        Events.clear();
        Tap({540, 1170});
        EXPECT_EQ(Events, "Again:enter Again:down Again:up Again:click ");
        Object::Destroy(again);
        Engine::RunFrames(1);
    }
}

TEST_F(EventSystemTest, ANonInteractableButtonStillReceivesItsPointerEvents) {
    GameObject* go = ImageNode("Button");
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    Record(go);
    button->SetInteractable(false);
    Tap(Center(go));
    EXPECT_EQ(Events, "Button:enter Button:down Button:up Button:click ");
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap(Center(go));
    EXPECT_EQ(clicks, 1);
    // A canvas group that is not interactable switches it off too.
    CanvasObject->AddComponent<CanvasGroup>()->Interactable = false;
    EXPECT_FALSE(button->IsInteractable());
}

// A world object taking clicks through its collider.
class WorldTarget : public Component, public IPointerClickHandler, public IPointerDownHandler {
public:
    int Downs = 0, Clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++Downs; }
    void OnPointerClick(PointerEventData&) override { ++Clicks; }
};

TEST_F(EventSystemTest, AnEventOverARaycastTargetNeverReachesAWorldCollider) {
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<BoxCollider2D>()->SetSize({4, 4});  // screen 340..740 x 970..1370
    auto* target = unit->AddComponent<WorldTarget>();
    GameObject* bar = ImageNode("Bar", nullptr, {0, 0}, {200, 100});
    Record(bar);
    Engine::RunFrames(2);
    Tap({540, 1170});
    EXPECT_EQ(target->Downs, 0);
    EXPECT_EQ(Events, "Bar:enter Bar:down Bar:up Bar:click ");
    // Next to the bar the world takes it; a press in the world released over the bar gives no click.
    Tap({400, 1300});
    EXPECT_EQ(target->Downs, 1);
    EXPECT_EQ(target->Clicks, 1);
    Input::PointerDown({400, 1300});
    Input::PointerUp({540, 1170});
    Engine::RunFrames(1);
    EXPECT_EQ(target->Downs, 2);
    EXPECT_EQ(target->Clicks, 1);
    // Not a raycast target, a zero scale or inactive: the world gets it.
    bar->GetComponent<Image>()->RaycastTarget = false;
    Tap({540, 1170});
    bar->GetComponent<Image>()->RaycastTarget = true;
    bar->GetTransform().SetLocalScale({0, 1, 1});
    Tap({540, 1170});
    EXPECT_EQ(target->Clicks, 3);
}

TEST_F(EventSystemTest, ATextFieldTakesTypedTextWhileFocused) {
    GameObject* go = ImageNode("Name", nullptr, {}, {400, 80});
    auto* label = Node("Text", go, {}, {400, 80}).GetGameObject()->AddComponent<Text>();
    label->RaycastTarget = false;
    auto* field = go->AddComponent<InputField>();
    field->CharacterLimit = 6;
    std::vector<std::string> ended;
    std::vector<std::string> changes;
    field->OnValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->OnEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Engine::RunFrames(1);
    Input::TypeText("lost");
    Engine::RunFrames(1);
    EXPECT_EQ(field->GetText(), "");  // not focused yet
    Tap(Center(go));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::Selected(), go);
    Input::TypeText("ab");
    Input::TypeText("\xE5\x90\x8D\xE5\xAD\x97");  // two CJK characters
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::TypeText("xyz\x01");  // the limit keeps 6 characters; control characters are dropped
    Engine::RunFrames(1);
    EXPECT_EQ(field->GetText(), "ab\xE5\x90\x8Dxyz");
    EXPECT_EQ(label->GetText(), field->GetText());
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Return);
    Engine::RunFrames(1);
    EXPECT_FALSE(field->IsFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "ab\xE5\x90\x8Dxy");
    // Every character and every Backspace is a change of its own.
    const char* name = "ab\xE5\x90\x8D";
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", name, std::string(name) + "\xE5\xAD\x97", name,
                                                 std::string(name) + "x", std::string(name) + "xy",
                                                 std::string(name) + "xyz", std::string(name) + "xy"}));
    // Focus again, then a press elsewhere ends the edit.
    Tap(Center(go));
    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
