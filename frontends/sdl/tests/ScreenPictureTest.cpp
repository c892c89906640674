// Screens pictured with their arguments through code, rasterised as the window draws them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/BaoXiangOpenModal.h"
#include "Main/UI/BossRewardModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/DuanZhaoModal.h"
#include "Main/UI/EquipDetBaseModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/LevelDetModal.h"
#include "Main/UI/SkillDetModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/YongBingDetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"
#include "ScreenPictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/res/Template.h"
#include "support/RecordWriter.h"
#include "support/SaveFixture.h"

namespace {

// Each test hands PictureScreen a name, a callback that opens one screen, a number and a folder,
// then reads the outcome from the returned shot. The callback sets up whatever record, fight or
// seed the screen needs before showing it. Error must be empty and Colours at least 3; after that
// the checks count entries in Items, the draw report, by their node path. Those paths are plain
// strings, so renaming a node in a screen means changing them here too.
class ScreenPictureTest : public SaveTest {
protected:
    // $HOLDOUT_SCREEN_PICTURES keeps the pictures for a person to look at; else the test's own folder.
    std::filesystem::path Folder() const {
        // getenv gives null for an unset variable, so the pointer is tested before its first
        // character. A variable set to nothing counts as unset and also leads to the test's own
        // folder.
        const char* keep = std::getenv("HOLDOUT_SCREEN_PICTURES");
        return keep && *keep ? std::filesystem::path(keep) : Dirs.Root();
    }
    void TearDown() override {
        // The engine and the cached templates are cleared before the base fixture takes down its
        // own set-up. This also runs after a failed ASSERT, which leaves only the test body, so a
        // broken picture does not carry its screen into the next test.
        eng::Engine::Reset();
        eng::Templates::ClearCache();
        SaveTest::TearDown();
    }
};

TEST_F(ScreenPictureTest, GrantDialogWithGoldAndACrystal) {
    const auto shot = win::test::PictureScreen(
        "BuySuccessModal",
        [] {
            // The list holds two sorts of goods, a material by value and a crystal by shared
            // pointer, both converted to GoodsItem. Of the two only the material has the amount
            // 500, which the count of Num texts below relies on.
            GM::BuySuccessModal::Show(std::vector<GM::GoodsItem>{MaterialInst(MaterialInst::ID_JinBi, 500),
                                                                 std::make_shared<JingShiInst>(1, 3)},
                                      false);
        },
        1.5, Folder());
    // An ASSERT, since the path counts mean nothing without a picture; the weaker EXPECTs after it
    // all run and report together.
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    int tiles = 0, counts = 0;
    for (const auto& item : shot.Items) {
        // An entry without a path reads as an empty string, which contains neither path below, so
        // it is passed over.
        const std::string path = item.value("path", "");
        if (path.find("BuySuccessModal/Content/List/Viewport/Content/RewardItem/Bg") != std::string::npos) ++tiles;
        if (path.find("BuySuccessModal/Content/List/Viewport/Content/RewardItem/Num") != std::string::npos &&
            item.value("text", "") == "500")
            ++counts;
    }
    // Two goods were granted, so two tile backgrounds; the whole report is printed on failure to
    // show which paths were really drawn.
    EXPECT_EQ(tiles, 2) << shot.Items.dump();
    EXPECT_EQ(counts, 1) << "the gold tile shows its amount";
}

// The draw report's paths that contain part.
int Drawn(const win::test::ScreenPicture& shot, const std::string& part) {
    int n = 0;
    // The match is on any part of the path, so a node's drawn children count along with it:
    // "Content/OkBtn" also finds "Content/OkBtn/Text". A longer name with the same beginning
    // matches too, which matters where a test expects an exact number. The slash in front keeps
    // "Content/UpBtn" from matching "Content/LevelUpBtn".
    for (const auto& item : shot.Items)
        if (item.value("path", "").find(part) != std::string::npos) ++n;
    return n;
}

TEST_F(ScreenPictureTest, WeaponDetailOfAnUnownedWeaponIsAPreview) {
    const auto shot = win::test::PictureScreen(
        "WeaponDetModal-preview", [] { GM::WeaponDetModal::Show(13); }, 1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    EXPECT_GT(Drawn(shot, "WeaponDetModal/Content/Attr/Rate/ValueBg/Value"), 0) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "WeaponDetModal/Content/JingHeList/Viewport/Content/JingHeItem/ZhuanShu"), 0);
    // Zero means that neither the button nor anything below it was drawn. A misspelt or renamed
    // path gives zero as well, so these two lines keep passing if the buttons change their names.
    EXPECT_EQ(Drawn(shot, "WeaponDetModal/Content/LevelUpBtn"), 0) << "no level-up in a preview";
    EXPECT_EQ(Drawn(shot, "WeaponDetModal/Content/DuanZhaoBtn"), 0);
}

