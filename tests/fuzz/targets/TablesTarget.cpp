#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "FuzzTargets.h"
#include "Gen/DataCheck.h"
#include "Gen/LoadError.h"
#include "Gen/Tables.h"
#include "engine/io/Json.h"

namespace fuzz {
namespace {

using json = nlohmann::json;

// Builds the table of that file name alone; false when no table has that name.
template <class... T>
bool BuildOne(const std::string& file, const json& doc) {
    return ((file == T::FileName ? ((void)T(doc), true) : false) || ...);
}

// The rows (as debug texts) of table T from `source`, or its refusal.
template <class T, class Source>
std::vector<std::string> Rows(const Source& source) {
    std::vector<std::string> rows;
    try {
        const T table(source);
        for (const auto& row : table.DataList()) rows.push_back(row.ToString());
    } catch (const cfg::LoadError& e) {
        rows = {std::string("refused: ") + e.what()};
    }
    return rows;
}

// Aborts unless the text read straight into rows gives what its document gives (the same rows, or the same
// refusal); false when no table has that name.
template <class... T>
bool ScannedAsDocument(const std::string& file, std::string_view text) {
    auto one = [&](auto tag) {
        using Table = typename decltype(tag)::type;
        if (file != Table::FileName) return false;
        std::vector<std::string> fromDocument;
        try {
            fromDocument = Rows<Table>(cfg::detail::ParseTable(file, text));
        } catch (const cfg::LoadError& e) {
            fromDocument = {std::string("refused: ") + e.what()};
        }
        if (Rows<Table>(cfg::TableText{std::string(text)}) != fromDocument) std::abort();
        return true;
    };
    return (one(std::type_identity<T>{}) || ...);
}

bool ScanTable(const std::string& file, std::string_view text) {
    using namespace cfg::common;
    return ScannedAsDocument<TbWeapon, TbSkill, TbLanguage, TbLevel, TbZombie, TbJingShi, TbEquip, TbEquipLevelUp,
                             TbMaterial, TbLevelUp, TbSkillLevel, TbSkillLevelUnlock, TbBaoXiang, TbStore, TbSign,
                             TbTask, TbLiBao, TbLiLian, TbHouseEquip, TbBuild, TbHouseEquipSkill, TbHouseLevelUp,
                             TbHuoDong, TbBossReward, TbYongBing, TbYongBingLevelUp, TbAchievement, cfg::item::TbItem>(
        file, text);
}

bool BuildTable(const std::string& file, const json& doc) {
    using namespace cfg::common;
    return BuildOne<TbWeapon, TbSkill, TbLanguage, TbLevel, TbZombie, TbJingShi, TbEquip, TbEquipLevelUp, TbMaterial,
                    TbLevelUp, TbSkillLevel, TbSkillLevelUnlock, TbBaoXiang, TbStore, TbSign, TbTask, TbLiBao, TbLiLian,
                    TbHouseEquip, TbBuild, TbHouseEquipSkill, TbHouseLevelUp, TbHuoDong, TbBossReward, TbYongBing,
                    TbYongBingLevelUp, TbAchievement, cfg::item::TbItem>(file, doc);
}

const std::map<std::string, json>& Shipped() {
    static const std::map<std::string, json> docs = [] {
        std::map<std::string, json> all;
        for (const auto& file : cfg::Tables::FileNames()) all.emplace(file, Base::Util::TablesUtil::LoadByteBuf(file));
        return all;
    }();
    return docs;
}

}  // namespace

int Tables(const uint8_t* data, size_t size) {
    Setup();
    if (size == 0) return 0;
    const auto& names = cfg::Tables::FileNames();
    // The low seven bits pick the table; the top bit asks for the whole set as well (slow: kept rare).
    const std::string& file = names[(data[0] & 0x7f) % names.size()];
    const bool wholeSet = (data[0] & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!ScanTable(file, text)) std::abort();
    try {
        const json doc = eng::Json::Parse(text, "GenerateDatas/json/" + file + ".json");
        if (!BuildTable(file, doc)) std::abort();
        if (!wholeSet) return 0;
        // The table reads: now the whole set with it in place of the shipped one, references and checks.
        const auto& shipped = Shipped();
        cfg::Tables tables([&](const std::string& name) { return name == file ? doc : shipped.at(name); });
        (void)cfg::DataCheck::Run(tables);
    } catch (const eng::BrokenFile& e) {
        if (std::string_view(e.what()).size() > MaxLogMessage) std::abort();
    } catch (const cfg::LoadError& e) {
        if (std::string_view(e.what()).size() > MaxLogMessage) std::abort();
    }
    return 0;
}

}  // namespace fuzz
