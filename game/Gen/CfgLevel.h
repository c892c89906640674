/*
 * Describes a level as one wide row and exposes the rows as TbLevel, keyed by Id. The column list
 * feeds the record body, which gives each column its type, JSON key and check. CheckRow then
 * covers rules that span columns, because a check in the list belongs to a single column. The
 * zombie groups are flattened into numbered column pairs, so code that walks them builds the field
 * name from the group number instead of indexing an array.
 */
#pragma once
// Levels and their 20 zombie groups; "Level{n}MonsterId" / "Level{n}MonsterNum" are read by name.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_LEVEL_COLUMNS(F)                                            \
    F(Int, Id, "Id", None)                                              \
    F(String, Name, "name", None)                                       \
    F(Float, HealthAddition, "health_addition", None)                   \
    F(Float, AttackAddition, "attack_addition", None)                   \
    F(Int, Jinbi, "jinbi", None)                                        \
    F(Int, Exp, "exp", None)                                            \
    F(Int, MaterialSkill, "material_skill", None)                       \
    F(Int, MaterialEquiptz, "material_equiptz", None)                   \
    F(Int, MaterialJingshi, "material_jingshi", None)                   \
    F(Int, YongbingSuipian, "yongbing_suipian", None)                   \
    F(Ints, PreviewMonster, "preview_monster", None)                    \
    F(Int, Jingyin1, "jingyin1", None)                                  \
    F(Int, Jingyin2, "jingyin2", None)                                  \
    F(Int, Boss, "boss", None)                                          \
    F(String, Level1MonsterId, "level1_monster_id", IntsWide)           \
    F(String, Level1MonsterNum, "level1_monster_num", IntsWide)         \
    F(String, Level2MonsterId, "level2_monster_id", IntsWide)           \
    F(String, Level2MonsterNum, "level2_monster_num", IntsWide)         \
    F(String, Level3MonsterId, "level3_monster_id", IntsWide)           \
    F(String, Level3MonsterNum, "level3_monster_num", IntsWide)         \
    F(String, Level4MonsterId, "level4_monster_id", IntsWide)           \
    F(String, Level4MonsterNum, "level4_monster_num", IntsWide)         \
    F(String, Level5MonsterId, "level5_monster_id", IntsWide)           \
    F(String, Level5MonsterNum, "level5_monster_num", IntsWide)         \
    F(String, Level6MonsterId, "level6_monster_id", IntsWide)           \
    F(String, Level6MonsterNum, "level6_monster_num", IntsWide)         \
    F(String, Level7MonsterId, "level7_monster_id", IntsWide)           \
    F(String, Level7MonsterNum, "level7_monster_num", IntsWide)         \
    F(String, Level8MonsterId, "level8_monster_id", IntsWide)           \
    F(String, Level8MonsterNum, "level8_monster_num", IntsWide)         \
    F(String, Level9MonsterId, "level9_monster_id", IntsWide)           \
    F(String, Level9MonsterNum, "level9_monster_num", IntsWide)         \
    F(String, Level10MonsterId, "level10_monster_id", IntsWide)         \
    F(String, Level10MonsterNum, "level10_monster_num", IntsWide)       \
    F(String, Level11MonsterId, "level11_monster_id", IntsWide)         \
    F(String, Level11MonsterNum, "level11_monster_num", IntsWide)       \
    F(String, Level12MonsterId, "level12_monster_id", IntsWide)         \
    F(String, Level12MonsterNum, "level12_monster_num", IntsWide)       \
    F(String, Level13MonsterId, "level13_monster_id", IntsWide)         \
    F(String, Level13MonsterNum, "level13_monster_num", IntsWide)       \
    F(String, Level14MonsterId, "level14_monster_id", IntsWide)         \
    F(String, Level14MonsterNum, "level14_monster_num", IntsWide)       \
    F(String, Level15MonsterId, "level15_monster_id", IntsWide)         \
    F(String, Level15MonsterNum, "level15_monster_num", IntsWide)       \
    F(String, Level16MonsterId, "level16_monster_id", IntsWide)         \
    F(String, Level16MonsterNum, "level16_monster_num", IntsWide)       \
    F(String, Level17MonsterId, "level17_monster_id", IntsWide)         \
    F(String, Level17MonsterNum, "level17_monster_num", IntsWide)       \
    F(String, Level18MonsterId, "level18_monster_id", IntsWide)         \
    F(String, Level18MonsterNum, "level18_monster_num", IntsWide)       \
    F(String, Level19MonsterId, "level19_monster_id", IntsWide)         \
    F(String, Level19MonsterNum, "level19_monster_num", IntsWide)       \
    F(String, Level20MonsterId, "level20_monster_id", IntsWide)         \
    F(String, Level20MonsterNum, "level20_monster_num", IntsWide)       \
    F(String, WaveHealthAddition, "wave_health_addition", WavePercents) \
    F(String, WaveAttackAddition, "wave_attack_addition", WavePercents) \
    F(String, WaveInterval, "wave_interval", WaveNumbers)               \
    F(Float, JingheQuality1Prob, "jinghe_quality1_prob", None)          \
    F(Float, JingheQuality2Prob, "jinghe_quality2_prob", None)          \
    F(Float, JingheQuality3Prob, "jinghe_quality3_prob", None)          \
    F(Float, JingheQuality4Prob, "jinghe_quality4_prob", None)          \
    F(Float, JingheQuality5Prob, "jinghe_quality5_prob", None)

namespace cfg {

// The class passes itself to Record as the template argument, which lets the base work with the
// concrete row type without virtual calls. The argument must stay the same as the class name when
// this block is copied for a new table.
class CfgLevel final : public Record<CfgLevel> {
    // For group n = 7 the names are "Level7MonsterId" and "Level7MonsterNum", read from
    // "level7_monster_id" and "level7_monster_num"; n runs from 1 to 20 without leading zeros.
    // Both halves are text under the IntsWide check, unlike PreviewMonster, which is already an
    // Ints list. The two wave additions share the WavePercents check, while WaveInterval has
    // WaveNumbers. Renaming a group field in the list also changes the name that lookups must
    // build, and the compiler cannot catch a stale string.
    CFG_RECORD_BODY(CfgLevel, CFG_LEVEL_COLUMNS)
    // Checks that need several columns of the row.
    static void CheckRow(const CfgLevel& row, const RowReader& in);
};

}  // namespace cfg

namespace cfg::common {
// The key is the field Id, whose JSON key here is "Id" with a capital letter, as in the chest and
// skill tables; most other tables use "id". JSON keys are case-sensitive, so the two spellings are
// not interchangeable.
CFG_KEYED_TABLE(TbLevel, ::cfg::CfgLevel, Id, "common_tblevel")
}  // namespace cfg::common
