#pragma once
// House device affixes; "Quality{q}" is the value at device quality q.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_HOUSE_EQUIP_SKILL_COLUMNS(F)  \
    F(Int, Id, "id", None)                \
    F(Ints, Parts, "parts", None)         \
    F(String, Desc, "desc", None)         \
    F(Float, Quality1, "quality_1", None) \
    F(Float, Quality2, "quality_2", None) \
    F(Float, Quality3, "quality_3", None) \
    F(Float, Quality4, "quality_4", None) \
    F(Float, Quality5, "quality_5", None) \
    F(Float, Quality6, "quality_6", None) \
    F(Float, Quality7, "quality_7", None)

namespace cfg {

class CfgHouseEquipSkill final : public Record<CfgHouseEquipSkill> {
    CFG_RECORD_BODY(CfgHouseEquipSkill, CFG_HOUSE_EQUIP_SKILL_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbHouseEquipSkill, ::cfg::CfgHouseEquipSkill, Id, "common_tbhouseequipskill")
}  // namespace cfg::common
