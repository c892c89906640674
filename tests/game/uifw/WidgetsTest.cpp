// Shared tiles, closers, the drag handle and the display helpers.
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgWeapon.h"
#include "Gen/CfgYongBing.h"
#include "Main/UI/Common/AnnulusQuad.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/JingShiDet.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ModalCloseUI.h"
#include "Main/UI/Common/MoveTouch.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RadarUI.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/ShowHelpers.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/Common/YongBingItem.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"
#include "Save/YongBingInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

// Feeds data to shared UI components and reads back their texts, sprite paths, active flags and
// geometry. Some tests instantiate a template through Make, others build by hand just the named
// children that a component looks up, and add the component last. Clicks are judged by the modals
// they leave on the canvas, and timed behaviour by moving the fixture's clock with Advance or
// Frames. Several tests call the same setter twice on one object, because state left over from the
// first call is what they are after.
class WidgetsTest : public support::UiScreenTest {
protected:
    // The copy is placed under the Match node and gets one frame to run before a test touches it.
    eng::GameObject* Make(const char* path) {
        eng::GameObject* go = eng::Templates::Instantiate(path, &At("Match")->GetTransform());
        Frames(1);
        return go;
    }
    // The path must lead to a child that carries a Text, as no step of the lookup is checked.
    static std::string TextAt(eng::GameObject* root, const char* path) {
        return root->GetTransform().Find(path)->GetGameObject()->GetComponent<eng::Text>()->GetText();
    }
    int LogCount(const std::string& text) const {
        int n = 0;
        for (const auto& e : Logs.Entries()) n += e.Message.find(text) != std::string::npos;
        return n;
    }
    // A plain object with a text child "Text" and a bar child "Value".
    static eng::GameObject* Bar(const std::string& shown) {
        eng::GameObject* root = eng::GameObject::Create("Bar");
        eng::GameObject::Create("Value", &root->GetTransform());
        eng::GameObject::Create("Text", &root->GetTransform())->AddComponent<eng::Text>()->SetText(shown);
        return root;
    }
};

TEST_F(WidgetsTest, MaterialCostShowsTheOwnCountRedOnlyWhenShort) {
    struct Case {
        int cost, own;
        const char* shown;
    };
    // Only an own count below the cost is coloured, and the tag wraps just that number: 9 of 10 is
    // red, while 10 of 10 is enough and stays plain. The own count comes first, so a cost of 5
    // with 99 owned reads "99/5".
    for (const Case& c :
         {Case{10, 9, "<color=#ff0000>9</color>/10"}, Case{10, 10, "10/10"}, Case{0, 0, "0/0"}, Case{5, 99, "99/5"}}) {
        eng::GameObject* go = eng::GameObject::Create("Cost");
        eng::GameObject::Create("Num", &go->GetTransform())->AddComponent<eng::Text>();
        go->AddComponent<GM::MaterialCost>()->SetCost(c.cost, c.own);
        EXPECT_EQ(TextAt(go, "Num"), c.shown);
    }
}

TEST_F(WidgetsTest, AWeaponRewardTileShowsItsQualityNoCountAndOpensTheWeaponDetail) {
    const auto* weapon = Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(3);
    ASSERT_NE(weapon, nullptr);
    eng::GameObject* tile = Make("Prefabs/UIMain/LevelDet/RewardItem");
    auto* item = tile->GetComponent<GM::RewardMaterialItem>();
    ASSERT_NE(item, nullptr);
    // An id counted from WeaponIDStart stands for a weapon, here number 3. The tile therefore
    // takes its background from the weapon table's quality, hides the count and opens the weapon
    // detail on a click.
    item->Set(MaterialInst(MaterialInst::WeaponIDStart + 3, 1), true, true);
    EXPECT_EQ(item->ChildComponent<eng::Image>("Bg")->SpritePath(), "Material/bg" + std::to_string(weapon->Quality));
    EXPECT_FALSE(item->Child("Num")->ActiveSelf());
    ASSERT_TRUE(Click(tile));
    // The stack must not be empty before back() is called on it.
    ASSERT_FALSE(Canvas().Modals().empty());
    auto* detail = Canvas().Modals().back().ui.Get()->GetComponent<GM::WeaponDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsPreview()) << "weapon 3 is not owned by a new record";
}

