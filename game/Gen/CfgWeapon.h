/*
 * Describes a weapon as one row and exposes the rows as TbWeapon, keyed by Id. The column list is
 * the single source for field names, types, JSON keys and checks, and the record body is generated
 * from it. Up to three skills sit in numbered column pairs, a text and its quality, which belong
 * together by their number.
 */
#pragma once
// Weapons: one row per weapon; "Skill{n}" and "Skill{n}quality" are read by name.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_WEAPON_COLUMNS(F)                                \
    F(Int, Id, "id", None)                                   \
    F(String, Name, "name", None)                            \
    F(String, Type, "type", None)                            \
    F(Int, Order, "order", None)                             \
    F(Int, Quality, "quality", None)                         \
    F(Float, Grow, "grow", None)                             \
    F(Float, Attack, "attack", None)                         \
    F(Float, DamageRate, "damage_rate", None)                \
    F(Float, Damage, "damage", None)                         \
    F(Float, Baoji, "baoji", None)                           \
    F(Float, Rate, "rate", None)                             \
    F(Float, Range, "range", None)                           \
    F(Float, Speed, "speed", None)                           \
    F(Int, ShootNum, "shoot_num", None)                      \
    F(Float, ShootAngle, "shoot_angle", None)                \
    F(Int, Capacity, "capacity", None)                       \
    F(Float, ReloadTime, "reload_time", None)                \
    F(Float, Penetration, "penetration", None)               \
    F(String, UnlockPassLevel, "unlock_pass_level", IntText) \
    F(String, UnlockDesc, "unlock_desc", None)               \
    F(Int, LevelupCostJinbi, "levelup_cost_jinbi", None)     \
    F(Int, LevelupCostTuzhi, "levelup_cost_tuzhi", None)     \
    F(Int, LevelupCostShi, "levelup_cost_shi", None)         \
    F(String, Skill1, "skill1", None)                        \
    F(Int, Skill1quality, "skill1quality", None)             \
    F(String, Skill2, "skill2", None)                        \
    F(Int, Skill2quality, "skill2quality", None)             \
    F(String, Skill3, "skill3", None)                        \
    F(Int, Skill3quality, "skill3quality", None)             \
    F(Float, ExplosionRange, "explosion_range", None)        \
    F(Float, Offset, "offset", None)

namespace cfg {

class CfgWeapon final : public Record<CfgWeapon> {
    // The lookup name has a lowercase q: n = 2 gives "Skill2quality", not "Skill2Quality", and n
    // runs from 1 to 3. UnlockPassLevel is text under the IntText check, so it must be converted
    // before it is compared with a level number.
    CFG_RECORD_BODY(CfgWeapon, CFG_WEAPON_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
// Order is an ordinary column and plays no part in the lookup; a weapon is found by Id.
CFG_KEYED_TABLE(TbWeapon, ::cfg::CfgWeapon, Id, "common_tbweapon")
}  // namespace cfg::common
