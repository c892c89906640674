/*
 * Defines one zombie's config row and the table that finds such rows by Id. The column list is a
 * macro that takes another macro, F, so CFG_RECORD_BODY gets each column's type, field name, JSON
 * key and check from this one place. DataCheck compares Type as text: "1" is ordinary, "2" elite
 * and "3" a boss.
 */
#pragma once
// Zombie kinds, elites and bosses included.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_ZOMBIE_COLUMNS(F)                       \
    F(Int, Id, "Id", None)                          \
    F(String, Name, "name", None)                   \
    F(String, Desc, "desc", None)                   \
    F(String, Type, "type", ZombieType)             \
    F(Int, Health, "health", None)                  \
    F(Int, Attack, "attack", None)                  \
    F(Float, GunProof, "gun_proof", None)           \
    F(Float, FireProof, "fire_proof", None)         \
    F(Float, IceProof, "ice_proof", None)           \
    F(Float, WindProof, "wind_proof", None)         \
    F(Float, ElectricProof, "electric_proof", None) \
    F(Float, EnergyProof, "energy_proof", None)     \
    F(Float, PhysicalProof, "physical_proof", None) \
    F(Float, BlastProof, "blast_proof", None)       \
    F(Float, MoveSpeed, "move_speed", None)         \
    F(Float, AttackCd, "attack_cd", None)           \
    F(Float, ShowScale, "show_scale", None)

namespace cfg {

class CfgZombie final : public Record<CfgZombie> {
    CFG_RECORD_BODY(CfgZombie, CFG_ZOMBIE_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
// The third argument names the key column, so ContainsKey and GetOrDefault on this table take a
// zombie's Id.
CFG_KEYED_TABLE(TbZombie, ::cfg::CfgZombie, Id, "common_tbzombie")
}  // namespace cfg::common
