// The skill centre and the skill detail: the list's dots and bars, the attribute lines against the hero's
// attack, the milestones, the level-up and a locked skill.
#include <map>
#include <string>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "BuildingScreensFixture.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgSkillLevel.h"
#include "Gen/Tables.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/SkillDetModal.h"
#include "Main/UI/SkillPanel.h"
#include "Save/SkillInst.h"
#include "engine/ui/Image.h"

namespace buildingscreens {
namespace {

using GM::SkillDetModal;
using GM::SkillPanel;

constexpr int Gun = 1000;    // manual 14, levels 1 to 40
constexpr int Storm = 3000;  // unlocked at level 2

class SkillCentreTest : public BuildingScreensTest {
protected:
    static const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }
    // Hands back the record the save itself holds, so a level set through the pointer is what the
    // screens read. Without a level argument an existing record goes back to level 1.
    static SkillInstPtr Own(int id, int level = 1) {
        SkillInstPtr s = Record().Skill(id);
        if (!s) Record().SkillInsts.push_back(s = std::make_shared<SkillInst>(id));
        s->Level = level;
        return s;
    }
    // The screens treat a skill as locked when it has no record, so erasing the record is how a
    // test locks it again.
    static void Forget(int id) {
        std::erase_if(Record().SkillInsts, [id](const SkillInstPtr& s) { return s->DataId == id; });
    }
    SkillDetModal* Detail(int id) {
        SkillDetModal* modal = SkillDetModal::Show(Row(id));
        Frames(1);
        return modal;
    }
    // The attribute lines as shown: name id -> {value, add}.
    static std::map<std::string, std::pair<std::string, std::string>> AttrsShown(SkillDetModal& modal) {
        std::map<std::string, std::pair<std::string, std::string>> out;
        // Keyed by the text id of the name label. Two lines with the same id would collapse into
        // one entry, which the size comparison in the locked-skill test would reveal.
        for (eng::GameObject* line : Live(modal.Child("Content/Attr")))
            out[IdOf(Under(line, "Name"))] = {TextOf(Under(line, "Value")), TextOf(Under(line, "Add"))};
        return out;
    }
    static std::map<std::string, SkillDetModal::Line> ByName(const std::vector<SkillDetModal::Line>& lines) {
        std::map<std::string, SkillDetModal::Line> out;
        // `emplace` keeps the first line when an id occurs twice, so a duplicate shows up as a map
        // that is too small.
        for (const auto& l : lines) out.emplace(l.nameId, l);
        return out;
    }
};

TEST_F(SkillCentreTest, TheListShowsLevelsBarsAndDotsByManualsAndLocksByUnlockLevel) {
    Own(Gun, 1);
    Forget(Storm);
    Record().JinBi = 0;
    SetStock(14, 3);  // the level-1 row's manuals, gold short
    auto* panel = OpenSecond<SkillPanel>(SkillPanel::TemplatePath);
    ASSERT_NE(panel, nullptr);
    std::vector<eng::GameObject*> items = Live(panel->Child(SkillPanel::ListPath));
    int mains = 0;
    // Only rows that are their own main skill get an item in the list; sub-skill rows point to
    // another MainId and are not counted.
    for (const auto& s : Base::Util::TablesUtil::Tables().TbSkill().DataList()) mains += s.Id == s.MainId ? 1 : 0;
    ASSERT_EQ(static_cast<int>(items.size()), mains);
    eng::GameObject* gun = items[0];
    EXPECT_TRUE(Shown(Under(gun, "Tip"))) << "manuals alone count";
    EXPECT_EQ(TextOf(Under(gun, "Level")), GM::GameUtils::LvText(true) + "1");
    EXPECT_FLOAT_EQ(Under(gun, "Exp")->GetComponent<eng::Image>()->FillAmount(), 1.0f);
    // Items are picked by position: the gun is expected first and the storm third, so a change in
    // the list's order breaks these lookups.
    eng::GameObject* storm = items[2];
    EXPECT_TRUE(Shown(Under(storm, "Lock")));
    EXPECT_FALSE(Shown(Under(storm, "Level")));
    EXPECT_EQ(TextOf(Under(storm, "Lock/Desc")), GM::HouseParts::WithValue("1136", 2));
    // The bar at the top level (cost 0) is full, not a division by 0.
    EXPECT_FLOAT_EQ(SkillPanel::ExpFill(0, 0), 1.0f);
    // Owned over cost: 1 manual of 4 needed fills a quarter of the bar.
    EXPECT_FLOAT_EQ(SkillPanel::ExpFill(1, 4), 0.25f);
    // A level-up elsewhere redraws the open list.
    Own(Gun)->LevelUp();
    Frames(1);
    // The items are fetched again rather than read through `gun`, since a redraw may replace the
    // objects. `Own(Gun)` had put the level back to 1, so one level-up must show 2.
    EXPECT_EQ(TextOf(Under(Live(panel->Child(SkillPanel::ListPath))[0], "Level")), GM::GameUtils::LvText(true) + "2");
}

TEST_F(SkillCentreTest, DamageExplosionAndSplashFollowTheAttackWhileCooldownAndRangeDoNot) {
    SkillInstPtr gun = Own(Gun, 5);
    // Both rows are copies, so the edits below do not reach the shared tables.
    cfg::CfgSkillLevel c = *SkillInst::FindLevel(Gun, 5);
    cfg::CfgSkillLevel n = *SkillInst::FindLevel(Gun, 6);
    c.Jianshe = "0.1";
    n.Jianshe = "0.2";
    auto low = ByName(SkillDetModal::Lines(*gun, c, &n, 100));
    auto high = ByName(SkillDetModal::Lines(*gun, c, &n, 1000));
    // The same level is laid out for attack 100 and 1000; a line that depends on the attack must
    // differ between the two.
    for (const char* id : {"922", "923", "928"}) EXPECT_NE(low.at(id).value, high.at(id).value) << id;
    for (const char* id : {"924", "925", "929"}) {
        EXPECT_EQ(low.at(id).value, high.at(id).value) << id;
        EXPECT_EQ(low.at(id).add, high.at(id).add) << id;
    }
    const double a = 1000;
    EXPECT_EQ(high.at("922").value,
              GM::GameHelper::FormatNum(int64_t{Base::Util::RoundHalfEven(gun->DamageFactor() * a)}, 2));
    // The next row's Damage is added to the factor reached so far, so the increase is that row's
    // share alone: a Damage of 0.1 at attack 1000 gives +100.
    EXPECT_EQ(high.at("922").add, "+" + GM::GameHelper::FormatNum(int64_t{Base::Util::RoundHalfEven(n.Damage * a)}, 2));
    // Rounded once, after the whole product. The current splash share comes from the instance, so
    // the "0.1" written into `c` does not enter this value.
    const int64_t splash = Base::Util::RoundHalfEven(gun->DamageFactor() * a * gun->JianSheDamageFactor());
    EXPECT_EQ(high.at("928").value, GM::GameHelper::FormatNum(splash, 2));
    // Both factors grow at the next level, so the increase is the difference of two rounded
    // totals. With factor 1, share 0.1 and a next Damage of 0.1 at attack 1000, splash goes from
    // 100 to 1100 * 0.3 = 330, shown as +230.
    const int64_t next =
        Base::Util::RoundHalfEven((gun->DamageFactor() + n.Damage) * a * (gun->JianSheDamageFactor() + 0.2));
    EXPECT_EQ(high.at("928").add, "+" + GM::GameHelper::FormatNum(next - splash, 2));
}

TEST_F(SkillCentreTest, EmptyFieldsShowZeroATextThatIsNoNumberGivesNoLineAndTheTopLevelNoIncrease) {
    SkillInstPtr gun = Own(Gun, 1);
    cfg::CfgSkillLevel c = *SkillInst::FindLevel(Gun, 1);
    // Copied before `c` is edited, so the next level keeps a readable Interval and only the
    // current level's text is bad.
    cfg::CfgSkillLevel n = c;
    c.Bounce = "";
    n.Bounce = "2";
    c.Interval = "fast";  // the loader refuses such a row; the screen still leaves it out
    auto lines = ByName(SkillDetModal::Lines(*gun, c, &n, 100));
    EXPECT_EQ(lines.at("926").value, "0");
    EXPECT_EQ(lines.at("926").add, "+2");
    EXPECT_EQ(lines.count("927"), 0u);
    // Exactly one line is missing: a bad text drops its own line and leaves the others alone.
    EXPECT_EQ(lines.size(), SkillDetModal::Attrs().size() - 1);
    for (const auto& [id, line] : ByName(SkillDetModal::Lines(*gun, c, nullptr, 100))) EXPECT_EQ(line.add, "") << id;

    // The modal at the top level: covered button, caption "1023", no increases, the level-up does nothing.
    Own(Gun, gun->MaxLevel());
    // Gold and manuals are plentiful, so nothing but the top level can stop the level-up.
    Record().JinBi = 100000;
    SetStock(14, 1000);
    SkillDetModal* modal = Detail(Gun);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Shown(modal->Child("Content/OkBtn/Disable")));
    EXPECT_EQ(IdOf(modal->Child("Content/OkBtn/Text")), "1023");
    for (const auto& [id, line] : AttrsShown(*modal)) EXPECT_EQ(line.second, "") << id;
    // Called directly, past the covered button, so the method itself has to refuse and leave level
    // and gold untouched.
    modal->LevelUp();
    EXPECT_EQ(Record().Skill(Gun)->Level, gun->MaxLevel());
    EXPECT_EQ(Record().JinBi, 100000);
}

