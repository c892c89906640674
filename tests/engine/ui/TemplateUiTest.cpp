// User-interface nodes described by templates: the "Rect" key and the toolkit's component kinds.
#include "UiFixture.h"
#include "engine/io/Resources.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "holdout_paths.h"

using namespace eng;
using namespace uitest;

namespace {

class TemplateUiTest : public UiTest {};

// The title stretches with the dialog's width, the button hangs on a corner and takes its sprite's
// size, and the tabs have no "Rect" at all, so that one tree covers these ways of getting a
// rectangle.
const char* const Dialog = R"({
  "Rect": {"SizeDelta": [600, 400]},
  "Components": [{"Type": "CanvasGroup", "Alpha": 0.5}, {"Type": "Image", "Color": "#00000080"}],
  "Children": [
    {"Name": "Title", "Rect": {"AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1], "SizeDelta": [-40, 80],
                               "AnchoredPosition": [0, -20]},
     "Components": [{"Type": "Text", "Text": "<color=red>Hi</color>", "FontSize": 40, "Alignment": "Center"}]},
    {"Name": "OkBtn", "Rect": {"AnchorMin": [1, 0], "AnchorMax": [1, 0], "Pivot": [1, 0], "SizeDelta": [200, 80]},
     "Components": [{"Type": "Image", "Sprite": "JingShi/1", "NativeSize": true}, {"Type": "Button", "Interactable": false}]},
    {"Name": "Tabs", "Components": [{"Type": "ToggleGroup"}],
     "Children": [{"Name": "A", "Components": [{"Type": "Image"}, {"Type": "Toggle", "InGroup": true, "IsOn": true}]}]}
  ]
})";

TEST_F(TemplateUiTest, RectKeysAndUiKindsBuildTheTree) {
    auto tpl = Templates::Parse(nlohmann::json::parse(Dialog), "Prefabs/Test/Dialog");
    GameObject* dialog = tpl->Instantiate(&CanvasObject->GetTransform());
    // Instantiate returns null when a component cannot be built, so the test stops here before
    // using the node.
    ASSERT_NE(dialog, nullptr);
    Transform& t = dialog->GetTransform();
    ExpectNear(RectTransform::Of(*dialog)->Size(), {600, 400});
    RectTransform* title = RectTransform::Of(*t.Find("Title")->GetGameObject());
    // The anchors span the full width, so the size delta is added to it: 600 - 40 = 560. In height
    // the anchors coincide and the delta of 80 is the height itself.
    ExpectNear(title->Size(), {560, 80});
    // Corner 2 is the upper right one: half of 560 to the right of the centre, and 20 below the
    // dialog's top edge at 1170 + 200.
    ExpectNear(title->WorldCorners()[2].XY(), {540 + 280, 1170 + 200 - 20});
    EXPECT_EQ(t.Find("Title")->GetGameObject()->GetComponent<Text>()->PlainText(), "Hi");
    GameObject* ok = t.Find("OkBtn")->GetGameObject();
    // "NativeSize" wins over the 200 x 80 of the "Rect" key. The pivot is the lower right corner,
    // so the change of size leaves that corner, checked next, where it was.
    ExpectNear(RectTransform::Of(*ok)->Size(), {96, 96});
    ExpectNear(RectTransform::Of(*ok)->WorldCorners()[3].XY(), {540 + 300, 1170 - 200});
    EXPECT_FALSE(ok->GetComponent<Button>()->Interactable());
    auto* group = t.Find("Tabs")->GetGameObject()->GetComponent<ToggleGroup>();
    // "InGroup" gives no name: the toggle has to join the group on its parent, and "IsOn" makes it
    // the active one there.
    EXPECT_EQ(group->GetFirstActiveToggle(), t.Find("Tabs/A")->GetGameObject()->GetComponent<Toggle>());
    // A copy's toggle shows its own mark.
    const char* withMark = R"({"Components": [{"Type": "Image"}, {"Type": "Toggle", "Graphic": "Check"}],
                               "Children": [{"Name": "Check", "Components": [{"Type": "Image"}]}]})";
    GameObject* original = Templates::Parse(nlohmann::json::parse(withMark), "Prefabs/Test/Check")
                               ->Instantiate(&CanvasObject->GetTransform());
    // The copy's toggle must point to the mark in its own tree. If it still held the original's,
    // switching the copy on would show the original's mark and leave its own hidden, which is why
    // both are checked below.
    GameObject* copy = GameObject::Instantiate(*original, &CanvasObject->GetTransform());
    copy->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(copy->GetTransform().Find("Check")->GetGameObject()->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(original->GetTransform().Find("Check")->GetGameObject()->GetComponent<Image>()->Enabled());
    // Nodes without "Rect" under a rectangle get a default one when a graphic needs it.
    ExpectNear(RectTransform::Of(*t.Find("Tabs/A")->GetGameObject())->Size(), {100, 100});
}

