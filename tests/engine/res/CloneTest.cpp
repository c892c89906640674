// Copies of live objects (GameObject::Instantiate): every field a template sets survives in the copy,
// and a copy's references point into the copy, not back at the original.
#include <functional>

#include "ResTestFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavSourceCache2D.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

class CloneTest : public ResTest {};

// Throws when the component is absent, so a copy that lost one fails with the object's name in the
// message instead of crashing on a null reference. GoogleTest reports the exception as a failure
// of the running test.
template <class T>
T& Get(GameObject& o) {
    T* c = o.GetComponent<T>();
    if (!c) throw std::runtime_error("no component on " + o.Name());
    return *c;
}

// One row per component kind: a template node, and a check that is given the live original and its
// copy.
struct Case {
    const char* Kind;
    // A field left at its default would compare equal even if copying skipped it, so a value has
    // to differ from the default to prove anything.
    const char* Node;  // the template's root node, every field set away from its default
    // Checks the copy against the original.
    std::function<void(GameObject& original, GameObject& copy)> Check;
};

// A field added to a component needs both a value in its row's node and a comparison in the check.
// Most comparisons are against the original; where a literal is used, it repeats the value in the
// node.
const Case Cases[] = {
    {"Animator",
     R"({"Components": [{"Type": "Animator", "Clip": "Bob", "Amplitude": 3, "Period": 2, "UnscaledTime": true}]})",
     [](GameObject& a, GameObject& b) {
         // In each check x belongs to the original and y to the copy. Floats are compared exactly,
         // since copying does no arithmetic on them.
         auto &x = Get<Animator>(a), &y = Get<Animator>(b);
         EXPECT_EQ(y.Clip, x.Clip);
         EXPECT_EQ(y.Amplitude, x.Amplitude);
         EXPECT_EQ(y.Period, x.Period);
         EXPECT_EQ(y.UnscaledTime, x.UnscaledTime);
     }},
    {"Scroller",
     R"({"Rect": {}, "Components": [{"Type": "Scroller", "Viewport": "View", "ScrollDirection": "Horizontal",
       "MovementType": "Clamped", "Elasticity": 0.4, "ScrollSensitivity": 3, "Inertia": false, "DecelerationRate": 0.5,
       "Snap": false, "SnapVelocityThreshold": 2, "SnapDuration": 0.7, "SnapEasing": "Linear", "Draggable": false,
       "UnscaledTime": false, "DragUnit": 40}],
       "Children": [{"Name": "View", "Rect": {}}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<Scroller>(a), &y = Get<Scroller>(b);
         EXPECT_EQ(y.ScrollDirection, x.ScrollDirection);
         EXPECT_EQ(y.Movement, x.Movement);
         EXPECT_EQ(y.Elasticity, x.Elasticity);
         EXPECT_EQ(y.ScrollSensitivity, x.ScrollSensitivity);
         EXPECT_EQ(y.Inertia, x.Inertia);
         EXPECT_EQ(y.DecelerationRate, x.DecelerationRate);
         EXPECT_EQ(y.Snap, x.Snap);
         EXPECT_EQ(y.SnapVelocityThreshold, x.SnapVelocityThreshold);
         EXPECT_EQ(y.SnapDuration, x.SnapDuration);
         EXPECT_EQ(y.SnapEasing, x.SnapEasing);
         EXPECT_EQ(y.Draggable, x.Draggable);
         EXPECT_EQ(y.UnscaledTime, x.UnscaledTime);
         EXPECT_EQ(y.DragUnit, x.DragUnit);
         // Stops this check before the null reference would be followed.
         ASSERT_TRUE(y.Viewport);
         // The viewport must be the copy's own child. A plainly copied reference would still lead
         // to the original's "View", and scrolling the copy would then move the wrong object.
         EXPECT_EQ(y.Viewport->GetGameObject(), b.GetTransform().TryFind("View")->GetGameObject());
     }},
    {"ScrollRect",
     R"({"Rect": {}, "Components": [{"Type": "ScrollRect", "Horizontal": false, "MovementType": "Unrestricted",
       "Elasticity": 0.3, "Inertia": false, "DecelerationRate": 0.2, "ScrollSensitivity": 9, "Viewport": "V",
       "Content": "V/C"}],
       "Children": [{"Name": "V", "Rect": {}, "Children": [{"Name": "C", "Rect": {}}]}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<ScrollRect>(a), &y = Get<ScrollRect>(b);
         EXPECT_EQ(y.Horizontal, x.Horizontal);
         // The node does not set this one, so here only equality with the original is shown.
         EXPECT_EQ(y.Vertical, x.Vertical);
         EXPECT_EQ(y.Movement, x.Movement);
         EXPECT_EQ(y.Elasticity, x.Elasticity);
         EXPECT_EQ(y.Inertia, x.Inertia);
         EXPECT_EQ(y.DecelerationRate, x.DecelerationRate);
         EXPECT_EQ(y.ScrollSensitivity, x.ScrollSensitivity);
         // Both references are followed below, so either one missing ends the check.
         ASSERT_TRUE(y.Viewport && y.Content);
         EXPECT_EQ(y.Viewport->GetGameObject(), b.GetTransform().TryFind("V")->GetGameObject());
         // The content sits two levels down, which shows that references to deeper descendants are
         // redirected too.
         EXPECT_EQ(y.Content->GetGameObject(), b.GetTransform().TryFind("V/C")->GetGameObject());
     }},
    // The field's text is its named child, not the first text below it.
    {"InputField", R"({"Rect": {}, "Components": [{"Type": "InputField", "Text": "abcdef", "CharacterLimit": 4,
       "Interactable": false, "TextComponent": "Shown"}],
       "Children": [{"Name": "Hint", "Rect": {}, "Components": [{"Type": "Text"}]},
                    {"Name": "Shown", "Rect": {}, "Components": [{"Type": "Text"}]}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<InputField>(a), &y = Get<InputField>(b);
         // The limit of 4 cuts "abcdef" to "abcd". The literal is used because comparing with the
         // original would also pass if neither had been cut.
         EXPECT_EQ(y.GetText(), "abcd");
         EXPECT_EQ(y.CharacterLimit, x.CharacterLimit);
         EXPECT_EQ(y.Interactable(), x.Interactable());
         ASSERT_TRUE(y.TextComponent);
         EXPECT_EQ(y.TextComponent->GetGameObject(), b.GetTransform().TryFind("Shown")->GetGameObject());
         // The visible child has to show the same shortened text as the field.
         EXPECT_EQ(y.TextComponent->GetText(), "abcd");
     }},
    {"Button", R"({"Rect": {}, "Components": [{"Type": "Button", "Interactable": false}]})",
     [](GameObject& a, GameObject& b) { EXPECT_EQ(Get<Button>(b).Interactable(), Get<Button>(a).Interactable()); }},
    {"Toggle", R"({"Rect": {}, "Components": [{"Type": "ToggleGroup", "AllowSwitchOff": true}],
       "Children": [{"Name": "T", "Rect": {}, "Components": [{"Type": "Toggle", "IsOn": true, "InGroup": true,
                      "Interactable": false, "Graphic": "M"}],
                     "Children": [{"Name": "M", "Rect": {}, "Components": [{"Type": "Image"}]}]}]})",
     [](GameObject& a, GameObject& b) {
         // The group is on the root and the toggle on its child, so the copy has to restore a link
         // between two objects.
         EXPECT_TRUE(Get<ToggleGroup>(b).AllowSwitchOff);
         GameObject& t = *b.GetTransform().TryFind("T")->GetGameObject();
         auto &x = Get<Toggle>(*a.GetTransform().TryFind("T")->GetGameObject()), &y = Get<Toggle>(t);
         EXPECT_EQ(y.IsOn(), x.IsOn());
         EXPECT_EQ(y.Interactable(), x.Interactable());
         // Compared by address: the copied group must know the copied toggle, not the original
         // one, and must know that it is on.
         EXPECT_EQ(Get<ToggleGroup>(b).GetFirstActiveToggle(), &y);
         ASSERT_TRUE(y.Mark);
         // The field "Graphic" in the node fills Mark, and it has to lead to the image below the
         // copied toggle.
         EXPECT_EQ(y.Mark->GetGameObject(), t.GetTransform().TryFind("M")->GetGameObject());
     }},
    {"AudioSource", R"({"Components": [{"Type": "AudioSource", "Clip": "Audio/weapon1", "Loop": true, "Mute": true,
       "Volume": 0.25}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<AudioSource>(a), &y = Get<AudioSource>(b);
         ASSERT_TRUE(y.Clip());
         // Both sources refer to the same clip.
         EXPECT_EQ(y.Clip(), x.Clip());
         EXPECT_EQ(y.Loop(), x.Loop());
         EXPECT_EQ(y.Mute(), x.Mute());
         EXPECT_EQ(y.Volume(), x.Volume());
         // The id is the one value here that must differ, as otherwise the two sources could not
         // be told apart by it.
         EXPECT_NE(y.SourceId(), x.SourceId());
     }},
    {"Colliders", R"({"Components": [{"Type": "CircleCollider2D", "IsTrigger": true, "Offset": [1, 2], "Radius": 3}],
       "Children": [{"Name": "Box", "Components": [{"Type": "BoxCollider2D", "Offset": [0, 1], "Size": [2, 5]}]},
                    {"Name": "Poly", "Components": [{"Type": "PolygonCollider2D", "Points": [[0, 0], [2, 0], [0, 3]]}]}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<CircleCollider2D>(a), &y = Get<CircleCollider2D>(b);
         EXPECT_EQ(y.IsTrigger(), x.IsTrigger());
         EXPECT_EQ(y.Offset(), x.Offset());
         EXPECT_EQ(y.Radius(), x.Radius());
         // The node sets neither layer list, so these two lines compare the defaults.
         EXPECT_EQ(y.IncludeLayers(), x.IncludeLayers());
         EXPECT_EQ(y.ExcludeLayers(), x.ExcludeLayers());
         auto& box = Get<BoxCollider2D>(*b.GetTransform().TryFind("Box")->GetGameObject());
         // The children's values are checked against the literals in the node, here an offset of
         // [0, 1] and a size of [2, 5].
         EXPECT_EQ(box.Offset(), Vector2(0, 1));
         EXPECT_EQ(box.Size(), Vector2(2, 5));
         EXPECT_EQ(Get<PolygonCollider2D>(*b.GetTransform().TryFind("Poly")->GetGameObject()).Path().size(), 3u);
     }},
    {"FogOfWar", R"({"Components": [{"Type": "FogOfWar", "PartialFog": 0.5}],
       "Children": [{"Name": "U", "Components": [{"Type": "FogOfWarUnit", "Radius": 4}]}]})",
     [](GameObject& a, GameObject& b) {
         EXPECT_EQ(Get<FogOfWar>(b).PartialFog(), Get<FogOfWar>(a).PartialFog());
         // The unit is on a child, so its radius survives only if the copy goes through the whole
         // tree.
         EXPECT_EQ(Get<FogOfWarUnit>(*b.GetTransform().TryFind("U")->GetGameObject()).Radius(), 4);
     }},
    {"Navigation", R"({"Components": [{"Type": "NavSurface2D", "Center": [1, 2], "Size": [6, 8], "CellSize": 0.2,
       "ObstacleLayers": ["House"], "CollectFromColliders": false, "AgentRadius": 0.1}, {"Type": "NavSourceCache2D"}],
       "Children": [{"Name": "A", "Components": [{"Type": "NavAgent2D", "Speed": 1.5, "StoppingDistance": 0.1,
       "UpdateRotation": false, "UpdateUpAxis": false}]}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<NavSurface2D>(a), &y = Get<NavSurface2D>(b);
         EXPECT_EQ(y.Center, x.Center);
         EXPECT_EQ(y.Size, x.Size);
         EXPECT_EQ(y.CellSize, x.CellSize);
         // The node names the layer "House"; what is compared is the value both components hold
         // after that name was resolved.
         EXPECT_EQ(y.ObstacleLayers, x.ObstacleLayers);
         EXPECT_EQ(y.CollectFromColliders, x.CollectFromColliders);
         EXPECT_EQ(y.AgentRadius, x.AgentRadius);
         // This component has no fields in the node, so its presence is all there is to check.
         EXPECT_NE(b.GetComponent<NavSourceCache2D>(), nullptr);
         auto& agent = Get<NavAgent2D>(*b.GetTransform().TryFind("A")->GetGameObject());
         // The f suffix matters for the exact comparison: 0.1f and the double 0.1 are different
         // numbers.
         EXPECT_EQ(agent.Speed, 1.5f);
         EXPECT_EQ(agent.StoppingDistance, 0.1f);
         EXPECT_FALSE(agent.UpdateRotation);
         EXPECT_FALSE(agent.UpdateUpAxis);
     }},
    {"SpriteAnimator",
     R"({"Components": [{"Type": "SpriteAnimator", "Clips": [{"Name": "idle", "Length": 1, "Loop": true},
       {"Name": "hit", "Length": 0.5}], "Triggers": {"Hit": "hit"}, "Default": "hit", "Speed": 2}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<SpriteAnimator>(a), &y = Get<SpriteAnimator>(b);
         // Guards the index below, which needs at least two clips.
         ASSERT_EQ(y.Clips.size(), x.Clips.size());
         EXPECT_EQ(y.Clips[1].Name, "hit");
         EXPECT_EQ(y.Triggers, x.Triggers);
         // The default names the second clip, so falling back to the first one would be noticed.
         EXPECT_EQ(y.DefaultClip, x.DefaultClip);
         EXPECT_EQ(y.Speed, x.Speed);
     }},
    {"SkeletonAnimation",
     R"({"Components": [{"Type": "SkeletonAnimation", "SkeletonData": "Spine/Test/Hero_SkeletonData",
       "Animation": "gongji", "Loop": false, "Skin": "Mossbeard", "TimeScale": 2, "Color": "#FF000080",
       "UnscaledTime": true, "Material": "FontMaterials/Outline", "SortingOrder": 7}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<SkeletonAnimation>(a), &y = Get<SkeletonAnimation>(b);
         EXPECT_EQ(y.SkeletonDataPath, x.SkeletonDataPath);
         EXPECT_EQ(y.AnimationName, x.AnimationName);
         EXPECT_EQ(y.Loop, x.Loop);
         EXPECT_EQ(y.InitialSkin, x.InitialSkin);
         EXPECT_EQ(y.TimeScale, x.TimeScale);
         EXPECT_EQ(y.Tint, x.Tint);
         EXPECT_EQ(y.UnscaledTime, x.UnscaledTime);
         EXPECT_EQ(y.Material, x.Material);
         // The node has no entry for this flag, so only agreement with the original is checked.
         EXPECT_EQ(y.IsGraphic, x.IsGraphic);
         EXPECT_EQ(y.SortingOrder(), 7);
     }},
    // Copy-constructed kinds: a copied renderer is a new one (its own creation order, drawn).
    {"Renderers", R"({"Components": [{"Type": "SpriteRenderer", "Size": [2, 3], "Color": "#00FF00", "FlipX": true,
       "Pivot": [0, 1], "FillAmount": 0.5, "FillAxis": "Vertical", "SortingOrder": 4},
       {"Type": "SortingGroup", "SortingOrder": 9}, {"Type": "Camera", "OrthographicSize": 5}],
       "Children": [{"Name": "W", "Components": [{"Type": "WorldText", "Text": "hi", "FontSize": 8, "Alignment": "Left"}]}]})",
     [](GameObject& a, GameObject& b) {
         auto &x = Get<SpriteRenderer>(a), &y = Get<SpriteRenderer>(b);
         // The renderer keeps its own order of 4, while the group on the same object makes the
         // effective order 9.
         EXPECT_EQ(y.SortingOrder(), 4);
         // Equal sorting orders are settled by age, so a copy that took over the original's
         // creation order would leave the tie between them undecided.
         EXPECT_GT(y.CreationOrder(), x.CreationOrder());
         EXPECT_EQ(y.EffectiveSortingOrder(), 9);
         // Equal fields do not prove that a copy is drawn. Finding its address in the draw list
         // shows that the new renderer takes part in drawing, and the same is asked of the text on
         // the child.
         const auto drawn = Renderer::InDrawOrder();
         EXPECT_NE(std::find(drawn.begin(), drawn.end(), &y), drawn.end());
         EXPECT_NE(
             std::find(drawn.begin(), drawn.end(), &Get<WorldText>(*b.GetTransform().TryFind("W")->GetGameObject())),
             drawn.end());
         EXPECT_EQ(Get<Camera>(b).OrthographicSize(), 5);
     }},
};

// Each row is parsed, instantiated and then copied from the live object, not from the template, so
// the copying itself is under test. At the end a log entry of warning level or above fails the
// test, unless its message starts with "catalogue ".
TEST_F(CloneTest, EveryTemplateFieldSurvivesACopyOfALiveObject) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Kind);
        // The kind is added to the path, so each row has a template name of its own and messages
        // show which one they concern.
        auto tpl = Templates::Parse(nlohmann::json::parse(c.Node), std::string("Prefabs/Test/Clone") + c.Kind);
        ASSERT_NE(tpl, nullptr);
        GameObject* original = tpl->Instantiate();
        // A failed assertion here leaves the whole test, and the remaining kinds are not run. One
        // inside a row's check leaves only that check, and the loop goes on.
        ASSERT_NE(original, nullptr);
        GameObject* copy = GameObject::Instantiate(*original);
        ASSERT_NE(copy, nullptr);
        c.Check(*original, *copy);
    }
    // The fixtures' sound catalogue holds one bad entry of its own.
    for (const auto& e : Log.Entries())
        if (e.Type >= LogType::Warning && e.Message.rfind("catalogue ", 0) != 0) ADD_FAILURE() << e.Message;
}

}  // namespace