TEST_F(SkillCentreTest, ALevelUpTakesBothCostsShortManualsAreSilentAndShortGoldOpensTheStore) {
    SkillInstPtr gun = Own(Gun, 1);
    const cfg::CfgSkillLevel& row = *SkillInst::FindLevel(Gun, 1);
    Record().JinBi = row.CostJinbi;
    // Gold is exact and manuals are one short, so only the manuals can fail here; the next attempt
    // swaps the two.
    SetStock(14, row.CostShouce - 1);
    SkillDetModal* modal = Detail(Gun);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    Frames(1);
    EXPECT_EQ(gun->Level, 1);
    EXPECT_EQ(Top<GM::BuyJinBiModal>(), nullptr);
    SetStock(14, row.CostShouce);
    Record().JinBi = row.CostJinbi - 1;
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    Frames(1);
    EXPECT_NE(Top<GM::BuyJinBiModal>(), nullptr);
    // A level-up that fails on gold must not have taken the manuals already.
    EXPECT_EQ(Record().MaterialNum(14), row.CostShouce);
    // The store has to go before the button below it is clicked again.
    CloseTop();
    // Both stocks now equal the costs exactly, which must suffice and leaves 0 of each.
    Record().JinBi = row.CostJinbi;
    int raised = 0;
    GameRuntimeData::OnSkillLevelUp.Add([&](SkillInst&) { ++raised; });
    ASSERT_TRUE(Click(modal->Child("Content/OkBtn")));
    Frames(1);
    EXPECT_EQ(gun->Level, 2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Record().JinBi, 0);
    EXPECT_EQ(Record().MaterialNum(14), 0);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Name")).find("2") != std::string::npos, true);
    EXPECT_EQ(Saved().Skill(Gun)->Level, 2);
}

