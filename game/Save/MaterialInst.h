#pragma once
// A stack of one material, also used as one entry of a grant list.
#include <vector>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

namespace cfg {
class CfgMaterial;
}
class Goods;

class MaterialInst {
public:
    static constexpr int ID_JinBi = 1;    // gold (grant only)
    static constexpr int ID_ZuanShi = 2;  // diamonds (grant only)
    static constexpr int ID_Exp = 3;      // experience (grant only)
    static constexpr int ID_RandomJingHe = 4;
    static constexpr int ID_RandomEquipTuZhi = 5;  // placeholder
    static constexpr int ID_DuanZhaoShi = 12;
    static constexpr int ID_RandomSkill = 13;  // placeholder
    static constexpr int ID_HouseLevelUp = 27;
    static constexpr int ID_HouseStageUp = 28;
    static constexpr int ID_HouseEquipLevelUp = 29;
    static constexpr int ID_QiangHuaZhen = 30;
    static constexpr int ID_YongBingSuiPian = 31;  // placeholder
    static constexpr int ID_XiLianJi = 45;
    static constexpr int ID_TILI = 46;
    static constexpr int ID_BaoXiangYaoShi1 = 47;
    static constexpr int ID_BaoXiangYaoShi2 = 48;
    static constexpr int ID_Build = 49;
    static constexpr int ID_RandomQuality4JingHe = 50;  // placeholder
    static constexpr int ID_LaJi = 51;                  // junk, dropped when granted
    static constexpr int WeaponIDStart = 100000;        // WeaponIDStart + n grants weapon n

    MaterialInst() = default;
    MaterialInst(int dataId, int num) : DataId(dataId), Num(num) {}

    // The CfgMaterial row of DataId; throws when there is none.
    const cfg::CfgMaterial& Material() const;

    // Equipment drawings 6..11.
    static std::vector<int> MaterialEquipIds();
    // Skill manuals 14..26 and 44.
    static std::vector<int> MaterialSkillIds();
    // Mercenary shards 32..43.
    static std::vector<int> YongBingSuiPianIds();

    // The grant list with every random placeholder replaced by concrete grants.
    static Goods Format(const std::vector<MaterialInst>& list);

    int DataId = 0;
    int Num = 0;

    friend bool operator==(const MaterialInst&, const MaterialInst&) = default;
};

SAVE_RECORD_JSON(MaterialInst, DataId, Num)