TEST_F(ScreenPictureTest, ForgingOfTheCurrentWeapon) {
    const auto shot = win::test::PictureScreen(
        "DuanZhaoWeaponModal",
        [] {
            // The template path comes from EquipDetBaseModal while the component fetched from the
            // shown object is DuanZhaoModal. The object has to exist before Set can give it the
            // weapon, so the order is show, then fill.
            eng::GameObject* go = Base::UI::CanvasUi::Instance()->ShowModal(GM::EquipDetBaseModal::DuanZhaoWeaponPath);
            go->GetComponent<GM::DuanZhaoModal>()->Set(GameRuntimeData::Instance().WeaponNow());
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    EXPECT_GT(Drawn(shot, "DuanZhaoWeaponModal/Content/WeaponEffect1/Icon"), 0) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "DuanZhaoWeaponModal/Content/WeaponEffect2/Icon"), 0);
    EXPECT_GT(Drawn(shot, "DuanZhaoWeaponModal/Content/OkBtn"), 0);
    EXPECT_GT(Drawn(shot, "DuanZhaoWeaponModal/Content/LevelUpList/Viewport/Content/2/Value2"), 0);
}

// The hero tab's record (tests/data/records/roletab.json): crystals socketed and in the bag.
void BuildRoleTabRecord() { support::BuildRecord(support::ReadDescription(support::DescriptionPath("roletab"))); }

TEST_F(ScreenPictureTest, CrystalComposeOfTheHeroTabsRecord) {
    const auto shot = win::test::PictureScreen(
        "JingShiComposeModal",
        [] {
            // The record is built before Show, so the dialog opens over the crystals it is to
            // list.
            BuildRoleTabRecord();
            GM::JingShiComposeModal::Show();
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    // Five belongs to the contents of the roletab record; a change to the crystals described there
    // can change this number.
    EXPECT_EQ(Drawn(shot, "JingShiComposeModal/Content/List/Viewport/Content/JingShiItem/Type"), 5)
        << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "JingShiComposeModal/Content/OkBtn"), 0);
}

