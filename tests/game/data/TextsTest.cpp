// The shipped texts: every description shows the parameters its row gives, in every language, and the
// traditional Chinese column is Chinese of its own.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Gen/NumberText.h"
#include "support/BrokenCopy.h"

namespace {

using brokencopy::Shipped;

const cfg::Tables& ShippedTables() {
    static const cfg::Tables tables([](const std::string& name) { return Shipped(name); });
    return tables;
}

// The indices of the "{n}" placeholders of a text.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        std::size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        auto index = cfg::NumberText::ParseInt(std::string_view(text).substr(at + 1, end - at - 1));
        if (index) found.insert(*index);
    }
    return found;
}

std::set<int> Range(int count, std::set<int> unused = {}) {
    std::set<int> all;
    for (int i = 0; i < count; ++i) {
        if (!unused.contains(i)) all.insert(i);
    }
    return all;
}

// Every language of text id `id` shows exactly the placeholders `want`.
void ExpectShows(const std::string& id, const std::set<int>& want, const std::string& what) {
    const cfg::CfgLanguage* row = ShippedTables().TbLanguage().GetOrDefault(id);
    ASSERT_NE(row, nullptr) << what;
    for (const auto& f : cfg::CfgLanguage::Fields()) {
        if (std::string_view(f.Key) == "id") continue;
        const std::string& text = *row->StringField(f.Name);
        EXPECT_EQ(Placeholders(text), want) << what << ", " << f.Key << ": " << text;
    }
}

std::size_t ParamCount(const std::string& text) {
    return cfg::NumberText::Split(text, cfg::NumberText::ParamSeparator(text)).size();
}

}  // namespace

// Crystals: one parameter per part of the quality text; a few kinds read no parameter at all.
TEST(ShippedTexts, CrystalDescriptionsShowTheirParameters) {
    const std::set<int> readsNoParameter = {5,  24, 47,  28, 51, 29, 52,  30, 53, 32, 69,  92, 115,
                                            71, 93, 116, 72, 75, 98, 120, 74, 94, 95, 211, 223};
    std::set<std::string> texts;
    for (const auto& row : ShippedTables().TbJingShi().DataList()) {
        std::set<std::size_t> counts;
        for (int q = 1; q <= 7; ++q) {
            const std::string& text = *row.StringField("Quality" + std::to_string(q));
            if (!text.empty()) counts.insert(ParamCount(text));
        }
        ASSERT_EQ(counts.size(), 1u) << "crystal " << row.Id << " changes its parameter count with quality";
        const int count = static_cast<int>(*counts.begin());
        ExpectShows(row.Desc, readsNoParameter.contains(row.Id) ? std::set<int>{} : Range(count),
                    "crystal " + std::to_string(row.Id));
        texts.insert(ShippedTables().TbLanguage().Get(row.Desc).En);
    }
    EXPECT_GT(texts.size(), 120u);  // kinds have their own texts, not one shared line
}

TEST(ShippedTexts, DeviceDescriptionsShowTheirQualityParameters) {
    int devices = 0;
    for (const auto& row : ShippedTables().TbHouseEquip().DataList()) {
        if (row.Name.empty()) continue;
        ++devices;
        // the mines and freeze traps take their row count from the quality, not from parameter 0
        const std::set<int> unused = row.Id == 1 || row.Id == 2 ? std::set<int>{0} : std::set<int>{};
        for (int q = 1; q <= 7; ++q) {
            const std::string& text = *row.StringField("Quality" + std::to_string(q));
            ExpectShows(row.Desc, Range(static_cast<int>(ParamCount(text)), unused),
                        "device " + std::to_string(row.Id) + " quality " + std::to_string(q));
        }
    }
    EXPECT_EQ(devices, 20);
}

TEST(ShippedTexts, AffixAndMercenaryTextsShowTheirParameters) {
    for (const auto& row : ShippedTables().TbHouseEquipSkill().DataList()) {
        ExpectShows(row.Desc, row.Id == 3 ? std::set<int>{} : std::set<int>{0}, "affix " + std::to_string(row.Id));
    }
    // skill 1 gets its cooldown and damage factor, skill 2 its three parameters, the others none
    for (const auto& row : ShippedTables().TbYongBing().DataList()) {
        const std::string who = "mercenary " + std::to_string(row.Id);
        ExpectShows(row.Skill1Desc, {0, 1}, who + " skill 1");
        const std::set<int> shown = Placeholders(ShippedTables().TbLanguage().Get(row.Skill2Desc).Zh);
        EXPECT_FALSE(shown.empty()) << who;
        ExpectShows(row.Skill2Desc, shown, who + " skill 2");
        for (int i : shown) EXPECT_LT(i, 3) << who;
        for (const std::string* id : {&row.Skill3Desc, &row.Skill4Desc, &row.Skill5Desc, &row.Skill6Desc})
            ExpectShows(*id, {}, who);
        for (const std::string* id : {&row.Name, &row.Skill1Name, &row.Skill2Name}) ExpectShows(*id, {}, who);
    }
}

TEST(ShippedTexts, TraditionalChineseIsItsOwnColumn) {
    const auto& texts = ShippedTables().TbLanguage();
    EXPECT_EQ(texts.Get("1029").ZhTw, "殭屍檔案館");
    EXPECT_EQ(texts.Get("1024").ZhTw, "傭兵營地");
    int differs = 0;
    for (const auto& row : texts.DataList()) {
        EXPECT_NE(row.ZhTw, row.En) << row.Id;
        if (row.ZhTw != row.Zh) ++differs;
    }
    EXPECT_GT(differs, static_cast<int>(texts.DataList().size()) / 2);
}
