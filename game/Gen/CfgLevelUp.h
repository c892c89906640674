#pragma once
// Player levels and the three level-fund lines; row L + 1 holds the experience for L to L + 1.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_LEVEL_UP_COLUMNS(F)                     \
    F(Int, Id, "id", None)                          \
    F(Int, Level, "level", None)                    \
    F(Int, LevelUpExp, "level_up_exp", None)        \
    F(Int, Jinbi, "jinbi", None)                    \
    F(String, JijinFree, "jijin_free", IntPairText) \
    F(String, Jijin2, "jijin_2", IntPairText)       \
    F(String, Jijin3, "jijin_3", IntPairText)

namespace cfg {

class CfgLevelUp final : public Record<CfgLevelUp> {
    CFG_RECORD_BODY(CfgLevelUp, CFG_LEVEL_UP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbLevelUp, ::cfg::CfgLevelUp, Id, "common_tblevelup")
}  // namespace cfg::common
