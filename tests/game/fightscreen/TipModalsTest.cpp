// The prompts after a battle and the development modals: what each shows, where its tap goes, the review
// request, the web links, and the debug modals' own hold on a running battle.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/UI/Common/WebPages.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/Test/TestModals.h"
#include "Main/UI/TipModals.h"
#include "Main/UI/WeaponDetModal.h"
#include "SDK/LocalStoreSdk.h"
#include "SDK/TapTapManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

// Drives the modals through the test canvas: a test shows a modal, steps a frame, taps a child
// found by its path, then checks what is open, stored or launched. Open is the shared probe for
// whether a modal is still up. The store SDK and the deployment settings path are set through
// static calls and would carry over into the next test, so TearDown clears them before the base
// fixture tears down. The last test works over a started fight, because it checks the pause and
// the time scale the fight gets back.
class TipModalsTest : public support::UiScreenTest {
protected:
    void TearDown() override {
        Base::Util::TapTapManager::SetSdk(nullptr);
        eng::DeploymentSettings::SetPath({});
        UiScreenTest::TearDown();
    }
    static const auto& Tables() { return Base::Util::TablesUtil::Tables(); }
    template <class T>
    static T* Open() {
        // The search can still return a modal that is on its way out, so one marked as destroying
        // counts as closed. A null result means closed or never opened.
        T* modal = eng::FindObjectOfType<T>();
        return modal && !modal->IsDestroying() ? modal : nullptr;
    }
};

TEST_F(TipModalsTest, TheUnlockPromptsShowTheirThingAndTheirTapsOpenTheDetailWithoutGranting) {
    GM::TipUnlockHouseEquipModal* device = GM::TipUnlockHouseEquipModal::Show(Tables().TbHouseEquip().Get(3));
    ASSERT_NE(device, nullptr);
    Frames(1);
    EXPECT_EQ(device->ChildComponent<eng::Image>("Content/IconBg/Icon")->SpritePath(), "IconHE/3");
    // Counted before the tap. The detail gets an instance of device 3 at quality 1 just for
    // display, and the equal count afterwards shows that it did not join the saved devices.
    const size_t devices = GameRuntimeData::Instance().HouseEquipInsts.size();
    ASSERT_TRUE(Click(device->Child("Content/IconBg/Icon")));
    const auto* detail = Open<GM::HouseEquipDetModal>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Mode(), GM::ShowType::Reward);
    EXPECT_EQ(detail->EquipInst()->DataId, 3);
    EXPECT_EQ(detail->EquipInst()->Quality, 1);
    EXPECT_EQ(GameRuntimeData::Instance().HouseEquipInsts.size(), devices) << "shown only";

    GM::TipUnlockWeaponModal* weapon = GM::TipUnlockWeaponModal::Show(Tables().TbWeapon().Get(2));
    ASSERT_NE(weapon, nullptr);
    Frames(1);
    EXPECT_EQ(weapon->ChildComponent<eng::Image>("Content/Icon")->SpritePath(), "Weapon/2big");
    ASSERT_TRUE(Click(weapon->Child("Content/Icon")));
    EXPECT_NE(Open<GM::WeaponDetModal>(), nullptr);

    GM::TipUnlockSkillModal* skill = GM::TipUnlockSkillModal::Show(Tables().TbSkill().Get(3000));
    ASSERT_NE(skill, nullptr);
    // No frame is stepped between Show and this check, unlike the two prompts above, so the icon
    // must be in place as soon as Show returns.
    EXPECT_EQ(skill->ChildComponent<eng::Image>("Content/Icon")->SpritePath(), "Skill/3000");
}

TEST_F(TipModalsTest, AcceptingTheReviewRequestStoresItAsksTheStoreAndCloses) {
    // The test keeps its own shared pointer to the store, so it can read the review page count
    // after the manager has used it.
    auto store = std::make_shared<Base::Util::LocalStoreSdk>();
    Base::Util::TapTapManager::SetSdk(store);
    GM::TipPingLunModal* review = GM::TipPingLunModal::Show();
    ASSERT_NE(review, nullptr);
    Frames(1);
    EXPECT_FALSE(review->Child("Content/Reward")->ActiveSelf());
    ASSERT_TRUE(Click(review->Child("Content/OkBtn")));
    Frames(1);
    // The fallback of 0 differs from the expected 1, so a key that was never written fails here.
    EXPECT_EQ(eng::Settings::GetInt(GM::TipPingLunModal::SettingKey, 0), 1);
    EXPECT_EQ(store->ReviewPageCount(), 1);
    EXPECT_EQ(Open<GM::TipPingLunModal>(), nullptr);
}

