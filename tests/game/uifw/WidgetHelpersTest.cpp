// Widget helpers: image fitting, anchored-position setters and presets, rectangle centres, quality texts.
#include "Base/Util/AnimHelper.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Save/WeaponInst.h"
#include "engine/res/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

// Builds small node trees under the fixture's canvas, calls one static UI helper on them and reads
// back size, position, colour or child state. The tests' own rectangles come from Node, and the
// scroll tests further down inherit it to assemble a list with viewport and content. Helpers that
// animate are checked twice: right after the call, when the widget must already have jumped to its
// start state, and again after Advance has moved the clock past the end of the tween.
class WidgetHelpersTest : public support::UiScreenTest {
protected:
    // A null parent puts the node directly under the fixture's canvas. The returned reference
    // belongs to the created object, so it is valid only while that object lives.
    eng::RectTransform& Node(const std::string& name, eng::Transform* parent, eng::Vector2 size) {
        eng::GameObject* go = eng::GameObject::Create(name, parent ? parent : &Canvas().GetTransform());
        auto& rect = eng::RectTransform::Ensure(*go);
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(WidgetHelpersTest, ImageFitParentKeepsTheAspectOnTheLongerSide) {
    eng::RectTransform& parent = Node("Slot", nullptr, {240, 240});
    auto* image = Node("Icon", &parent.GetTransform(), {10, 10}).GetGameObject()->AddComponent<eng::Image>();
    const eng::Sprite wide("test/wide", 200, 100, eng::Color::White(), true);
    const eng::Sprite tall("test/tall", 100, 200, eng::Color::White(), true);
    struct Case {
        const eng::Sprite* sprite;
        float parentWidth;
        eng::Vector2 size;
    };
    // The longer side of the picture gets the given width and the other side follows the 2:1
    // ratio: 300 gives 300 x 150 for the wide sprite and 150 x 300 for the tall one. A width of 0
    // falls back to the parent's own 240, giving 240 x 120. Keep that case last, because the check
    // without a sprite expects its 240 to be still there.
    for (const Case c : {Case{&wide, 300, {300, 150}}, Case{&tall, 300, {150, 300}}, Case{&wide, 0, {240, 120}}}) {
        image->SetSprite(c.sprite);
        GM::MyUtil::ImageFitParent(*image, c.parentWidth);
        const eng::Vector2 size = eng::RectTransform::Of(*image->GetGameObject())->Size();
        EXPECT_FLOAT_EQ(size.X, c.size.X) << c.sprite->Path() << " " << c.parentWidth;
        EXPECT_FLOAT_EQ(size.Y, c.size.Y) << c.sprite->Path() << " " << c.parentWidth;
    }
    // Without a sprite nothing changes.
    image->SetSprite(static_cast<const eng::Sprite*>(nullptr));
    // Any fit to 50 would leave a width of at most 50, so the 240 from the last case proves that
    // the call returned without resizing.
    GM::MyUtil::ImageFitParent(*image, 50);
    EXPECT_FLOAT_EQ(eng::RectTransform::Of(*image->GetGameObject())->Size().X, 240);
}

TEST_F(WidgetHelpersTest, AnchorPresetsJumpAwayAndTweenBack) {
    eng::RectTransform& top = Node("Top", nullptr, {400, 100});
    top.SetAnchoredPosition({10, 500});
    GM::MyUtil::SetAnchoredPositionX(top, 30);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().Y, 500);
    // The node is first moved by the offset, 500 + 220 = 720, and then tweened back to the 500 it
    // had before the call. X must stay at the 30 set above.
    auto t = Base::Util::AnimHelper::MyAnchorPosY(top, 220, 1.5f);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().Y, 720);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().X, 30);
    Advance(1.6);
    EXPECT_NEAR(top.AnchoredPosition().Y, 500, 1e-3f);

    eng::RectTransform& panel = Node("Panel", nullptr, {400, 100});
    panel.SetAnchoredPosition({0, 0});
    // The panel starts 400 to the right, which equals its width here, and fades in while it slides
    // back. The test adds no CanvasGroup itself; the helper has to supply it, hence the null check
    // before Alpha is read.
    Base::Util::AnimHelper::MyWipeLeft(panel, 0.5f);
    auto* group = panel.GetGameObject()->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().X, 400);
    Advance(0.6);
    EXPECT_NEAR(panel.AnchoredPosition().X, 0, 1e-3f);
    EXPECT_NEAR(group->Alpha, 1, 1e-4f);
}

TEST_F(WidgetHelpersTest, TheCentreOfARectangleInWorldSpace) {
    eng::RectTransform& rect = Node("Item", nullptr, {100, 50});
    // With the pivot in the lower left corner, Position is that corner and the centre lies half
    // the size away, at +50 and +25. With a central pivot both points would coincide and a helper
    // that merely returned the position would pass too.
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    const eng::Vector3 centre = GM::GameUtils::ConvertLocalPosToWorldPos(rect);
    const eng::Vector3 corner = rect.GetTransform().Position();
    EXPECT_NEAR(centre.X, corner.X + 50, 1e-3f);
    EXPECT_NEAR(centre.Y, corner.Y + 25, 1e-3f);
}