TEST_F(ScreenPictureTest, CrystalInlayOfABagCrystalOverItsSockets) {
    const auto shot = win::test::PictureScreen(
        "JingShiInLayModal",
        [] {
            BuildRoleTabRecord();
            // The bag's quality-5 glove crystal, whose kind is socketed at quality 3.
            JingShiInstPtr crystal;
            // There is no break, so the last crystal with DataId 47 wins. The record has to hold
            // one, or crystal stays null and is passed to Set like that.
            for (const auto& c : GameRuntimeData::Instance().JingShiInsts)
                if (c->DataId == 47) crystal = c;
            eng::GameObject* go =
                Base::UI::CanvasUi::Instance()->ShowModal(GM::JingShiInLayModal::TemplatePath, true, false);
            go->GetComponent<GM::JingShiInLayModal>()->Set(crystal);
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    // The list node is named after the DataId searched for above, 47. Exactly one such icon and
    // two Empty nodes are expected, so a further drawn child under any of these paths would upset
    // the counts.
    EXPECT_EQ(Drawn(shot, "JingShiInLayModal/Content/JingShiList/47/Icon"), 1) << shot.Items.dump();
    EXPECT_EQ(Drawn(shot, "JingShiInLayModal/Content/JingShiList/InLayJingShiItem/Empty"), 2);
    EXPECT_GT(Drawn(shot, "JingShiInLayModal/Content/Bg/JingShiDet/Desc"), 0);
    EXPECT_GT(Drawn(shot, "JingShiInLayModal/Content/Btns/XiLianBtn"), 0);
}

TEST_F(ScreenPictureTest, HouseDeviceDetailOfAnOwnedDevice) {
    const auto shot = win::test::PictureScreen(
        "HouseEquipDetModal",
        [] {
            // The record and the dialog share this one instance. It gets its id and skills first
            // and joins the record before Show, which makes it an owned device when the dialog
            // opens.
            auto device = std::make_shared<HouseEquipInst>(9, 3);
            device->Id = "pictured";
            device->SkillIds = {1, 7};
            GameRuntimeData::Instance().HouseEquipInsts.push_back(device);
            GM::HouseEquipDetModal::Show(device, GM::ShowType::Normal);
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    EXPECT_GT(Drawn(shot, "HouseEquipDetModal/Content/UpBtn"), 0) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "HouseEquipDetModal/Content/LevelUpBtn"), 0);
    EXPECT_GT(Drawn(shot, "HouseEquipDetModal/Content/Reset"), 0);
    EXPECT_GT(Drawn(shot, "HouseEquipDetModal/Content/EquipItem/Icon"), 0);
    // One reset button for each of the two SkillIds set above; "at least", because drawn children
    // of a button match the same path.
    EXPECT_GE(Drawn(shot, "HouseEquipDetModal/Content/SkillList/Viewport/Content/SkillItem/ResetBtn"), 2);
    EXPECT_EQ(Drawn(shot, "HouseEquipDetModal/Content/DownBtn"), 0) << "not mounted";
}

TEST_F(ScreenPictureTest, TheBossDrawMidSpinOverABattleOfLevel1) {
    const auto shot = win::test::PictureScreen(
        "BossRewardModal",
        [] {
            // The steps build on each other: the skill factory is set up, the fight is started on
            // the level, a skill is chosen in it, and only then does the dialog open over it. The
            // same level row feeds both the fight mode and the dialog.
            Main::Fight::SkillFactory::Init();
            const cfg::CfgLevel& level = Base::Util::TablesUtil::Tables().TbLevel().Get(1);
            Main::Fight::FightManager* fm = Main::Fight::FightManager::StartFight(
                std::make_shared<Main::Fight::NormalFightMode>(level), nullptr, 0);
            fm->ChooseSkill(1000, 0);
            GM::BossRewardModal::Show(level, {});
        },
        1.0, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    // Reels are numbered from 1, and each needs a cell of its own, so one filled reel cannot stand
    // in for an empty one. The slash after the number ends the name: "Reel1/" would not match a
    // "Reel10/".
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_GT(Drawn(shot, "BossRewardModal/Chou/Content/Reel" + std::to_string(reel) + "/BossRewardCell"), 0)
            << reel << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "BossRewardModal/Chou/StopBtn"), 0);
    EXPECT_EQ(Drawn(shot, "BossRewardModal/Close"), 0) << "spinning: nothing to collect yet";
}

TEST_F(ScreenPictureTest, SkillDetailOfTheGunSkillAtLevelFive) {
    const auto shot = win::test::PictureScreen(
        "SkillDetModal",
        [] {
            GameRuntimeData& record = GameRuntimeData::Instance();
            SkillInstPtr gun = record.Skill(1000);
            // The skill is added only when the record has none, so no second entry for 1000
            // appears. The assignment inside push_back leaves gun and the record pointing at the
            // same instance, and the level set next therefore reaches the record.
            if (!gun) record.SkillInsts.push_back(gun = std::make_shared<SkillInst>(1000));
            gun->Level = 5;
            eng::GameObject* go = Base::UI::CanvasUi::Instance()->ShowModal(GM::SkillDetModal::TemplatePath);
            // Set receives the table's row for skill 1000, not gun; the level of 5 is held by the
            // record alone.
            go->GetComponent<GM::SkillDetModal>()->Set(Base::Util::TablesUtil::Tables().TbSkill().Get(1000));
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    EXPECT_GE(Drawn(shot, "SkillDetModal/Content/Attr/AttrItem/Value"), 3) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "SkillDetModal/Content/Attr/AttrItem/Add"), 0);
    EXPECT_GT(Drawn(shot, "SkillDetModal/Content/EffectList/Viewport/Content/EffectItem/Level"), 0);
    EXPECT_GT(Drawn(shot, "SkillDetModal/Content/OkBtn"), 0);
    EXPECT_GT(Drawn(shot, "SkillDetModal/Content/TuZhi/Icon"), 0);
    EXPECT_GT(Drawn(shot, "SkillDetModal/Content/Icon/Image"), 0);
}

TEST_F(ScreenPictureTest, MercenaryDetailOfAnOwnedMercenaryWithItsSkills) {
    const auto shot = win::test::PictureScreen(
        "YongBingDetModal",
        [] {
            YongBingInstPtr merc = GameRuntimeData::Instance().YongBingUnlock(4);
            // The quality is set on the instance the unlock returned, before Show, so the dialog
            // is opened with it already in place.
            merc->Quality = 3;
            GM::YongBingDetModal::Show(merc);
        },
        1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    EXPECT_EQ(Drawn(shot, "YongBingDetModal/Content/SkillList/SkillItem/Lock/Icon"), 3) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "YongBingDetModal/Content/LevelUpBtn"), 0);
    EXPECT_GT(Drawn(shot, "YongBingDetModal/Content/YongBing/Icon"), 0);
    EXPECT_EQ(Drawn(shot, "YongBingDetModal/Content/UnlockBtn"), 0) << "owned";
}

