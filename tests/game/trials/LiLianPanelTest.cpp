// The trial hall over the main screen: one item per trial row 1 to 4 with its tries, picture and reward
// icons, the lock, the explanation, the try rule with the advert try, and a table with other rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLiLian.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/LiLianPanel.h"
#include "Main/UI/MainPanel.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Template.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "holdout_paths.h"
#include "support/UiScreenFixture.h"

namespace {

namespace fs = std::filesystem;
using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;
using GM::LiLianPanel;
using Main::Fight::LiLianTrial;

// Tests reach the hall by one of two ways: Open puts it over the main screen with the shipped
// trial table, while OpenWithRows swaps the table first and hangs the hall straight under the
// canvas. Both hand back a reference to a component the scene owns, so it must not be used once
// the hall is destroyed. Changes to the record show only after hall.Refresh().
class LiLianPanelTest : public support::UiScreenTest {
protected:
    // The skill factory is filled here because a click on an unlocked trial starts a real battle.
    void SetUp() override {
        UiScreenTest::SetUp();
        Main::Fight::SkillFactory::Init();
        eng::Settings::SetInt("TipWalk", 1);
    }
    // OpenWithRows leaves the resource root and the loaded tables pointing at a test's own folder.
    // The root has to be put back before the tables are loaded again, because the load reads from
    // the current root; otherwise the next test would see the replaced rows.
    void TearDown() override {
        UiScreenTest::TearDown();
        eng::Resources::SetRoot(fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        Base::Util::TablesUtil::Unload();
        Base::Util::TablesUtil::Load();
    }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    LiLianPanel& Open() {
        eng::GameObject* hall = GM::MainPanel::ShowSecondPanel(LiLianPanel::TemplatePath);
        // Throwing ends the test with a message where a null hall would be dereferenced two lines
        // below.
        if (!hall) throw std::runtime_error("no hall");
        Frames(1);
        return *hall->GetComponent<LiLianPanel>();
    }
    // The hall on its own under the canvas, after the trial table is replaced by rows (the main screen
    // goes first, so nothing holds the old rows).
    LiLianPanel& OpenWithRows(const nlohmann::json& rows) {
        RemoveMainScreen();
        const fs::path shipped = fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources";
        const fs::path root = Dirs.Root() / "res";
        // Clears what an earlier call in the same test may have left; a folder that does not exist
        // is no error here.
        fs::remove_all(root);
        // The whole tree is copied although one table changes, since the root switch below applies
        // to every resource, templates and pictures included.
        fs::copy(shipped, root, fs::copy_options::recursive);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(root / "GenerateDatas" / "json" / "common_tblilian.json", std::ios::trunc) << rows.dump();
        eng::Resources::SetRoot(root);
        Base::Util::TablesUtil::Unload();
        Base::Util::TablesUtil::Load();
        // The record starts afresh under the new tables, so a test sets its level and tries after
        // this call, not before.
        GameRuntimeData::Clear();
        eng::GameObject* hall = eng::Templates::Instantiate(LiLianPanel::TemplatePath, &Canvas().GetTransform());
        if (!hall) throw std::runtime_error("no hall");
        Frames(1);
        return *hall->GetComponent<LiLianPanel>();
    }
    // Rows with ids 1 to count that are otherwise alike: unlocked from level 1, three tries a day
    // and two rewards. A test overwrites the single field it is about.
    static nlohmann::json Rows(int count) {
        // An explicit array keeps a count of 0 as an empty list; a default json value would be
        // written as null.
        nlohmann::json rows = nlohmann::json::array();
        for (int id = 1; id <= count; ++id)
            rows.push_back({{"id", id},
                            {"name", "18400"},
                            {"desc", "18450"},
                            {"reward_desc", ""},
                            {"unlock_level", 1},
                            {"day_num", 3},
                            {"reward_materials", "27,28"},
                            {"reward_num", "1,3"},
                            {"wave_interval", 6.0}});
        return rows;
    }
    // The items in list order. Children already marked for destruction are skipped, as a refresh
    // rebuilds the list and old items can still hang there. Pointers from before a refresh go
    // stale, so the tests call this again each time.
    static std::vector<eng::GameObject*> Items(LiLianPanel& hall) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* list = hall.Child(LiLianPanel::ListPath);
        for (int i = 0; list && i < list->GetTransform().ChildCount(); ++i) {
            eng::GameObject* item = list->GetTransform().GetChild(i)->GetGameObject();
            if (!item->IsDestroying()) out.push_back(item);
        }
        return out;
    }
    static eng::GameObject* ChildOf(eng::GameObject* item, const char* path) {
        eng::Transform* t = item->GetTransform().TryFind(path);
        return t ? t->GetGameObject() : nullptr;
    }
    // The number of tries sits in the suffix behind the translated text, for example ":3", so the
    // check does not depend on the language.
    static std::string DescSuffix(eng::GameObject* item) {
        return ChildOf(item, "Desc")->GetComponent<I18NTextMeshProUGUI>()->Suffix();
    }
    static int Icons(eng::GameObject* item) { return ChildOf(item, "RewardList")->GetTransform().ChildCount(); }
};

TEST_F(LiLianPanelTest, TheHallShowsTheFourTrialsWithTriesPicturesAndRewardIcons) {
    LiLianPanel& hall = Open();
    const auto items = Items(hall);
    ASSERT_EQ(items.size(), 4u);
    const auto& rows = Base::Util::TablesUtil::Tables().TbLiLian().DataList();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ChildOf(items[i], "Name")->GetComponent<I18NTextMeshProUGUI>()->ID(), rows[i].Name);
        EXPECT_EQ(DescSuffix(items[i]), ":3");
        EXPECT_EQ(ChildOf(items[i], "Image")->GetComponent<eng::Image>()->SpritePath(),
                  "IconLiLian/" + std::to_string(rows[i].Id));
        // The third trial has a single reward, the others two.
        EXPECT_EQ(Icons(items[i]), rows[i].Id == 3 ? 1 : 2);
    }
    // A new record is level 1: every trial (unlocked from level 3 on) is locked, and its lock says so.
    ASSERT_TRUE(ChildOf(items[0], "Lock")->ActiveSelf());
    ASSERT_TRUE(Click(ChildOf(items[0], "Lock")));
    ASSERT_FALSE(Toasts.empty());
    std::string expected = I18NTranslation::FormatText(LiLianPanel::LockTextId);
    // The two characters "{}" give way to the level. A text without them makes replace throw,
    // which fails the test.
    expected.replace(expected.find("{}"), 2, std::to_string(rows[0].UnlockLevel));
    EXPECT_EQ(Toasts.back(), expected);
    EXPECT_EQ(Main::Fight::FightManager::Instance(), nullptr);
    // Unlocked, the explanation modal names the trial.
    Record().Level = 20;
    hall.Refresh();
    Frames(1);
    EXPECT_FALSE(ChildOf(Items(hall)[1], "Lock")->ActiveSelf());
    ASSERT_TRUE(Click(ChildOf(Items(hall)[1], "Help")));
    std::string title, desc;
    // The modal is not reached through the hall, so its texts are picked out of all live ones by
    // the end of their scene path.
    for (auto* text : eng::FindObjectsOfType<I18NTextMeshProUGUI>()) {
        const std::string path = eng::DrawList::PathOf(*text->GetGameObject());
        if (path.ends_with("LiLianTipModal/Content/Title")) title = text->ID();
        if (path.ends_with("LiLianTipModal/Content/Desc")) desc = text->ID();
    }
    EXPECT_EQ(title, rows[1].Name);
    EXPECT_EQ(desc, rows[1].Desc);
}