TEST_F(TemplateUiTest, ANestedTemplatesRectKeysReplaceOnlyThoseGiven) {
    // The resource root and the template cache are shared by the whole process. The cache is
    // emptied after each change of root so that a template read under one root is not served under
    // the other.
    Resources::SetRoot(std::string(HOLDOUT_TEST_DIR) + "/engine/ui/fixtures");
    Templates::ClearCache();
    GameObject* row = Templates::Instantiate("Prefabs/Test/Row", &CanvasObject->GetTransform());
    // The root goes back before the assertion, which leaves the test at once when it fails and
    // would otherwise hand the fixture folder on to later tests.
    Resources::ResetRoot();
    Templates::ClearCache();
    ASSERT_NE(row, nullptr);
    RectTransform* wide = RectTransform::Of(*row->GetTransform().Find("Wide")->GetGameObject());
    RectTransform* plain = RectTransform::Of(*row->GetTransform().Find("Plain")->GetGameObject());
    ExpectNear(wide->Size(), {300, 80});
    // Wide and Plain differ in width, 300 against 120, yet Wide still has its offset of 10, 10:
    // giving one key must not put the others back to their defaults.
    ExpectNear(wide->AnchoredPosition(), {10, 10});
    ExpectNear(plain->Size(), {120, 80});
    // The point is 10 right of and 10 above (240, 1120), the lower left corner of a 600 x 100 box
    // centred on the screen.
    ExpectNear(plain->GetTransform().Position().XY(), {540 - 300 + 10, 1170 - 50 + 10});
}

// In a component entry the key "Type" already names the kind of component, so the image's field of
// that name is read from another key.
TEST_F(TemplateUiTest, AnImagesOwnTypeIsReadFromImageType) {
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({"Children": [
        {"Name": "Dial", "Components": [{"Type": "Image", "ImageType": "Filled", "FillMethod": "Radial360",
                                         "FillAmount": 0.25}]},
        {"Name": "Plain", "Components": [{"Type": "Image"}]}]})"),
                                "Prefabs/Test/Fill");
    GameObject* root = tpl->Instantiate(&CanvasObject->GetTransform());
    ASSERT_NE(root, nullptr);
    auto* dial = root->GetTransform().Find("Dial")->GetGameObject()->GetComponent<Image>();
    EXPECT_EQ(dial->Type, ImageType::Filled);
    EXPECT_EQ(dial->Method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(dial->FillAmount(), 0.25f);
    EXPECT_EQ(root->GetTransform().Find("Plain")->GetGameObject()->GetComponent<Image>()->Type, ImageType::Simple);
}

// A fault may show at either of two stages: parsing throws a TemplateError, or instantiating
// returns null and logs an error. Both count, as long as the text contains the expected fragment.
TEST_F(TemplateUiTest, BrokenUiFieldsAreNamed) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    const Case cases[] = {
        {R"({"Rect": {"Size": [1, 2]}})", "\"Rect\" has unknown key \"Size\""},
        {R"({"Rect": {"Pivot": [1]}})", "\"Rect\" \"Pivot\" is not [x, y]"},
        {R"({"Components": [{"Type": "Image", "FillMethod": "Spiral"}]})", "\"FillMethod\" is \"Spiral\""},
        {R"({"Components": [{"Type": "Image", "ImageType": "Round"}]})", "\"ImageType\" is \"Round\""},
        {R"({"Components": [{"Type": "Text", "Alignment": "Middle"}]})", "not a text alignment"},
        {R"({"Components": [{"Type": "Toggle", "Graphic": "Missing"}]})", "Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // Without this a message logged by an earlier case could satisfy a later one.
        Log.Clear();
        try {
            auto tpl = Templates::Parse(nlohmann::json::parse(c.Json), "Prefabs/Test/Broken");
            // Reached when the document parsed. A template that builds in spite of its fault fails
            // here, so a case cannot pass by raising no error.
            EXPECT_EQ(tpl->Instantiate(&CanvasObject->GetTransform()), nullptr);
            EXPECT_TRUE(Log.Contains(c.Message, LogType::Error));
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
