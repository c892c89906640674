// Sprite renderers, world texts, fog of war and the engine's template kinds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../res/ResTestFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/res/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DrawList.h"

using namespace eng;
using L = support::TestLayers;

namespace {

// Adds to the resource fixture the one extra tag that the unit template carries. Templates refuse
// a tag that is not registered, so it has to be known before a test parses or instantiates one.
class RenderTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        Tags::Register("Obslacle");
    }
    void TearDown() override {
        ResTest::TearDown();
        // Registered tags are static state and would otherwise still be there for the next test.
        Tags::ClearRegistered();
    }
    // Joins the logged messages, one per line, both for searching them and for showing them when
    // an assertion fails.
    std::string Logged() const {
        std::string all;
        for (auto& e : Log.Entries()) all += e.Message + "\n";
        return all;
    }
    // The path is relative to the root and steps down through children at each slash. The result
    // is dereferenced without a check, so the path must name an existing child.
    static Transform& Child(GameObject* root, const char* path) { return *root->GetTransform().Find(path); }
    template <class T>
    static T* At(GameObject* root, const char* path) {
        return Child(root, path).GetGameObject()->GetComponent<T>();
    }
};

// Every engine kind of the unit template, read from the file and again from an instantiated copy.
TEST_F(RenderTest, TemplateKindsReadTheirFieldsAndCopiesKeepThem) {
    // Doing this before the log is cleared keeps those entries out of the check for zero errors at
    // the end of the test.
    Catalogues::ErrorCount();  // the fixture catalogues' own broken entries are logged here
    Log.Clear();
    GameObject* original = Templates::Instantiate("Prefabs/Test/Unit");
    ASSERT_NE(original, nullptr) << Logged();
    GameObject* copy = GameObject::Instantiate(*original);
    // Both objects run through the same literal expectations, so a field that is read properly but
    // lost in copying fails only under the "copy" trace.
    for (GameObject* unit : {original, copy}) {
        SCOPED_TRACE(unit == original ? "template" : "copy");
        EXPECT_EQ(unit->Layer(), L::Zombie);
        EXPECT_TRUE(unit->CompareTag("Obslacle"));

        auto* circle = unit->GetComponent<CircleCollider2D>();
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->Radius(), 0.4f);
        EXPECT_EQ(circle->Offset(), Vector2(0, 0.2f));
        EXPECT_TRUE(circle->IsTrigger());
        // Layer names turn into a mask with one bit per layer; a list of two names is the two bits
        // combined.
        EXPECT_EQ(circle->IncludeLayers(), Layers::MaskOf(L::Bullet));
        EXPECT_EQ(circle->ExcludeLayers(), Layers::MaskOf(L::House) | Layers::MaskOf(L::Skill));
        EXPECT_EQ(At<BoxCollider2D>(unit, "Body")->Size(), Vector2(1, 2));
        EXPECT_EQ(At<PolygonCollider2D>(unit, "Shadow")->Path(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));

        auto* audio = unit->GetComponent<AudioSource>();
        // The next lines go through the clip, so a missing one has to stop the test here.
        ASSERT_NE(audio->Clip(), nullptr);
        EXPECT_EQ(audio->Clip()->Name, "weapon1");
        EXPECT_FLOAT_EQ(audio->Clip()->Length, 0.35f);
        EXPECT_TRUE(audio->Loop());
        EXPECT_TRUE(audio->Mute());
        EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);

        EXPECT_FLOAT_EQ(unit->GetComponent<FogOfWarUnit>()->Radius(), 1.5f);
        EXPECT_FLOAT_EQ(At<Camera>(unit, "Eye")->OrthographicSize(), 8);
        EXPECT_FLOAT_EQ(At<FogOfWar>(unit, "Eye")->PartialFog(), 0.25f);
        EXPECT_EQ(At<SkeletonAnimation>(unit, "Body")->SortingOrder(), 5);

        auto* shadow = At<SpriteRenderer>(unit, "Shadow");
        EXPECT_EQ(shadow->SpritePath(), "IconHE/1");
        EXPECT_FLOAT_EQ(shadow->PixelWidth(), 128);
        EXPECT_FLOAT_EQ(shadow->PixelHeight(), 64);
        EXPECT_EQ(shadow->Size(), Vector2(1.28f, 0.64f));  // 100 pixels per unit
        // Alpha comes from a colour byte divided by 255: 128 gives about 0.502 here, and 204 gives
        // 0.8 for the text further down.
        EXPECT_NEAR(shadow->Alpha(), 128 / 255.0f, 1e-6);
        EXPECT_EQ(shadow->SortingOrder(), -1);
        EXPECT_FLOAT_EQ(shadow->FillAmount(), 1);

        auto* bar = At<SpriteRenderer>(unit, "Canvas/ReloadBullet/Value");
        EXPECT_EQ(bar->Size(), Vector2(1, 0.2f));
        EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
        EXPECT_TRUE(bar->FlipX());
        EXPECT_FALSE(bar->FlipY());

        auto* text = At<WorldText>(unit, "Canvas/Num");
        EXPECT_EQ(text->Text(), "-12");
        EXPECT_FLOAT_EQ(text->FontSize(), 50);
        EXPECT_FLOAT_EQ(text->GetColor().R, 1);
        EXPECT_NEAR(text->Alpha(), 204 / 255.0f, 1e-6);
        EXPECT_EQ(text->Font(), "Fonts/Main");
        EXPECT_EQ(text->Alignment(), WorldTextAlignment::Left);
        EXPECT_EQ(text->SortingOrder(), 10);
    }
    EXPECT_EQ(Log.Count(LogType::Error), 0) << Logged();
}