TEST_F(LiLianPanelTest, UnlockLevelTenIsLockedAtNineAndOpenAtTen) {
    nlohmann::json rows = Rows(1);
    rows[0]["unlock_level"] = 10;
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        // Each level needs a fresh screen. The framework has already run SetUp once, so the loop
        // tears down first and leaves the last screen for the framework's own TearDown.
        TearDown();
        SetUp();
        LiLianPanel& hall = OpenWithRows(rows);
        Record().Level = level;
        hall.Refresh();
        Frames(1);
        const auto items = Items(hall);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(ChildOf(items[0], "Lock")->ActiveSelf(), level < 10);
    }
}

TEST_F(LiLianPanelTest, FiveRowsShowFour) {
    LiLianPanel& hall = OpenWithRows(Rows(5));
    const auto items = Items(hall);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Icons(items[0]), 2);
}

// The load refuses such texts; the hall still reads what it can.
TEST_F(LiLianPanelTest, RewardPartsThatAreNotIntegersAreLeftOut) {
    struct Case {
        const char* Text;
        std::vector<int> Ids;
    };
    // An empty or broken part is dropped without ending the list: "27,x,28" still gives 27 and 28.
    // "1.5,2" gives only 2, so 1.5 is not cut down to 1.
    const Case cases[] = {{"27,28", {27, 28}}, {"27,28,", {27, 28}}, {"27,x,28", {27, 28}}, {"", {}}, {"1.5,2", {2}}};
    for (const Case& c : cases) EXPECT_EQ(LiLianPanel::RewardIds(c.Text), c.Ids) << c.Text;
}