TEST_F(WidgetsTest, RewardMaterialItemAddsAListenerPerSetWhileRewardItemKeepsOne) {
    eng::GameObject* materialTile = Make("Prefabs/UIMain/LevelDet/RewardItem");
    auto* material = materialTile->GetComponent<GM::RewardMaterialItem>();
    material->Set(MaterialInst(MaterialInst::ID_TILI, 1500), true, true);
    // The second Set is deliberate: this tile adds another click listener each time, so one click
    // opens two details.
    material->Set(MaterialInst(MaterialInst::ID_TILI, 1500), true, true);
    EXPECT_EQ(TextAt(materialTile, "Num"), "x1.5K");
    ASSERT_TRUE(Click(materialTile));
    // Counts over the whole modal stack but only the item details. The ui handle is tested before
    // use because it may be empty.
    auto detailsOpen = [this] {
        int n = 0;
        for (const auto& m : Canvas().Modals()) n += m.ui && m.ui->GetComponent<GM::WuPinDetModal>() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(detailsOpen(), 2);
    while (Canvas().HasModal()) Canvas().CloseModal();
    // The stack has to be empty by now: detailsOpen counts everything on it, and two leftovers
    // would turn the expected 1 below into 3.
    Frames(1);

    eng::GameObject* rewardTile = Make("Prefabs/UIMain/Common/RewardItem");
    auto* reward = rewardTile->GetComponent<GM::RewardItem>();
    reward->Set(MaterialInst::ID_TILI, 7, true, 1);
    // Here the second Set must replace the listener of the first, so the click opens a single
    // detail.
    reward->Set(MaterialInst::ID_TILI, 7, true, 1);
    EXPECT_EQ(TextAt(rewardTile, "Num"), "x7");
    ASSERT_TRUE(Click(rewardTile));
    EXPECT_EQ(detailsOpen(), 1);
    const eng::Vector2 icon = eng::RectTransform::Of(*reward->Child("Icon"))->SizeDelta();
    // The icon is scaled until its longer side equals IconFit. Taking the larger component keeps
    // the check independent of the picture's proportions.
    EXPECT_FLOAT_EQ(std::max(icon.X, icon.Y), GM::RewardItem::IconFit);
}

TEST_F(WidgetsTest, ACrystalRewardOfOnePieceShowsNoCount) {
    eng::GameObject* tile = Make("Prefabs/UIMain/LevelDet/RewardItem");
    auto* item = tile->GetComponent<GM::RewardMaterialItem>();
    // The second constructor argument selects the background, 3 giving "JingShi/3". The background
    // is the whole picture of a crystal, so the separate icon is switched off.
    item->SetJingShi(JingShiInst(1, 3), 1);
    EXPECT_FALSE(item->Child("Num")->ActiveSelf());
    EXPECT_FALSE(item->Child("Icon")->ActiveSelf());
    EXPECT_EQ(item->ChildComponent<eng::Image>("Bg")->SpritePath(), "JingShi/3");
    // Reusing the same tile shows that a hidden count is switched on again. Unlike the materials
    // above, the number has no "x" in front.
    item->SetJingShi(JingShiInst(1, 3), 4);
    EXPECT_TRUE(item->Child("Num")->ActiveSelf());
    EXPECT_EQ(TextAt(tile, "Num"), "4");
}

TEST_F(WidgetsTest, MoveTouchFollowsUpTo75UnitsWhileReportingTheFullOffset) {
    eng::GameObject* go = eng::GameObject::Create("Handle");
    // This position is the handle's home: offsets are measured from it, and the handle returns to
    // it on release.
    go->GetTransform().SetPosition({100, 200, 0});
    auto* touch = go->AddComponent<GM::MoveTouch>();
    int started = 0, ended = 0;
    touch->OnStartMove = [&](GM::MoveTouch&) { ++started; };
    touch->OnEndMove = [&](GM::MoveTouch&) { ++ended; };
    eng::PointerEventData e;
    // No pointer position is set for the start of the drag. The offset of 200 below is 300 - 100,
    // taken from the handle's own place and not from where the pointer went down.
    touch->OnBeginDrag(e);
    e.Position = {300, 200};
    touch->OnDrag(e);
    EXPECT_FLOAT_EQ(touch->Pos().X, 200);
    EXPECT_FLOAT_EQ(touch->MoveVector().Y, 0);
    // The reported offset is the full 200, but the handle itself stops 75 units from home, at 100
    // + 75 = 175.
    EXPECT_NEAR(go->GetTransform().Position().X, 175, 1e-4);
    // The offset is now (30, 40), which is 50 long and below the limit of 75, so no shortening
    // applies.
    e.Position = {130, 240};  // within reach: followed exactly
    touch->OnDrag(e);
    EXPECT_NEAR(go->GetTransform().Position().X, 130, 1e-4);
    EXPECT_NEAR(go->GetTransform().Position().Y, 240, 1e-4);
    // Releasing clears the offset and puts the handle back. Two drag steps lie between start and
    // end, yet each callback must have fired exactly once.
    touch->OnEndDrag(e);
    EXPECT_FLOAT_EQ(touch->Pos().X, 0);
    EXPECT_NEAR(go->GetTransform().Position().X, 100, 1e-4);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetsTest, BottomBackDestroysASecondPanelAndOnlyHidesAnyOther) {
    // The order of the names matters for the sound check at the end of the loop, whose count keeps
    // growing: 1 after the first pass, 2 after the second.
    for (const char* holderName : {"SecondPanel", "Elsewhere"}) {
        SCOPED_TRACE(holderName);
        eng::GameObject* holder = eng::GameObject::Create(holderName, &At("Match")->GetTransform());
        holder->AddComponent<eng::RectTransform>();
        eng::GameObject* panel = eng::GameObject::Create("Panel", &holder->GetTransform());
        eng::GameObject* bottom = eng::GameObject::Create("Bottom", &panel->GetTransform());
        // Back has to exist before BottomBackUI is added, because that component puts the click
        // listener on it; the test only fetches the listener afterwards.
        eng::GameObject::Create("Back", &bottom->GetTransform());
        bottom->AddComponent<GM::BottomBackUI>();
        eng::PointerEventData e;
        // The back button brings back the tab a second panel hid.
        GM::MainPanel::HideTab();
        // Without this the final check on the tab would prove nothing, as the tab might never have
        // been hidden.
        ASSERT_FALSE(At("Match/MainPanel/FightTab")->ActiveSelf());
        bottom->GetTransform().Find("Back")->GetGameObject()->GetComponent<Base::UI::UIEventListener>()->OnClick.Invoke(
            panel, e);
        EXPECT_EQ(panel->IsDestroying(), std::string(holderName) == "SecondPanel");
        // A panel on its way to destruction may still report itself active, so only one that is
        // active and not being destroyed counts as still open.
        EXPECT_FALSE(panel->ActiveSelf() && !panel->IsDestroying());
        EXPECT_TRUE(At("Match/MainPanel/FightTab")->ActiveSelf());
        EXPECT_EQ(SoundCount("关闭按钮音效"), holderName == std::string("SecondPanel") ? 1 : 2);
    }
}

TEST_F(WidgetsTest, TheCountdownShowsHoursBeyondADayAndNeverGoesBelowZero) {
    eng::GameObject* go = eng::GameObject::Create("Time");
    auto* text = go->AddComponent<eng::Text>();
    auto* countdown = go->AddComponent<GM::HmsTimeCountDown>();
    // 7384 is 2 x 3600 + 3 x 60 + 4. Minutes and seconds are padded to two digits, hours are not.
    countdown->SetRemainSecond(7384);
    EXPECT_EQ(text->GetText(), "2:03:04");
    // Slightly more than a second, so that exactly one step of the countdown is due.
    Advance(1.01);
    EXPECT_EQ(text->GetText(), "2:03:03");
    // 90000 / 3600 = 25: hours run on past 24 and are not turned into days.
    countdown->SetRemainSecond(90000);
    EXPECT_EQ(text->GetText(), "25:00:00");
    countdown->SetRemainSecond(1);
    // Three seconds pass with only one left, so the display has to stop at zero. A negative start
    // value is shown as zero at once, without waiting for a step.
    Advance(3.01);
    EXPECT_EQ(text->GetText(), "0:00:00");
    countdown->SetRemainSecond(-5);
    EXPECT_EQ(text->GetText(), "0:00:00");
}

TEST_F(WidgetsTest, ProgressBarsFillByValueOverTotalAndAreFullForATotalOfZero) {
    struct Case {
        long long num, total;
        const char* shown;
        float fill;
    };
    // A value above the total is cut to it, so 12 of 10 reads "10/10" and fills the bar. A total
    // of zero counts as full, which avoids dividing by it. The fill is the X scale of the Value
    // child.
    for (const Case& c : {Case{12, 10, "10/10", 1}, Case{3, 10, "3/10", 0.3f}, Case{0, 0, "0/0", 1}}) {
        eng::GameObject* bar = Bar("");
        bar->AddComponent<GM::ProgressUI>()->Set(c.num, c.total);
        EXPECT_EQ(TextAt(bar, "Text"), c.shown);
        EXPECT_FLOAT_EQ(bar->GetTransform().Find("Value")->LocalScale().X, c.fill);
    }

    // The text is more than decoration: the animation counts from the number already shown, here
    // 20, up to the new value.
    eng::GameObject* anim = Bar("20/100");
    auto* progress = anim->AddComponent<GM::ProgressAnim>();
    // With the time scale at 0 an animation on scaled time would stay at 20 and fail the checks
    // below.
    SetTimeScale(0);  // counts on real time
    progress->Play(50, 100);
    Advance(0.1);
    // stoi stops at the slash, so "35/100" would be read as 35. Halfway through, the number must
    // lie strictly between start and target.
    const int mid = std::stoi(TextAt(anim, "Text"));
    EXPECT_GT(mid, 20);
    EXPECT_LT(mid, 50);
    // Together with the 0.1 above, 0.25 seconds have passed, which is beyond the end of the
    // animation.
    Advance(0.15);
    EXPECT_EQ(TextAt(anim, "Text"), "50/100");
    EXPECT_NEAR(anim->GetTransform().Find("Value")->LocalScale().X, 0.5f, 1e-5);
    // A total of zero fills the bar here too, but the text keeps the 7, whereas ProgressUI above
    // cuts a value to its total.
    progress->Play(7, 0);
    Advance(0.25);
    EXPECT_EQ(TextAt(anim, "Text"), "7/0");
    EXPECT_NEAR(anim->GetTransform().Find("Value")->LocalScale().X, 1.0f, 1e-5);
}

TEST_F(WidgetsTest, TheRingReservesVerticesForEverySegmentItDraws) {
    struct Case {
        // A segment spans depth degrees, so 360 / depth segments make the circle, with six
        // vertices each. Depth 4 gives 90 segments and 540 vertices; dotted draws every second
        // one, 45 x 6 = 270. Depth 8 gives 45 segments, of which 23 are drawn, 23 x 6 = 138. Zero
        // or a negative depth must yield an empty ring.
        int depth;
        GM::RingType type;
        size_t drawn;
    };
    for (const Case& c : {Case{4, GM::RingType::FullLine, 540}, Case{4, GM::RingType::DottedLine, 270},
                          Case{8, GM::RingType::DottedLine, 138},  // 45 segments: 23 dashes
                          Case{0, GM::RingType::DottedLine, 0}, Case{-3, GM::RingType::FullLine, 0}}) {
        SCOPED_TRACE(c.depth);
        eng::GameObject* go = eng::GameObject::Create("Ring");
        auto* filter = go->AddComponent<eng::MeshFilter>();
        auto* ring = go->AddComponent<GM::AnnulusQuad>();
        ring->depth = c.depth;
        ring->ringType = c.type;
        ring->Rebuild();
        ASSERT_EQ(filter->SharedMesh, ring->GetMesh());
        const auto& mesh = *ring->GetMesh();
        size_t drawn = 0;  // vertices beyond the drawn ones are zero
        // No vertex of a drawn segment lies at the origin, so a nonzero X or Y is enough to tell
        // it from an unused entry.
        for (const auto& v : mesh.Vertices) drawn += v.X != 0 || v.Y != 0;
        EXPECT_EQ(drawn, c.drawn);
        // A dotted ring may hold more entries than it draws; only the full line has to match
        // exactly.
        EXPECT_GE(mesh.Vertices.size(), c.drawn);
        // Vertices are not shared between triangles, so there is one index per vertex.
        EXPECT_EQ(mesh.Triangles.size(), mesh.Vertices.size());
        if (c.type == GM::RingType::FullLine) {
            EXPECT_EQ(mesh.Vertices.size(), c.drawn);
        }
        EXPECT_FLOAT_EQ(ring->radius1, ring->radius - ring->width);
    }
    // A dotted ring rebuilt with fewer dashes keeps its arrays and zeroes the rest.
    eng::GameObject* go = eng::GameObject::Create("Ring");
    go->AddComponent<eng::MeshFilter>();
    auto* ring = go->AddComponent<GM::AnnulusQuad>();
    ring->depth = 8;
    ring->Rebuild();
    // Room is kept for all 45 segments, 45 x 6 = 270, while the 23 dashes fill just the first 138
    // entries. Index 137 is therefore the last one in use and points to vertex 137, and entry 200
    // lies in the zeroed rest.
    EXPECT_EQ(ring->GetMesh()->Vertices.size(), 270u);
    EXPECT_EQ(ring->GetMesh()->Triangles[200], 0);
    EXPECT_EQ(ring->GetMesh()->Triangles[137], 137);
}

TEST_F(WidgetsTest, DeviceTilesShowQualityPicturesAndAnEmptySlot) {
    eng::GameObject* slot = eng::GameObject::Create("Slot");
    slot->AddComponent<eng::Image>();
    eng::GameObject::Create("Icon", &slot->GetTransform())->AddComponent<eng::Image>();
    auto* item = slot->AddComponent<GM::HouseEquipItem>();
    HouseEquipInst device(HouseEquipInst::FallbackDataId, 4);
    item->Set(&device);
    EXPECT_EQ(slot->GetComponent<eng::Image>()->SpritePath(), "Equip/bg4");
    EXPECT_EQ(item->ChildComponent<eng::Image>("Icon")->SpritePath(), "IconHE/" + std::to_string(device.DataId));
    // Null is a valid argument and means an empty slot: the background falls back to number 1 and
    // the icon left by the first Set is hidden.
    item->Set(nullptr);
    EXPECT_EQ(slot->GetComponent<eng::Image>()->SpritePath(), "Equip/bg1");
    EXPECT_FALSE(item->Child("Icon")->ActiveSelf());

    eng::GameObject* small = eng::GameObject::Create("Small");
    small->AddComponent<eng::Image>();
    for (const char* child : {"Icon", "Type"})
        eng::GameObject::Create(child, &small->GetTransform())->AddComponent<eng::Image>();
    eng::GameObject::Create("New", &small->GetTransform());
    auto* tile = small->AddComponent<GM::HouseEquipItemSmall>();
    // The type picture is not stored in the device but comes from its table row; a type of 2 would
    // give "IconHE/type2".
    const auto* row = Base::Util::TablesUtil::Tables().TbHouseEquip().GetOrDefault(device.DataId);
    ASSERT_NE(row, nullptr);
    // The flag must be set before Set, which reads it to show or hide the New mark.
    device.isNew = false;
    tile->Set(device);
    EXPECT_EQ(small->GetComponent<eng::Image>()->SpritePath(), "Material/bg4");
    EXPECT_EQ(tile->ChildComponent<eng::Image>("Type")->SpritePath(), "IconHE/type" + std::to_string(row->Type));
    EXPECT_FALSE(tile->Child("New")->ActiveSelf());
}

TEST_F(WidgetsTest, ShowHelpersFollowTheButtonTheToggleAndTheirOwnShowing) {
    eng::GameObject* button = eng::GameObject::Create("Button");
    auto* b = button->AddComponent<eng::Button>();
    eng::GameObject* shown = eng::GameObject::Create("Disabled", &button->GetTransform());
    auto* disable = button->AddComponent<GM::DisableShow>();
    disable->show = shown;
    // DisableShow follows the button once per frame and not through an event, so each change needs
    // a frame before it can be seen.
    Frames(1);
    EXPECT_FALSE(shown->ActiveSelf());
    b->SetInteractable(false);
    Frames(1);
    EXPECT_TRUE(shown->ActiveSelf());

    eng::GameObject* toggleObject = eng::GameObject::Create("Toggle");
    auto* toggle = toggleObject->AddComponent<eng::Toggle>();
    // The starting state is set without raising the change event, so ToggleOnHide has to read it
    // from the toggle by itself.
    toggle->SetIsOnWithoutNotify(true);
    eng::GameObject* off = eng::GameObject::Create("Off");
    toggleObject->AddComponent<GM::ToggleOnHide>()->hide = off;
    Frames(1);
    EXPECT_FALSE(off->ActiveSelf());
    // This time the event is raised, and the hidden object comes back immediately, with no frame
    // in between.
    toggle->SetIsOn(false);
    EXPECT_TRUE(off->ActiveSelf());

    eng::GameObject* tip = eng::GameObject::Create("Tip");
    tip->AddComponent<GM::BlinkTip>();
    // The tip is still visible after 0.4 seconds and gone after 0.6, so the two checks enclose the
    // moment when it switches.
    Advance(0.4);
    EXPECT_TRUE(tip->ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(WidgetsTest, TheWeaponPictureBobsFromZeroAgainOnEverySet) {
    const auto* weapon = Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(3);
    ASSERT_NE(weapon, nullptr);
    eng::GameObject* go = eng::GameObject::Create("Weapon", &At("Match")->GetTransform());
    go->AddComponent<eng::RectTransform>();
    eng::GameObject* icon = eng::GameObject::Create("Icon", &go->GetTransform());
    icon->AddComponent<eng::RectTransform>();
    icon->AddComponent<eng::Image>();
    eng::GameObject::Create("Name", &go->GetTransform())->AddComponent<eng::Text>();
    auto* effect = go->AddComponent<GM::WeaponEffect>();
    auto* rect = eng::RectTransform::Of(*icon);
    // The number 3 selects the picture and the last argument becomes the " +2" behind the name;
    // with 0, as in the second Set, there is no suffix.
    effect->Set(*weapon, 3, 2);
    EXPECT_EQ(icon->GetComponent<eng::Image>()->SpritePath(), "Weapon/3big");
    EXPECT_EQ(eng::RectTransform::Of(*icon)->SizeDelta().X, 360);  // the catalogue's native size
    EXPECT_TRUE(TextAt(go, "Name").ends_with(" +2"));
    Advance(0.5);
    EXPECT_NEAR(rect->AnchoredPosition().Y, -10, 0.5);
    // Called in mid-movement, at about -10, to show that a new Set puts the picture back to 0 and
    // ends the running tween. Two tweens on one rectangle would fight over its position, and
    // without the reset the bobbing would continue around a shifted point.
    effect->Set(*weapon, 3, 0);
    EXPECT_EQ(rect->AnchoredPosition().Y, 0);
    EXPECT_EQ(eng::Tweens::TweensOf(rect).size(), 1u);
    EXPECT_FALSE(TextAt(go, "Name").ends_with("+2"));
    // The movement turns after one second, so it passes -10 at 0.5 on the way down and again at
    // 1.5 on the way up.
    Advance(1.5);  // down, then halfway back up
    EXPECT_NEAR(rect->AnchoredPosition().Y, -10, 0.5);
}

TEST_F(WidgetsTest, TheCrystalDetailListsItsEffectSkillsOrHidesTheirTip) {
    eng::GameObject* go = eng::GameObject::Create("Det", &At("Match")->GetTransform());
    go->AddComponent<eng::RectTransform>();
    go->AddComponent<eng::Image>();
    eng::GameObject* pic = eng::GameObject::Create("JingShi", &go->GetTransform());
    pic->AddComponent<eng::Image>();
    eng::GameObject::Create("Type", &pic->GetTransform())->AddComponent<eng::Image>();
    for (const char* child : {"Quality", "Desc"})
        eng::GameObject::Create(child, &go->GetTransform())->AddComponent<eng::Text>();
    eng::GameObject* list = eng::GameObject::Create("EffectSkillList", &go->GetTransform());
    list->AddComponent<eng::RectTransform>();
    eng::GameObject* tip = eng::GameObject::Create("EffectSkillTip", &go->GetTransform());
    auto* det = go->AddComponent<GM::JingShiDet>();

    det->Set(JingShiInst(137, 5));  // one effect skill
    EXPECT_EQ(go->GetComponent<eng::Image>()->SpritePath(), "JingShi/xq5");
    EXPECT_TRUE(tip->ActiveSelf());
    // Checked with ASSERT because the next line reads child 0.
    ASSERT_EQ(list->GetTransform().ChildCount(), 1);
    EXPECT_EQ(list->GetTransform().GetChild(0)->GetGameObject()->GetComponent<eng::Image>()->SpritePath(),
              "Skill/1000fight");
    det->Set(JingShiInst(1, 2));  // none
    // Entries of the previous crystal are given a frame to disappear before the children are
    // counted.
    Frames(1);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(list->GetTransform().ChildCount(), 0);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

TEST_F(WidgetsTest, ARadarSideWithAMaximumOfZeroSitsAtTheCentre) {
    eng::GameObject* go = eng::GameObject::Create("Radar", &At("Match")->GetTransform());
    go->AddComponent<eng::RectTransform>()->SetSizeDelta({200, 200});
    auto* radar = go->AddComponent<GM::RadarUI>();
    // Side 1 has a value of 5 over a maximum of 0 and must end up at the centre instead of being
    // divided by zero. The other sides are full, so they reach the radius of 100, half of the 200
    // wide rectangle.
    radar->SetValues({10, 5, 10, 10, 10}, {10, 0, 10, 10, 10});
    const auto& mesh = radar->Mesh();
    ASSERT_EQ(mesh.Vertices.size(), 5u);
    const eng::Vector2 c = eng::RectTransform::Of(*go)->Rect().Center();
    EXPECT_NEAR(mesh.Vertices[0].Position.X, c.X, 1e-3);
    EXPECT_NEAR(mesh.Vertices[0].Position.Y, c.Y + 100, 1e-3);  // side 0 straight up, full
    EXPECT_NEAR(mesh.Vertices[1].Position.X, c.X, 1e-3);
    EXPECT_NEAR(mesh.Vertices[1].Position.Y, c.Y, 1e-3);
    // There is no vertex in the centre: the five corners are covered by three triangles that all
    // share corner 4.
    EXPECT_EQ(mesh.Indices, (std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4}));
}

TEST_F(WidgetsTest, AMercenaryTileShowsItsStepLevelAndDressedSkeleton) {
    struct Case {
        int id, quality, star;
        const char* spine;
        const char* idle;
        const char* attachment;
    };
    // The cases differ on purpose: one has stars and a dressed slot, the other has neither, and
    // their idle animations are named in different ways. A null attachment skips the slot check.
    for (const Case& c : {Case{7, 4, 2, "Spine/YongBing/电磁专家/佣兵_SkeletonData", "daiji", "bingbaoqiangshou"},
                          Case{1, 6, 0, "Spine/YongBing/炸弹人/佣兵_SkeletonData", "tou dan shou/daiji 1", nullptr}}) {
        SCOPED_TRACE(c.id);
        eng::GameObject* tile = Make(GM::YongBingItem::TemplatePath);
        auto* item = tile->GetComponent<GM::YongBingItem>();
        ASSERT_NE(item, nullptr);
        YongBingInst inst(c.id);
        inst.Level = 12;
        inst.Quality = c.quality;
        inst.QualityStar = c.star;
        item->Set(inst);
        EXPECT_EQ(tile->GetComponent<eng::Image>()->SpritePath(), "JingShi/yb" + std::to_string(c.quality));
        EXPECT_EQ(TextAt(tile, "Name"), Base::Util::i18n::I18NTranslation::FormatText(inst.Data().Name));
        EXPECT_EQ(TextAt(tile, "Level"), "Lv.12");
        // The text's key is 447 plus the quality, so quality 4 looks up "451". Going through the
        // translation keeps the check independent of the wording.
        const std::string quality = Base::Util::i18n::I18NTranslation::FormatText(std::to_string(447 + c.quality));
        // The star count is added only when it is not zero: two stars give " +2", none gives the
        // bare quality text.
        EXPECT_EQ(TextAt(tile, "Quality"), c.star ? quality + " +" + std::to_string(c.star) : quality);
        auto* qualityText = item->ChildComponent<eng::Text>("Quality");
        // Only the qualities 4 and 6 used above are told apart here; a case with another quality
        // needs its own colour.
        EXPECT_EQ(qualityText->GetColor(), *eng::Color::FromHex(c.quality == 4 ? "#EC42E5" : "#EC3838"));
        auto* skeleton = item->ChildComponent<eng::SkeletonAnimation>("Icon");
        EXPECT_EQ(skeleton->SkeletonDataPath, c.spine);
        // Track 0 must be playing something before its animation name can be read.
        ASSERT_NE(skeleton->Current(0), nullptr);
        EXPECT_EQ(skeleton->Current(0)->Animation(), c.idle);
        if (c.attachment) {
            EXPECT_EQ(skeleton->FindSlot("diancishou")->AttachmentName(), c.attachment);
        }
    }
    // Covers both tiles, so an error logged while either was being filled fails the test even if
    // all values match.
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

}  // namespace
