#pragma once
// Skill level rows, one per skill id and level; the text columns are optional numbers.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_SKILL_LEVEL_COLUMNS(F)                             \
    F(Int, Id, "id", None)                                     \
    F(Int, Level, "level", None)                               \
    F(Float, Damage, "damage", None)                           \
    F(String, ExplosionDamage, "explosion_damage", NumberText) \
    F(String, ExplosionRange, "explosion_range", NumberText)   \
    F(Float, Cooldown, "cooldown", None)                       \
    F(String, Bounce, "bounce", NumberText)                    \
    F(String, Interval, "interval", NumberText)                \
    F(String, Jianshe, "jianshe", NumberText)                  \
    F(String, AttackRange, "attack_range", NumberText)         \
    F(String, Puncture, "puncture", IntText)                   \
    F(String, Duration, "duration", NumberText)                \
    F(String, BulletNum, "bullet_num", NumberText)             \
    F(Int, CostJinbi, "cost_jinbi", None)                      \
    F(Int, CostShouce, "cost_shouce", None)

namespace cfg {

class CfgSkillLevel final : public Record<CfgSkillLevel> {
    CFG_RECORD_BODY(CfgSkillLevel, CFG_SKILL_LEVEL_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_LIST_TABLE(TbSkillLevel, ::cfg::CfgSkillLevel, "common_tbskilllevel")
}  // namespace cfg::common