TEST_F(TipModalsTest, TheCommunityLinkAndTheSelfOpeningTextOpenOnlyWebAddresses) {
    const auto file = Dirs.Root() / "holdout.json";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // SetPath names it.
    std::ofstream(file) << R"json({"communityUrl": "https://example.org/group"})json";
    eng::DeploymentSettings::SetPath(file);
    GM::TipBianQiangModal* tip = GM::TipBianQiangModal::Show();
    ASSERT_NE(tip, nullptr);
    Frames(1);
    ASSERT_TRUE(Click(tip->Child("Content/List/DescTap2")));
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/group"});
    Canvas().CloseModal();
    Frames(1);

    // Drops the community link opened above, so the list compared after the loop holds just what
    // the three texts opened.
    eng::Application::ClearOpenedURLs();
    // One web address, one file address and one text that is no address. All three are tapped, and
    // the exact comparison after the loop allows only the first to have been opened, and only
    // once.
    for (const char* text : {"https://example.org/buy", "file:///etc/passwd", "x; rm -rf ~"}) {
        eng::GameObject* go = Canvas().ShowModal(GM::TipTapBuyModal::TemplatePath);
        ASSERT_NE(go, nullptr);
        Frames(1);
        // The text is replaced after the modal's first frame, so the tap has to use the text as it
        // stands at that moment.
        go->GetComponent<GM::TipTapBuyModal>()->ChildComponent<eng::Text>("Content/Desc/Text2")->SetText(text);
        ASSERT_TRUE(Click(go->GetComponent<GM::TipTapBuyModal>()->Child("Content/Desc/Text2")));
        Canvas().CloseModal();
        Frames(1);
    }
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://example.org/buy"});
}

TEST_F(TipModalsTest, TheDebugModalsHoldTheBattleWithTheirOwnSourceAndKeepOpenOnANonNumber) {
    Main::Fight::SkillFactory::Init();
    eng::Settings::SetInt("TipWalk", 1);
    Main::Fight::BattleDriver::SeedAll(3);
    auto mode = std::make_shared<Main::Fight::NormalFightMode>(Tables().TbLevel().Get(1));
    Main::Fight::FightManager* fm = Main::Fight::FightManager::StartFight(mode, nullptr, 0);
    Frames(1);
    // Read before a modal opens, because an open debug modal sets the time scale to 0. This is the
    // value that must come back when it closes.
    const float speed = fm->CurrentSpeed;
    eng::GameObject* go = Canvas().ShowModal(GM::TestSkillModal::TemplatePath);
    ASSERT_NE(go, nullptr);
    Frames(1);
    EXPECT_TRUE(fm->IsPaused());
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    auto* modal = go->GetComponent<GM::TestSkillModal>();
    auto* input = modal->ChildComponent<eng::InputField>("Content/Input");
    // Starts with digits on purpose: a parse that stops at the first bad character would accept it
    // as 10.
    input->SetText("10x");
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    EXPECT_NE(Open<GM::TestSkillModal>(), nullptr) << "not a number: stays open";
    // The same modal and input field are used again, so a refused text must leave both working.
    input->SetText("3000");
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    Frames(1);
    EXPECT_EQ(Open<GM::TestSkillModal>(), nullptr);
    Main::Fight::SkillChooseInfo* info = fm->SkillChooseInfo(3000);
    ASSERT_NE(info, nullptr);
    // Entering a skill's id also chooses all of its sub skills, not just the skill itself.
    for (const cfg::CfgSkill* sub : info->SubSkills()) EXPECT_TRUE(info->isChoose(sub->Id)) << sub->Id;
    EXPECT_FALSE(fm->IsPaused());
    // The scale returns to the fight's own speed, which need not be 1.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), speed);

    // The zombie modal: one zombie of the id.
    const size_t zombies = eng::FindObjectsOfType<Main::Fight::ZombieController>().size();
    go = Canvas().ShowModal(GM::TestZombieModal::TemplatePath);
    Frames(1);
    auto* zombie = go->GetComponent<GM::TestZombieModal>();
    zombie->ChildComponent<eng::InputField>("Content/Input")->SetText("1");
    ASSERT_TRUE(Click(zombie->Child("Content/OkBtn")));
    Frames(1);
    // Compared with the count taken before the modal, since the running fight may have zombies of
    // its own.
    EXPECT_EQ(eng::FindObjectsOfType<Main::Fight::ZombieController>().size(), zombies + 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), speed);
}

}  // namespace
