/*
 * Defines the crystal row and its table TbJingShi, keyed by Id, from a single column list that
 * pairs each field with its JSON key and a named check.
 */
#pragma once
// Crystal kinds; "Quality{q}" is the parameter text at quality q.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_JING_SHI_COLUMNS(F)                              \
    F(Int, Id, "id", None)                                   \
    F(Int, EquipType, "equip_type", Slot)                    \
    F(String, Quality1, "quality_1", Params)                 \
    F(String, Quality2, "quality_2", Params)                 \
    F(String, Quality3, "quality_3", Params)                 \
    F(String, Quality4, "quality_4", Params)                 \
    F(String, Quality5, "quality_5", Params)                 \
    F(String, Quality6, "quality_6", Params)                 \
    F(String, Quality7, "quality_7", Params)                 \
    F(String, Desc, "desc", None)                            \
    F(String, EffectSkillIds, "effect_skill_ids", IntsComma) \
    F(Int, SameId, "same_id", None)

namespace cfg {

class CfgJingShi final : public Record<CfgJingShi> {
    // EffectSkillIds stays a String and IntsComma only names its check, so a user of the ids still
    // has to split the text. The quality texts for q = 1 to 7 use keys with an underscore:
    // Quality4 comes from "quality_4".
    CFG_RECORD_BODY(CfgJingShi, CFG_JING_SHI_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbJingShi, ::cfg::CfgJingShi, Id, "common_tbjingshi")
}  // namespace cfg::common
