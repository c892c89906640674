/*
 * Defines the mercenary row and its table TbYongBing, keyed by Id, from one column list in which
 * the numbered skills do not all have the same columns.
 */
#pragma once
// Mercenaries; "Skill{n}Name" (n = 1, 2) and "Skill{n}Desc" (n = 1..6) are read by name.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_YONG_BING_COLUMNS(F)                               \
    F(Int, Id, "id", None)                                     \
    F(String, Name, "name", None)                              \
    F(Int, PropertyType, "property_type", None)                \
    F(String, StartQuality, "start_quality", QualityStar)      \
    F(Int, CostSuipian, "cost_suipian", None)                  \
    F(String, Skill1Name, "skill1_name", None)                 \
    F(String, Skill1Desc, "skill1_desc", None)                 \
    F(Float, Skill1Cooldown, "skill1_cooldown", None)          \
    F(Float, Skill1DamageFactor, "skill1_damage_factor", None) \
    F(String, Skill2Name, "skill2_name", None)                 \
    F(String, Skill2Desc, "skill2_desc", None)                 \
    F(Float, Skill2Param0, "skill2_param0", None)              \
    F(Float, Skill2Param1, "skill2_param1", None)              \
    F(Float, Skill2Param2, "skill2_param2", None)              \
    F(String, Skill3Desc, "skill3_desc", None)                 \
    F(String, Skill4Desc, "skill4_desc", None)                 \
    F(String, Skill5Desc, "skill5_desc", None)                 \
    F(String, Skill6Desc, "skill6_desc", None)

namespace cfg {

class CfgYongBing final : public Record<CfgYongBing> {
    // Only skills 1 and 2 have a name and numeric values; skills 3 to 6 have just a description,
    // so "Skill3Desc" exists but "Skill3Name" does not. The parameters of skill 2 count from 0, to
    // Skill2Param2, while the skills count from 1. StartQuality is text under the QualityStar
    // check, not a number.
    CFG_RECORD_BODY(CfgYongBing, CFG_YONG_BING_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbYongBing, ::cfg::CfgYongBing, Id, "common_tbyongbing")
}  // namespace cfg::common
