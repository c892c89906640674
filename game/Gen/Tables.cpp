/*
 * Builds the configuration root by asking a loader for one table after another, then linking the
 * finished tables. Both public constructors delegate to one private template, whose initialiser
 * list does the loading and whose body calls ResolveRef. The table order is written out by hand in
 * the member declarations, the initialiser list, FileNames, RowCounts and ResolveRef, so a new
 * table has to be added to each of them at the same place. ParseTable and WithDocument serve
 * loading through a parsed document: they turn a file's text into JSON, or into a LoadError that
 * names the file.
 */
#include "Gen/Tables.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace cfg {

// Takes the table name without extension and adds ".json" only for the parser, so
// "common_tbweapon" is parsed under the name "common_tbweapon.json". Only eng::BrokenFile is
// translated; an exception of another type passes through unchanged.
nlohmann::json detail::ParseTable(std::string_view file, std::string_view text) {
    try {
        return eng::Json::Parse(text, std::string(file) + ".json");
    } catch (const eng::BrokenFile& e) {
        // Callers then have a single exception type to handle for a bad table. The message starts
        // with the bare table name, as in "common_tbweapon: malformed JSON: " followed by the
        // parser's reason.
        throw LoadError(std::string(file) + ": malformed JSON: " + e.Reason());
    }
}

// Hands the parsed document to a callback instead of returning it, which keeps its lifetime inside
// this call. When parsing throws, the callback is not run; what the callback throws reaches the
// caller as it is.
void detail::WithDocument(std::string_view file, std::string_view text,
                          const std::function<void(const nlohmann::json&)>& read) {
    // The document is a temporary that lives until read returns. The callback must copy what it
    // needs and keep no reference or pointer into it.
    read(ParseTable(file, text));
}

// The unused int selects the private template. A call with the loader alone would match this same
// constructor again and delegate to itself.
Tables::Tables(const Loader& loader) : Tables(loader, 0) {}

// Here the template's L is TextLoader, so each member is constructed from a TableText rather than
// from a JSON document; order and reference resolving stay the same. The template is private and
// used by these two constructors, which is why its definition can stay in this source file.
Tables::Tables(const TextLoader& loader) : Tables(loader, 0) {}

// Members are initialised in declaration order, which is the load order.
template <class L>
Tables::Tables(const L& loader, int)
    : _tbWeapon(loader(common::TbWeapon::FileName)),
      _tbSkill(loader(common::TbSkill::FileName)),
      _tbLanguage(loader(common::TbLanguage::FileName)),
      _tbLevel(loader(common::TbLevel::FileName)),
      _tbZombie(loader(common::TbZombie::FileName)),
      _tbJingShi(loader(common::TbJingShi::FileName)),
      _tbEquip(loader(common::TbEquip::FileName)),
      _tbEquipLevelUp(loader(common::TbEquipLevelUp::FileName)),
      _tbMaterial(loader(common::TbMaterial::FileName)),
      _tbLevelUp(loader(common::TbLevelUp::FileName)),
      _tbSkillLevel(loader(common::TbSkillLevel::FileName)),
      _tbSkillLevelUnlock(loader(common::TbSkillLevelUnlock::FileName)),
      _tbBaoXiang(loader(common::TbBaoXiang::FileName)),
      _tbStore(loader(common::TbStore::FileName)),
      _tbSign(loader(common::TbSign::FileName)),
      _tbTask(loader(common::TbTask::FileName)),
      _tbLiBao(loader(common::TbLiBao::FileName)),
      _tbLiLian(loader(common::TbLiLian::FileName)),
      _tbHouseEquip(loader(common::TbHouseEquip::FileName)),
      _tbBuild(loader(common::TbBuild::FileName)),
      _tbHouseEquipSkill(loader(common::TbHouseEquipSkill::FileName)),
      _tbHouseLevelUp(loader(common::TbHouseLevelUp::FileName)),
      _tbHuoDong(loader(common::TbHuoDong::FileName)),
      _tbBossReward(loader(common::TbBossReward::FileName)),
      _tbYongBing(loader(common::TbYongBing::FileName)),
      _tbYongBingLevelUp(loader(common::TbYongBingLevelUp::FileName)),
      _tbAchievement(loader(common::TbAchievement::FileName)),
      _tbItem(loader(item::TbItem::FileName)) {
    // Runs in the body because by then the last member is built, so a table may refer to one that
    // loads after it. If the loader or this step throws, no Tables object comes into being and the
    // members built so far are destroyed.
    ResolveRef();
}

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid between calls. It needs no Tables object, which lets a caller learn the names before
// loading anything.
const std::vector<std::string>& Tables::FileNames() {
    // Nothing derives this order from the members, so it must be kept equal to their declaration
    // order by hand. A swapped pair would compile and only misreport the load order.
    static const std::vector<std::string> names = {common::TbWeapon::FileName,
                                                   common::TbSkill::FileName,
                                                   common::TbLanguage::FileName,
                                                   common::TbLevel::FileName,
                                                   common::TbZombie::FileName,
                                                   common::TbJingShi::FileName,
                                                   common::TbEquip::FileName,
                                                   common::TbEquipLevelUp::FileName,
                                                   common::TbMaterial::FileName,
                                                   common::TbLevelUp::FileName,
                                                   common::TbSkillLevel::FileName,
                                                   common::TbSkillLevelUnlock::FileName,
                                                   common::TbBaoXiang::FileName,
                                                   common::TbStore::FileName,
                                                   common::TbSign::FileName,
                                                   common::TbTask::FileName,
                                                   common::TbLiBao::FileName,
                                                   common::TbLiLian::FileName,
                                                   common::TbHouseEquip::FileName,
                                                   common::TbBuild::FileName,
                                                   common::TbHouseEquipSkill::FileName,
                                                   common::TbHouseLevelUp::FileName,
                                                   common::TbHuoDong::FileName,
                                                   common::TbBossReward::FileName,
                                                   common::TbYongBing::FileName,
                                                   common::TbYongBingLevelUp::FileName,
                                                   common::TbAchievement::FileName,
                                                   item::TbItem::FileName};
    return names;
}

