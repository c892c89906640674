// Toggles and groups, and tweens of user-interface components.
#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiTweens.h"

using namespace eng;
using namespace uitest;

namespace {

// Drives toggles and tweens through the fixture's canvas and checks the state they leave, in two
// toggle tests and one tween test. The toggle tests build three tabs under one group and switch
// them by taps and by calls, while a string of index and sign records the order of the
// notifications. A helper component makes switches from inside OnEnable, where the order of
// activation matters. The tween test steps frames by hand, so it can stop tweens halfway.
class ControlsTest : public UiTest {};

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    GameObject* tabs = Node("Tabs").GetGameObject();
    auto* group = tabs->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::string changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = ImageNode("Tab" + std::to_string(i), tabs, {i * 150.0f - 150, 0});
        auto* t = tab->AddComponent<Toggle>();
        t->SetGroup(group);
        t->OnValueChanged.AddListener([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
        toggles.push_back(t);
    }
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
    toggles[1]->SetIsOn(true);
    Tap(Center(toggles[2]->GetGameObject()));
    // Tapping toggle 2 makes the group switch toggle 1 off first, so "1-" arrives before "2+".
    EXPECT_EQ(changes, "1+1-2+");
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // The last toggle on stays on, unless the group allows switching off.
    Tap(Center(toggles[2]->GetGameObject()));
    EXPECT_TRUE(toggles[2]->IsOn());
    group->AllowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[0]->SetIsOnWithoutNotify(true);
    // The second tap on toggle 2 left no entry since nothing changed, "2-" came from SetIsOn, and
    // the silent switch of toggle 0 adds nothing.
    EXPECT_EQ(changes, "1+1-2+2-");
    // A non-interactable toggle does not change on a click.
    toggles[1]->SetInteractable(false);
    Tap(Center(toggles[1]->GetGameObject()));
    EXPECT_FALSE(toggles[1]->IsOn());
}

// Switches the group's toggles when its object turns active, before the toggles' own OnEnable.
class SwitchOnEnable : public Component {
public:
    Toggle* On = nullptr;
    Toggle* Off = nullptr;

protected:
    void OnEnable() override {
        // On goes before Off: with AllowSwitchOff unset, the group would refuse to let go of its
        // only active toggle.
        if (On) On->SetIsOn(true);
        if (Off) Off->SetIsOn(false);
    }
};

TEST_F(ControlsTest, TogglesSwitchedByAParentTurningActiveKeepTheirGroupsRule) {
    GameObject* panel = Node("Panel").GetGameObject();
    auto* group = panel->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = ImageNode("Tab" + std::to_string(i), panel, {i * 150.0f - 150, 0})->AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[2]->SetIsOn(true);
    panel->SetActive(false);
    auto* switcher = panel->AddComponent<SwitchOnEnable>();
    switcher->On = toggles[0];
    switcher->Off = toggles[2];
    panel->SetActive(true);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn()) << "not kept on by a group that had not seen the other one yet";
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
}

TEST_F(ControlsTest, KillingAComponentsTweensKillsExactlyThose) {
    GameObject* go = ImageNode("Bar", nullptr, {0, 0}, {100, 20});
    auto& rect = *RectTransform::Of(*go);
    auto* image = go->GetComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    UiTweens::AnchorPos(rect, {100, 50}, 1);
    UiTweens::SizeDelta(rect, {300, 40}, 1);
    UiTweens::FillAmount(*image, 0, 1);
    UiTweens::FadeTo(*image, 0.5f, 1);
    UiTweens::FadeTo(*group, 0, 1);
    // After 31 frames the one-second tweens are still under way; the 40 that follow are enough for
    // the one left running to finish.
    Engine::RunFrames(31);
    EXPECT_EQ(Tweens::Kill(&rect), 2);
    // Fill and fade both count under the image's Graphic pointer, while the group's fade on the
    // same object runs on to 0.
    EXPECT_EQ(Tweens::Kill(static_cast<Graphic*>(image)), 2);
    Vector2 pos = rect.AnchoredPosition();
    float fill = image->FillAmount();
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 1);
    Engine::RunFrames(40);
    EXPECT_EQ(rect.AnchoredPosition(), pos);
    EXPECT_EQ(image->FillAmount(), fill);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    // A destroyed component's tweens stop without touching it.
    UiTweens::AnchorPosX(rect, 500, 1);
    Object::Destroy(go);
    Engine::RunFrames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
