/*
 * Turns the rows of "common_tbhouseequip" into typed records, with one column list as the source
 * for the record body. A row is really three records side by side: a device, a device level and a
 * device quality. They share a row only because of their position in the file, so fields from
 * different groups should not be combined as if they described the same device.
 */
#pragma once
// House devices; the same rows also carry the device level columns (by "level") and quality columns (by id).
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_HOUSE_EQUIP_COLUMNS(F)                                      \
    F(Int, Id, "id", None)                                              \
    F(String, Name, "name", None)                                       \
    F(Int, Type, "type", None)                                          \
    F(String, Desc, "desc", None)                                       \
    F(Int, DamageType, "damage_type", None)                             \
    F(Float, Cooldown, "cooldown", None)                                \
    F(Float, ShootSpeed, "shoot_speed", None)                           \
    F(Float, Speed, "speed", None)                                      \
    F(Int, UnlockLevel, "unlock_level", None)                           \
    F(String, Quality1, "quality1", Params)                             \
    F(String, Quality2, "quality2", Params)                             \
    F(String, Quality3, "quality3", Params)                             \
    F(String, Quality4, "quality4", Params)                             \
    F(String, Quality5, "quality5", Params)                             \
    F(String, Quality6, "quality6", Params)                             \
    F(String, Quality7, "quality7", Params)                             \
    F(Int, Level, "level", None)                                        \
    F(Int, Attack, "attack", None)                                      \
    F(Int, Health, "health", None)                                      \
    F(Int, LevelupCostJinbi, "levelup_cost_jinbi", None)                \
    F(Int, LevelupCostZujian, "levelup_cost_zujian", None)              \
    F(Float, Range, "range", None)                                      \
    F(Int, QualityMaxLevel, "quality_max_level", None)                  \
    F(Int, QualityStageupAddAttack, "quality_stageup_add_attack", None) \
    F(Int, QualityStageupAddHealth, "quality_stageup_add_health", None) \
    F(Float, QualityInheritAttackPct, "quality_inherit_attack_pct", None)

namespace cfg {

class CfgHouseEquip final : public Record<CfgHouseEquip> {
    // The Quality1 to Quality7 columns are text under the Params check, with keys such as
    // "quality1". CfgHouseEquipSkill has fields of the same names, but those are floats and their
    // keys have an underscore, as in "quality_1", so code for one does not carry over to the
    // other.
    CFG_RECORD_BODY(CfgHouseEquip, CFG_HOUSE_EQUIP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
// The key serves device ids and quality ids. Finding the values for a level means matching the
// Level column instead, since Level is not the key here.
CFG_KEYED_TABLE(TbHouseEquip, ::cfg::CfgHouseEquip, Id, "common_tbhouseequip")
}  // namespace cfg::common