// Builds a new vector on each call from the sizes of the row lists. Entry i belongs to the same
// table as FileNames()[i], and a table without rows still has its entry, with a count of 0.
std::vector<std::pair<std::string, std::size_t>> Tables::RowCounts() const {
    return {
        {common::TbWeapon::FileName, _tbWeapon.DataList().size()},
        {common::TbSkill::FileName, _tbSkill.DataList().size()},
        {common::TbLanguage::FileName, _tbLanguage.DataList().size()},
        {common::TbLevel::FileName, _tbLevel.DataList().size()},
        {common::TbZombie::FileName, _tbZombie.DataList().size()},
        {common::TbJingShi::FileName, _tbJingShi.DataList().size()},
        {common::TbEquip::FileName, _tbEquip.DataList().size()},
        {common::TbEquipLevelUp::FileName, _tbEquipLevelUp.DataList().size()},
        {common::TbMaterial::FileName, _tbMaterial.DataList().size()},
        {common::TbLevelUp::FileName, _tbLevelUp.DataList().size()},
        {common::TbSkillLevel::FileName, _tbSkillLevel.DataList().size()},
        {common::TbSkillLevelUnlock::FileName, _tbSkillLevelUnlock.DataList().size()},
        {common::TbBaoXiang::FileName, _tbBaoXiang.DataList().size()},
        {common::TbStore::FileName, _tbStore.DataList().size()},
        {common::TbSign::FileName, _tbSign.DataList().size()},
        {common::TbTask::FileName, _tbTask.DataList().size()},
        {common::TbLiBao::FileName, _tbLiBao.DataList().size()},
        {common::TbLiLian::FileName, _tbLiLian.DataList().size()},
        {common::TbHouseEquip::FileName, _tbHouseEquip.DataList().size()},
        {common::TbBuild::FileName, _tbBuild.DataList().size()},
        {common::TbHouseEquipSkill::FileName, _tbHouseEquipSkill.DataList().size()},
        {common::TbHouseLevelUp::FileName, _tbHouseLevelUp.DataList().size()},
        {common::TbHuoDong::FileName, _tbHuoDong.DataList().size()},
        {common::TbBossReward::FileName, _tbBossReward.DataList().size()},
        {common::TbYongBing::FileName, _tbYongBing.DataList().size()},
        {common::TbYongBingLevelUp::FileName, _tbYongBingLevelUp.DataList().size()},
        {common::TbAchievement::FileName, _tbAchievement.DataList().size()},
        {item::TbItem::FileName, _tbItem.DataList().size()},
    };
}

// Gives every table the whole root, so that it can reach the others through the public accessors.
// This is called while the constructor is still running, so a table's ResolveRef may rely on the
// other tables' rows but not on their references being resolved.
void Tables::ResolveRef() {
    // For example, while the weapon table resolves, the skill table already holds its rows but has
    // not yet had its own ResolveRef call.
    _tbWeapon.ResolveRef(*this);
    _tbSkill.ResolveRef(*this);
    _tbLanguage.ResolveRef(*this);
    _tbLevel.ResolveRef(*this);
    _tbZombie.ResolveRef(*this);
    _tbJingShi.ResolveRef(*this);
    _tbEquip.ResolveRef(*this);
    _tbEquipLevelUp.ResolveRef(*this);
    _tbMaterial.ResolveRef(*this);
    _tbLevelUp.ResolveRef(*this);
    _tbSkillLevel.ResolveRef(*this);
    _tbSkillLevelUnlock.ResolveRef(*this);
    _tbBaoXiang.ResolveRef(*this);
    _tbStore.ResolveRef(*this);
    _tbSign.ResolveRef(*this);
    _tbTask.ResolveRef(*this);
    _tbLiBao.ResolveRef(*this);
    _tbLiLian.ResolveRef(*this);
    _tbHouseEquip.ResolveRef(*this);
    _tbBuild.ResolveRef(*this);
    _tbHouseEquipSkill.ResolveRef(*this);
    _tbHouseLevelUp.ResolveRef(*this);
    _tbHuoDong.ResolveRef(*this);
    _tbBossReward.ResolveRef(*this);
    _tbYongBing.ResolveRef(*this);
    _tbYongBingLevelUp.ResolveRef(*this);
    _tbAchievement.ResolveRef(*this);
    _tbItem.ResolveRef(*this);
}

}  // namespace cfg