// A bad component field does not stop parsing. The template is built, but instantiating it returns
// null and logs an error that names the field. An unknown tag is treated differently: it throws
// while the template is parsed.
TEST_F(RenderTest, BadFieldsAreErrorsNamingTheField) {
    struct Case {
        const char* Component;
        const char* Message;
    };
    // Each row breaks one rule: a number out of its range, a name that is not known, or too few
    // points, as two points do not enclose an area. The second column is only a part of the
    // expected message.
    const Case cases[] = {
        {R"({ "Type": "SpriteRenderer", "FillAmount": 1.5 })", "field \"FillAmount\": expected a number from 0 to 1"},
        {R"({ "Type": "SpriteRenderer", "FillAxis": "Radial" })", "field \"FillAxis\""},
        {R"({ "Type": "SpriteRenderer", "Size": [-1, 1] })", "field \"Size\""},
        {R"({ "Type": "WorldText", "FontSize": 0 })", "field \"FontSize\": expected a number above 0"},
        {R"({ "Type": "WorldText", "Alignment": "Middle" })", "field \"Alignment\""},
        {R"({ "Type": "CircleCollider2D", "IncludeLayers": ["Zombi"] })", "unknown layer \"Zombi\""},
        {R"({ "Type": "CircleCollider2D", "Radius": -1 })", "field \"Radius\""},
        {R"({ "Type": "PolygonCollider2D", "Points": [[0, 0], [1, 0]] })", "field \"Points\""},
        {R"({ "Type": "Camera", "OrthographicSize": 0 })", "field \"OrthographicSize\""},
        {R"({ "Type": "AudioSource", "Clip": "Audio/nope" })", "no sound \"Audio/nope\""},
        {R"({ "Type": "AudioSource", "Volume": 2 })", "field \"Volume\""},
        {R"({ "Type": "FogOfWar", "PartialFog": -0.5 })", "field \"PartialFog\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Component);
        // Cleared for each row, so that a message left by an earlier row cannot satisfy this one.
        Log.Clear();
        // Wraps the component in the smallest template that can hold it, so the component is the
        // only possible source of the error.
        auto doc = nlohmann::json::parse(std::string(R"({ "Name": "Bad", "Components": [ )") + c.Component + " ] }");
        auto tpl = Templates::Parse(doc, "Prefabs/Test/Bad");
        EXPECT_EQ(tpl->Instantiate(), nullptr);
        EXPECT_NE(Logged().find(c.Message), std::string::npos) << Logged();
    }
    // The fixture registers a different spelling, so this tag is unknown.
    auto undefinedTag = nlohmann::json::parse(R"({ "Name": "Bad", "Tag": "Obstacle" })");
    EXPECT_THROW(Templates::Parse(undefinedTag, "Prefabs/Test/Bad"), TemplateError);
}

// Renderers of every kind tested here go into one list, sorted by rising sorting order, with the
// older one first on a tie. Inactive objects and disabled renderers are left out.
TEST_F(RenderTest, SpritesSkeletonsAndTextsShareOneDrawOrder) {
    auto make = [](const char* name) { return GameObject::Create(name); };
    auto* back = make("Back")->AddComponent<SpriteRenderer>();
    auto* hero = make("Hero")->AddComponent<SkeletonAnimation>();
    auto* label = make("Label")->AddComponent<WorldText>();
    auto* front = make("Front")->AddComponent<SpriteRenderer>();
    auto* hidden = make("Hidden")->AddComponent<SpriteRenderer>();
    back->SetSortingOrder(-5);
    hero->SetSortingOrder(3);
    label->SetSortingOrder(10);
    front->SetSortingOrder(3);  // same order as the hero: the older one draws first
    hidden->SetSortingOrder(0);
    hidden->GetGameObject()->SetActive(false);
    // The orders are -5, 3, 3 and 10. The hidden sprite would come second with its 0, but its
    // object is inactive.
    EXPECT_EQ(Renderer::InDrawOrder(), (std::vector<Renderer*>{back, hero, front, label}));

    hidden->GetGameObject()->SetActive(true);
    hero->SetEnabled(false);
    front->SetSortingOrder(-10);
    // Now the orders are -10, -5, 0 and 10: the hidden sprite is back and the disabled hero is
    // gone.
    EXPECT_EQ(Renderer::InDrawOrder(), (std::vector<Renderer*>{front, back, hidden, label}));
    Object::Destroy(label->GetGameObject());
    // A frame is run so that the destruction has taken effect before the list is read again.
    Engine::RunFrames(1);
    EXPECT_EQ(Renderer::InDrawOrder(), (std::vector<Renderer*>{front, back, hidden}));
}

// Towards the outside, renderers below a group count with the group's order; among themselves they
// keep sorting by their own.
TEST_F(RenderTest, ASortingGroupDrawsItsRenderersAtItsOrderKeepingTheirOwnInside) {
    auto* ground = GameObject::Create("Ground")->AddComponent<SpriteRenderer>();
    ground->SetSortingOrder(7);
    GameObject* effect = GameObject::Create("Effect");
    auto* over = GameObject::Create("Over", &effect->GetTransform())->AddComponent<SpriteRenderer>();
    auto* under = GameObject::Create("Under", &effect->GetTransform())->AddComponent<SpriteRenderer>();
    over->SetSortingOrder(5);
    under->SetSortingOrder(-3);
    auto* top = GameObject::Create("Top")->AddComponent<SpriteRenderer>();
    top->SetSortingOrder(9);
    auto* group = effect->AddComponent<SortingGroup>();
    group->SetSortingOrder(8);
    EXPECT_EQ(under->EffectiveSortingOrder(), 8);
    // Ground has 7, the group 8 and Top 9, so both children fall between the two sprites. Inside
    // the group -3 comes before 5, although the child with 5 was created first.
    EXPECT_EQ(Renderer::InDrawOrder(), (std::vector<Renderer*>{ground, under, over, top}));
    // A disabled group leaves the renderers at their own orders.
    group->SetEnabled(false);
    // By their own orders the list is -3, 5, 7, 9, which moves both children in front of the
    // ground.
    EXPECT_EQ(Renderer::InDrawOrder(), (std::vector<Renderer*>{under, over, ground, top}));
    // From a template, on a nested object.
    auto doc = nlohmann::json::parse(
        R"({"Name": "T", "Children": [{"Name": "G", "Components": [{"Type": "SortingGroup", "SortingOrder": 4}],
        "Children": [{"Name": "S", "Components": [{"Type": "SpriteRenderer", "SortingOrder": 100}]}]}]})");
    GameObject* copy = Templates::Parse(doc, "Prefabs/Test/Group")->Instantiate();
    ASSERT_NE(copy, nullptr);
    // The sprite's own order is 100, but the group on its parent G decides, so 4 is reported.
    EXPECT_EQ(
        copy->GetTransform().Find("G/S")->GetGameObject()->GetComponent<SpriteRenderer>()->EffectiveSortingOrder(), 4);
}