TEST_F(SkillCentreTest, ALockedSkillShowsLevelOneNumbersWithoutLevelOrControls) {
    Forget(Storm);
    SkillDetModal* modal = Detail(Storm);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(SuffixOf(modal->Child("Content/Name")), "");
    for (const char* path : {"Content/OkBtn", "Content/TuZhi", "Content/JinBi"})
        EXPECT_FALSE(Shown(modal->Child(path)));
    // This instance is never added to the record, so building the expected numbers does not unlock
    // the skill.
    const SkillInst levelOne(Storm);
    const cfg::CfgSkillLevel& c = *SkillInst::FindLevel(Storm, 1);
    auto expected =
        SkillDetModal::Lines(levelOne, c, SkillInst::FindLevel(Storm, 2), static_cast<float>(Record().TotalAttack()));
    auto shown = AttrsShown(*modal);
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& l : expected) EXPECT_EQ(shown.at(l.nameId).first, l.value) << l.nameId;
    // Opening the detail needs level-1 numbers, but a record left behind would make the skill
    // count as owned.
    EXPECT_EQ(Record().Skill(Storm), nullptr) << "the level-1 record is not kept";
    // Milestones: all locked below their level.
    for (eng::GameObject* line : Live(modal->Child(SkillDetModal::EffectListPath)))
        EXPECT_TRUE(Shown(Under(line, "Lock")));
    // Without a record there is nothing to raise, and the call must not create one.
    modal->LevelUp();
    EXPECT_EQ(Record().Skill(Storm), nullptr);
}

}  // namespace
}  // namespace buildingscreens
