#pragma once
// The configuration root: the 28 tables, built once from a loader in a fixed order and never changed.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Gen/CfgAchievement.h"
#include "Gen/CfgBaoXiang.h"
#include "Gen/CfgBossReward.h"
#include "Gen/CfgBuild.h"
#include "Gen/CfgEquip.h"
#include "Gen/CfgEquipLevelUp.h"
#include "Gen/CfgHouseEquip.h"
#include "Gen/CfgHouseEquipSkill.h"
#include "Gen/CfgHouseLevelUp.h"
#include "Gen/CfgHuoDong.h"
#include "Gen/CfgJingShi.h"
#include "Gen/CfgLanguage.h"
#include "Gen/CfgLevel.h"
#include "Gen/CfgLevelUp.h"
#include "Gen/CfgLiBao.h"
#include "Gen/CfgLiLian.h"
#include "Gen/CfgMaterial.h"
#include "Gen/CfgSign.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgSkillLevel.h"
#include "Gen/CfgSkillLevelUnlock.h"
#include "Gen/CfgStore.h"
#include "Gen/CfgTask.h"
#include "Gen/CfgWeapon.h"
#include "Gen/CfgYongBing.h"
#include "Gen/CfgYongBingLevelUp.h"
#include "Gen/CfgZombie.h"
#include "Gen/Item.h"

namespace cfg {

class Tables {
public:
    // Gives the parsed document of a table file name ("common_tbweapon"); throws LoadError when it cannot.
    using Loader = std::function<nlohmann::json(const std::string& file)>;

    // Gives the text of a table file; throws LoadError when it cannot.
    using TextLoader = std::function<TableText(const std::string& file)>;

    // Builds the 28 tables in load order, each document dropped before the next is requested, then resolves
    // references. Throws LoadError at the first fault.
    explicit Tables(const Loader& loader);
    // The same from the files' texts, read straight into rows; a text that is not a plain table is parsed into
    // its document, so it is refused with the same message.
    explicit Tables(const TextLoader& loader);
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // The table file names in load order.
    static const std::vector<std::string>& FileNames();
    // (file name, row count) of every table, in load order.
    std::vector<std::pair<std::string, std::size_t>> RowCounts() const;

    const common::TbWeapon& TbWeapon() const { return _tbWeapon; }
    const common::TbSkill& TbSkill() const { return _tbSkill; }
    const common::TbLanguage& TbLanguage() const { return _tbLanguage; }
    const common::TbLevel& TbLevel() const { return _tbLevel; }
    const common::TbZombie& TbZombie() const { return _tbZombie; }
    const common::TbJingShi& TbJingShi() const { return _tbJingShi; }
    const common::TbEquip& TbEquip() const { return _tbEquip; }
    const common::TbEquipLevelUp& TbEquipLevelUp() const { return _tbEquipLevelUp; }
    const common::TbMaterial& TbMaterial() const { return _tbMaterial; }
    const common::TbLevelUp& TbLevelUp() const { return _tbLevelUp; }
    const common::TbSkillLevel& TbSkillLevel() const { return _tbSkillLevel; }
    const common::TbSkillLevelUnlock& TbSkillLevelUnlock() const { return _tbSkillLevelUnlock; }
    const common::TbBaoXiang& TbBaoXiang() const { return _tbBaoXiang; }
    const common::TbStore& TbStore() const { return _tbStore; }
    const common::TbSign& TbSign() const { return _tbSign; }
    const common::TbTask& TbTask() const { return _tbTask; }
    const common::TbLiBao& TbLiBao() const { return _tbLiBao; }
    const common::TbLiLian& TbLiLian() const { return _tbLiLian; }
    const common::TbHouseEquip& TbHouseEquip() const { return _tbHouseEquip; }
    const common::TbBuild& TbBuild() const { return _tbBuild; }
    const common::TbHouseEquipSkill& TbHouseEquipSkill() const { return _tbHouseEquipSkill; }
    const common::TbHouseLevelUp& TbHouseLevelUp() const { return _tbHouseLevelUp; }
    const common::TbHuoDong& TbHuoDong() const { return _tbHuoDong; }
    const common::TbBossReward& TbBossReward() const { return _tbBossReward; }
    const common::TbYongBing& TbYongBing() const { return _tbYongBing; }
    const common::TbYongBingLevelUp& TbYongBingLevelUp() const { return _tbYongBingLevelUp; }
    const common::TbAchievement& TbAchievement() const { return _tbAchievement; }
    const item::TbItem& TbItem() const { return _tbItem; }

private:
    template <class L>
    Tables(const L& loader, int);
    void ResolveRef();

    common::TbWeapon _tbWeapon;
    common::TbSkill _tbSkill;
    common::TbLanguage _tbLanguage;
    common::TbLevel _tbLevel;
    common::TbZombie _tbZombie;
    common::TbJingShi _tbJingShi;
    common::TbEquip _tbEquip;
    common::TbEquipLevelUp _tbEquipLevelUp;
    common::TbMaterial _tbMaterial;
    common::TbLevelUp _tbLevelUp;
    common::TbSkillLevel _tbSkillLevel;
    common::TbSkillLevelUnlock _tbSkillLevelUnlock;
    common::TbBaoXiang _tbBaoXiang;
    common::TbStore _tbStore;
    common::TbSign _tbSign;
    common::TbTask _tbTask;
    common::TbLiBao _tbLiBao;
    common::TbLiLian _tbLiLian;
    common::TbHouseEquip _tbHouseEquip;
    common::TbBuild _tbBuild;
    common::TbHouseEquipSkill _tbHouseEquipSkill;
    common::TbHouseLevelUp _tbHouseLevelUp;
    common::TbHuoDong _tbHuoDong;
    common::TbBossReward _tbBossReward;
    common::TbYongBing _tbYongBing;
    common::TbYongBingLevelUp _tbYongBingLevelUp;
    common::TbAchievement _tbAchievement;
    item::TbItem _tbItem;
};

}  // namespace cfg