// The fill shortens the drawn quad and leaves the nominal size alone. Corners are in world space,
// with 0 at the bottom left, 1 at the bottom right and 2 at the top right before any rotation.
TEST_F(RenderTest, FillCutsTheQuadFromItsStartEdge) {
    GameObject* go = GameObject::Create("Bar");
    go->GetTransform().SetPosition({10, 0, 0});
    go->GetTransform().SetLocalScale({2, 1, 1});
    auto* bar = go->AddComponent<SpriteRenderer>();
    bar->SetSprite("IconHE/1");  // 1.28 x 0.64
    bar->SetSize({1, 0.5f});
    bar->SetFillAmount(0.25f);
    auto q = bar->WorldQuad();
    // Width 1 at scale 2 spans 9 to 11 around x = 10. A quarter of those 2 units is 0.5, so the
    // right edge lies at 9.5.
    EXPECT_NEAR(q[0].X, 9, 1e-5);  // left edge stays at -0.5 x scale 2
    EXPECT_NEAR(q[1].X, 9.5f, 1e-5);
    EXPECT_NEAR(q[0].Y, -0.25f, 1e-5);
    EXPECT_NEAR(q[2].Y, 0.25f, 1e-5);

    bar->SetFillAxis(FillAxis::Vertical);
    bar->SetFillAmount(0.5f);
    // Drawn size and centre are local, without the object's scale. Half of the height 0.5 is 0.25,
    // and starting from the bottom edge at -0.25 its middle lies at -0.125.
    EXPECT_EQ(bar->DrawnSize(), Vector2(1, 0.25f));
    EXPECT_EQ(bar->DrawnCenter(), Vector2(0, -0.125f));
    // Only the value left by the last call is checked: NaN has to end up as 0, since a stored NaN
    // would spread into every corner computed from it.
    for (float bad : {-1.0f, 2.0f, std::nanf("")}) bar->SetFillAmount(bad);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0);

    // Drops the size set by hand, after which the size follows the sprite again, as the next two
    // sprite changes show.
    bar->ResetSize();
    EXPECT_EQ(bar->Size(), Vector2(1.28f, 0.64f));
    bar->SetSprite("Nope/Missing");  // placeholder size, logged
    EXPECT_TRUE(bar->Sprite().Placeholder);
    EXPECT_EQ(bar->Size(), Vector2(1, 1));
    // An empty path means no sprite at all, not a missing one, so there is no placeholder size but
    // zero.
    bar->SetSprite("");
    EXPECT_FALSE(bar->HasSprite());
    EXPECT_EQ(bar->Size(), Vector2(0, 0));
}