TEST_F(WidgetHelpersTest, QualityTextsTakeTheQualityColour) {
    auto* text = Node("Name", nullptr, {300, 60}).GetGameObject()->AddComponent<eng::Text>();
    GM::GameHelper::SetQualityColor(*text, 3);
    EXPECT_EQ(text->GetColor(), *eng::Color::FromHex("#047EFB"));
    EXPECT_NE(GM::GameUtils::LoadMaterialSprite(46), nullptr);
    EXPECT_EQ(GM::GameUtils::LoadMaterialSprite(46)->Path(), "Material/46");
}

TEST_F(WidgetHelpersTest, WeaponSkillSlotsLockBelowTheirQuality) {
    WeaponInst weapon(1);
    const cfg::CfgWeapon& row = weapon.Weapon();
    // A slot is locked only while the weapon's quality is strictly below the skill's, so equality
    // unlocks. With skill qualities of 2, 3 and 5, for example, a weapon of quality 3 opens two
    // slots and locks the last.
    weapon.Quality = row.Skill2quality;  // the first two unlocked, the third (if higher) locked
    eng::RectTransform& list = Node("List", nullptr, {600, 200});
    GM::GameUtils::SetWeaponJingHe(weapon, list.GetTransform());
    ASSERT_EQ(list.GetTransform().ChildCount(), 3);
    const int qualities[] = {row.Skill1quality, row.Skill2quality, row.Skill3quality};
    for (int n = 0; n < 3; ++n) {
        eng::Transform& item = *list.GetTransform().GetChild(n);
        EXPECT_FALSE(item.Find("IconNo")->GetGameObject()->ActiveSelf());
        // The icon stays visible on a locked slot as well, and its picture follows the skill's
        // quality, not the weapon's: quality 3 gives "JingShi/3z".
        EXPECT_TRUE(item.Find("Icon")->GetGameObject()->ActiveSelf());
        EXPECT_EQ(item.Find("Icon")->GetGameObject()->GetComponent<eng::Image>()->SpritePath(),
                  "JingShi/" + std::to_string(qualities[n]) + "z");
        EXPECT_FALSE(item.Find("UnEquipBtn")->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(item.Find("ZhuanShu")->GetGameObject()->ActiveSelf());
        EXPECT_EQ(item.Find("Lock")->GetGameObject()->ActiveSelf(), weapon.Quality < qualities[n]) << n;
    }
}

}  // namespace

namespace {

// A 400 x 400 vertical list over a 400 x 1000 content whose top starts at the viewport's top.
class NevigateTest : public WidgetHelpersTest {
protected:
    // The base SetUp must run first because Node needs the canvas. Anchors and pivot at the top
    // centre make an anchored Y of 0 the scrolled-to-top position. The ScrollRect is added after
    // both children exist; nothing assigns its content here, and the test asserts that it found
    // the right one.
    void SetUp() override {
        WidgetHelpersTest::SetUp();
        eng::RectTransform& list = Node("List", nullptr, {400, 400});
        eng::RectTransform& viewport = Node("Viewport", &list.GetTransform(), {400, 400});
        eng::RectTransform& content = Node("Content", &viewport.GetTransform(), {400, 1000});
        content.SetAnchorMin({0.5f, 1});
        content.SetAnchorMax({0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        Scroll = list.GetGameObject()->AddComponent<eng::ScrollRect>();
        Content = &content;
    }
    // An item whose centre is depth units below the content's top.
    eng::RectTransform& Item(float depth) {
        eng::RectTransform& item = Node("Item", &Content->GetTransform(), {100, 100});
        item.SetAnchorMin({0.5f, 1});
        item.SetAnchorMax({0.5f, 1});
        // Y grows upwards, so a depth below the top is a negative position.
        item.SetAnchoredPosition({0, -depth});
        return item;
    }
    eng::ScrollRect* Scroll = nullptr;
    eng::RectTransform* Content = nullptr;
};

TEST_F(NevigateTest, BringsTheItemToTheMiddleClampedAndKeepsAnAxisThatCannotScroll) {
    ASSERT_EQ(Scroll->Content.Get(), Content);
    // The range is 1000 - 400 = 600 and the viewport's middle lies 200 below its top. Depth 500
    // needs a shift of 300, so 1 - 300/600 = 0.5; an offset of 60 raises the shift to 360 and
    // gives 0.4. Depths 800 and 200 land exactly on the two ends, 0 and 1.
    struct Case {
        float depth, offsetY, vertical;
    };
    // From the top (1): 600 units of range; an item 500 deep sits 300 below the middle.
    for (const Case c : {Case{500, 0, 0.5f}, Case{800, 0, 0}, Case{200, 0, 1}, Case{500, 60, 0.4f}}) {
        SCOPED_TRACE(c.depth);
        // Every case starts from the top again, since the previous one left the content scrolled.
        // X is set afterwards so that this reset cannot overwrite the 30 which the last check
        // looks for.
        Scroll->SetNormalizedPosition({0.5f, 1});
        Content->SetAnchoredPosition({30, Content->AnchoredPosition().Y});  // no horizontal range: kept
        GM::GameUtils::Nevigate(*Scroll, Item(c.depth), {0, c.offsetY, 0});
        EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), c.vertical, 1e-4f);
        EXPECT_FLOAT_EQ(Content->AnchoredPosition().X, 30);
    }
}

}  // namespace
