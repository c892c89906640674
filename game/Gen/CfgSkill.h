/*
 * Holds main skills and their upgrades in one table, TbSkill, so both kinds share the same columns
 * and are found by the same Id lookup. MainId tells them apart and ties an upgrade to its main
 * skill: a row with Id 5 and MainId 5 is a main skill, and one with Id 6 and MainId 5 is an
 * upgrade of it. Values per skill level live in CfgSkillLevel instead.
 */
#pragma once
// Hero skills: main skills (Id == MainId) and their upgrades.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_SKILL_COLUMNS(F)                                       \
    F(Int, Id, "Id", None)                                         \
    F(String, Name, "name", None)                                  \
    F(Int, MainId, "main_id", None)                                \
    F(String, Desc, "desc", None)                                  \
    F(Int, ChooseNum, "choose_num", None)                          \
    F(String, PreId, "pre_id", IntsComma)                          \
    F(Int, PropertyType, "property_type", None)                    \
    F(Int, UnlockLevel, "unlock_level", None)                      \
    F(Float, AttackRange, "attack_range", None)                    \
    F(Float, Duration, "duration", None)                           \
    F(Float, DamageFactor, "damage_factor", None)                  \
    F(String, DamageInterval, "damage_interval", NumberText)       \
    F(Float, ExplosionFactor, "explosion_factor", None)            \
    F(Float, ExplosionRange, "explosion_range", None)              \
    F(Float, CoolDown, "cool_down", None)                          \
    F(Int, Puncture, "puncture", None)                             \
    F(Int, Bounce, "bounce", None)                                 \
    F(Float, Jianshe, "jianshe", None)                             \
    F(Int, BulletNum, "bullet_num", None)                          \
    F(Float, DefeatDistance, "defeat_distance", None)              \
    F(Float, FrozeTime, "froze_time", None)                        \
    F(Float, PalsyTime, "palsy_time", None)                        \
    F(Float, ReduceSpeedTime, "reduce_speed_time", None)           \
    F(Float, BlindingTime, "blinding_time", None)                  \
    F(Float, TransferProp, "transfer_prop", None)                  \
    F(Float, IgnitionTime, "ignition_time", None)                  \
    F(Float, IgnitionDamageFactor, "ignition_damage_factor", None) \
    F(Float, Speed, "speed", None)                                 \
    F(Float, SkillRange, "skill_range", None)                      \
    F(Float, DizzyTime, "dizzy_time", None)

namespace cfg {

class CfgSkill final : public Record<CfgSkill> {
    // PreId and DamageInterval are kept as text, checked by IntsComma and NumberText, so they need
    // converting before use, unlike the Float columns around them. CoolDown is read from
    // "cool_down" here, but CfgSkillLevel spells the matching field Cooldown with the key
    // "cooldown".
    CFG_RECORD_BODY(CfgSkill, CFG_SKILL_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
// A keyed table fits because Id identifies one skill row; TbSkillLevel is a list since the same
// skill id returns there for each level.
CFG_KEYED_TABLE(TbSkill, ::cfg::CfgSkill, Id, "common_tbskill")
}  // namespace cfg::common