// The pivot is given in fractions of the size, counted from the bottom left, so (0.5, 0) is the
// middle of the bottom edge. That point sits on the object's position and is what the quad turns
// around.
TEST_F(RenderTest, APivotPlacesThatPointOfTheSpriteOnItsObject) {
    GameObject* go = GameObject::Create("Line");
    go->GetTransform().SetPosition({1, 2, 0});
    go->GetTransform().SetLocalRotation(90);  // up turns to -x
    auto* line = go->AddComponent<SpriteRenderer>();
    line->SetSprite("IconHE/1");
    line->SetSize({0.2f, 3});
    line->SetPivot({0.5f, 0});
    // With the pivot on the bottom edge the centre lies half the height above it: 3 / 2 = 1.5.
    EXPECT_EQ(line->DrawnCenter(), Vector2(0, 1.5f));
    auto q = line->WorldQuad();  // bottom edge on the origin, top edge 3 units along the turned up axis
    // The local corner (-0.1, 0) turned by 90 degrees becomes (0, -0.1), and adding the position
    // (1, 2) gives (1, 1.9). The opposite corner (0.1, 3) becomes (-3, 0.1) and lands on (-2,
    // 2.1).
    EXPECT_NEAR(q[0].X, 1, 1e-5);
    EXPECT_NEAR(q[0].Y, 1.9f, 1e-5);
    EXPECT_NEAR(q[2].X, -2, 1e-5);
    EXPECT_NEAR(q[2].Y, 2.1f, 1e-5);
    // The fill still keeps the bottom edge on the pivot's line.
    line->SetFillAxis(FillAxis::Vertical);
    line->SetFillAmount(0.5f);
    // Half of the height 3 is 1.5, and its middle lies 0.75 above the pivot.
    EXPECT_EQ(line->DrawnCenter(), Vector2(0, 0.75f));
    auto copy = GameObject::Instantiate(*go);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->Pivot(), Vector2(0.5f, 0));
}