TEST_F(ScreenPictureTest, TheChestOpeningAfterASeededTenOpeningWithEveryResultInItsPlace) {
    const auto shot = win::test::PictureScreen(
        "BaoXiangOpenModal",
        [] {
            // Seeding directly before Show makes the draws from the shared generator repeat from
            // run to run. Another draw slipped in between would shift the results.
            eng::Random::Shared().Seed(72);
            GM::BaoXiangOpenModal::Show(Base::Util::TablesUtil::Tables().TbBaoXiang().Get(1), 10);
        },
        4.0, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    // Ten is the count handed to Show, so a missing result or one drawn twice both fail.
    EXPECT_EQ(Drawn(shot, "BaoXiangOpenModal/List/Viewport/Content/JingShiItem/Type"), 10) << shot.Items.dump();
    EXPECT_GT(Drawn(shot, "BaoXiangOpenModal/Anim"), 0);
    EXPECT_GT(Drawn(shot, "BaoXiangOpenModal/TenBtn/Cost/Value"), 0);
}

TEST_F(ScreenPictureTest, LevelDetailOfLevelThreeWithItsZombiesAndRewards) {
    // The row is fetched outside the callback because the expected counts below need it too; the
    // lambda holds it by reference.
    const cfg::CfgLevel& level = Base::Util::TablesUtil::Tables().TbLevel().Get(3);
    const auto shot = win::test::PictureScreen(
        "LevelDetModal", [&] { GM::LevelDetModal::Show(level); }, 1.5, Folder());
    ASSERT_EQ(shot.Error, "");
    EXPECT_GE(shot.Colours, 3) << "not blank";
    // The seventh tile depends on the table: a YongbingSuipian of 1 or more expects 7 tiles, 0
    // expects 6.
    EXPECT_EQ(Drawn(shot, "LevelDetModal/Content/RewardList/Viewport/Content/RewardItem/Bg"),
              level.YongbingSuipian > 0 ? 7 : 6);
    // At least one name for each preview monster. The cast keeps both sides of the comparison
    // signed, as Drawn returns an int.
    EXPECT_GE(Drawn(shot, "LevelDetModal/Content/ZombieList/Viewport/Content/ZombieItem/Name"),
              static_cast<int>(level.PreviewMonster.size()));
    EXPECT_GE(Drawn(shot, "LevelDetModal/Content/Title"), 1);
}

}  // namespace