TEST_F(LiLianPanelTest, TriesThenTheAdvertThenNoneLeft) {
    LiLianPanel& hall = OpenWithRows(Rows(2));
    Record().Level = 20;
    Record().LiLianIdToRemainNum[1] = 1;
    Record().LiLianIdToAdRemainNUm[1] = 2;
    hall.Refresh();
    Frames(1);
    ASSERT_TRUE(Click(Items(hall)[0]));
    Main::Fight::FightManager* fm = Main::Fight::FightManager::Instance();
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(LiLianTrial::RemainNum(1), 0);
    EXPECT_FALSE(hall.IsDestroying()) << "the hall stays";
    // The battle has to go first, since a running one makes the next start refused.
    eng::Object::Destroy(fm->GetGameObject());
    Frames(1);
    hall.Refresh();
    Frames(1);
    EXPECT_EQ(DescSuffix(Items(hall)[0]), ":0");

    // With no try left, the click opens the advert modal instead of a battle. Each success adds
    // one try and uses up one advert try, so the adverts go from 2 to 1 in round 0 and to 0 in
    // round 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Click(Items(hall)[0]));
        auto ads = eng::FindObjectsOfType<GM::LiLianAdModal>();
        ASSERT_EQ(ads.size(), 1u);
        ASSERT_EQ(ads[0]->LiLian()->Id, 1);
        ads[0]->OnAdSuccess();
        Frames(1);
        EXPECT_EQ(LiLianTrial::RemainNum(1), 1);
        EXPECT_EQ(LiLianTrial::AdRemainNum(1), 1 - round);
        EXPECT_EQ(DescSuffix(Items(hall)[0]), ":1") << "the hall rebuilt its list";
        // Takes the won try away again; otherwise the next click would start a battle.
        Record().LiLianIdToRemainNum[1] = 0;
    }
    // Counting from here shows that the click adds exactly one toast.
    const size_t toasts = Toasts.size();
    ASSERT_TRUE(Click(Items(hall)[0]));
    ASSERT_EQ(Toasts.size(), toasts + 1);
    EXPECT_EQ(Toasts.back(), I18NTranslation::FormatText(LiLianPanel::NoTryTextId) + ":0");
    EXPECT_EQ(Main::Fight::FightManager::Instance(), nullptr);

    // Before the first daily refresh a trial without keys has no try and no advert try.
    Record().LiLianIdToRemainNum.clear();
    Record().LiLianIdToAdRemainNUm.clear();
    hall.Refresh();
    Frames(1);
    EXPECT_EQ(DescSuffix(Items(hall)[1]), ":0");
    ASSERT_TRUE(Click(Items(hall)[1]));
    EXPECT_EQ(Toasts.back(), I18NTranslation::FormatText(LiLianPanel::NoTryTextId) + ":0");
}

}  // namespace