// The fades are registered under the component and the move under the object, so three tweens on
// one object can be stopped independently.
TEST_F(RenderTest, SpriteAndTextFadesTargetTheirComponent) {
    GameObject* go = GameObject::Create("Number");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* text = go->AddComponent<WorldText>();
    Tweens::FadeTo(*sprite, 0, 0.5f)->SetEase(Ease::Linear);
    Tweens::ColorTo(*text, Color{1, 0, 0, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::LocalMoveY(go, 1, 0.5f);
    // Fifteen frames are half of the 0.5 second tweens, at 60 frames per second. The linear ease
    // makes the value at that point exactly halfway.
    Engine::RunFrames(15);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(text->GetColor().G, 0.5f, 1e-4);
    // Kill returns how many tweens it stopped. Only the sprite's own one counts, and the text and
    // the object keep theirs.
    EXPECT_EQ(Tweens::Kill(sprite), 1);
    EXPECT_TRUE(Tweens::IsTweening(text));
    EXPECT_TRUE(Tweens::IsTweening(go));
    Engine::RunFrames(15);
    // A killed tween leaves its value where it was and does not jump to the end, while the text's
    // tween runs on to 0.
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
}

// FogAt gives 1 for full fog and 0 for none. Outside the circles the result is 1 minus the partial
// fog, so a rising partial fog means a clearer view.
TEST_F(RenderTest, FogAmountTweensAndUnitsRevealTheirCircles) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* fog = cam->AddComponent<FogOfWar>();
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->GetTransform().SetPosition({2, 0, 0});
    auto* unit = bullet->AddComponent<FogOfWarUnit>();
    unit->SetRadius(1);

    // The circle of radius 1 around (2, 0) covers x from 1 to 3, so the origin is still in full
    // fog.
    EXPECT_FLOAT_EQ(fog->FogAt({0, 0}), 1);
    EXPECT_TRUE(fog->IsRevealed({3, 0}));  // on the edge
    EXPECT_FALSE(fog->IsRevealed({3.01f, 0}));
    bullet->GetTransform().SetPosition({0, 0, 0});  // the circle follows its object
    EXPECT_TRUE(fog->IsRevealed({0, 0.5f}));
    EXPECT_FALSE(fog->IsRevealed({2, 0}));

    fog->SetPartialFog(0.5f);
    EXPECT_FLOAT_EQ(fog->FogAt({5, 5}), 0.5f);
    auto tween = fog->TweenPartialFog(0, 0.5f)->SetEase(Ease::Linear);
    Engine::RunFrames(15);
    // Halfway from 0.5 to 0.
    EXPECT_NEAR(fog->PartialFog(), 0.25f, 1e-4);
    // The fog component is the tween's target, so killing by component also ends the tween held by
    // the handle, and the amount stays where it was.
    EXPECT_EQ(Tweens::Kill(fog), 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_NEAR(fog->PartialFog(), 0.25f, 1e-4);
    fog->TweenPartialFog(1, 0.1f);
    // A tween of 0.1 seconds needs 6 frames at this rate; ten leave room for it to finish.
    Engine::RunFrames(10);
    EXPECT_FLOAT_EQ(fog->PartialFog(), 1);
    EXPECT_FLOAT_EQ(fog->FogAt({5, 5}), 0);

    // With the partial fog back at 0 and the only unit disabled, nothing clears the origin.
    fog->SetPartialFog(0);
    unit->SetEnabled(false);
    EXPECT_FALSE(fog->IsRevealed({0, 0}));
    fog->SetOn(false);
    EXPECT_FALSE(fog->IsOn());
    // While the fog is off every asked point counts as revealed, even though no unit is enabled
    // here.
    EXPECT_TRUE(fog->IsRevealed({0, 0}));
    fog->SetOn(true);
    // The unit is enabled again first, so the empty list below is due to the destruction and not
    // to the earlier disabling.
    unit->SetEnabled(true);
    Object::Destroy(bullet);
    Engine::RunFrames(1);
    EXPECT_TRUE(FogOfWarUnit::Revealing().empty());
    EXPECT_FALSE(fog->IsRevealed({0, 0}));
}

// The fog becomes a single draw item that spans the camera's view. It carries a list of clear
// circles, one per revealing unit, and its opacity falls as the partial fog rises.
TEST_F(RenderTest, FogDrawsOverTheWorldWithAClearCirclePerUnitAndLighterWhenPartial) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(std::string(Camera::MainCameraTag));
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto* fog = cam->AddComponent<FogOfWar>();
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->GetTransform().SetPosition({1, 2, 0});
    bullet->AddComponent<FogOfWarUnit>()->SetRadius(1);
    GameObject* sprite = GameObject::Create("Ground");
    // Gives the list a world item, so that the fog being last says something about the order.
    sprite->AddComponent<SpriteRenderer>()->SetSize({1, 1});

    // Collects anew on each call, so the later checks see the changed fog settings.
    auto fogItems = [] {
        std::vector<DrawItem> out;
        for (DrawItem& item : DrawList::Collect())
            if (item.Kind == DrawKind::Fog) out.push_back(std::move(item));
        return out;
    };
    auto items = DrawList::Collect();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().Kind, DrawKind::Fog) << "over every world item";
    auto fogs = fogItems();
    ASSERT_EQ(fogs.size(), 1u);
    const DrawItem& f = fogs[0];
    EXPECT_EQ(f.Path, "Main Camera");
    EXPECT_EQ(f.SortingOrder, FogOfWar::DrawOrder);
    // Corners 0 and 2 of the quad are the bottom left and top right of what the camera sees.
    EXPECT_NEAR(f.Quad[0].X, cam->GetComponent<Camera>()->BottomLeftWorldPoint().X, 1e-4);
    EXPECT_NEAR(f.Quad[2].Y, cam->GetComponent<Camera>()->TopRightWorldPoint().Y, 1e-4);
    ASSERT_EQ(f.Clear.size(), 1u);
    // A clear circle packs its centre into X and Y and its radius into Z.
    EXPECT_FLOAT_EQ(f.Clear[0].X, 1);
    EXPECT_FLOAT_EQ(f.Clear[0].Y, 2);
    EXPECT_FLOAT_EQ(f.Clear[0].Z, 1);
    EXPECT_FLOAT_EQ(f.Tint.A, FogOfWar::FogColor.A);
    EXPECT_NE(DrawList::Report(fogs).find("fog world Main Camera"), std::string::npos);
    EXPECT_NE(DrawList::Report(fogs).find("clear=1.0,2.0r1.0"), std::string::npos);

    fog->SetPartialFog(0.5f);
    // At partial fog 0.5 half of the base opacity is left.
    EXPECT_FLOAT_EQ(fogItems()[0].Tint.A, FogOfWar::FogColor.A * 0.5f);
    fog->SetOn(false);
    // Switched off, the fog adds no item at all, not a transparent one.
    EXPECT_TRUE(fogItems().empty());
}

}  // namespace
