#pragma once
// Equipment pieces besides the weapon.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_EQUIP_COLUMNS(F)      \
    F(Int, Id, "id", None)        \
    F(String, Name, "name", None) \
    F(Int, Attack, "attack", None)

namespace cfg {

class CfgEquip final : public Record<CfgEquip> {
    CFG_RECORD_BODY(CfgEquip, CFG_EQUIP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbEquip, ::cfg::CfgEquip, Id, "common_tbequip")
}  // namespace cfg::common
