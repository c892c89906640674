#pragma once
// Scratch keys the zombie abilities keep on units (HealtherController int values, Healther.KeyToBoolValues)
// and in the battle's int map.
namespace Main::Fight::ZombieSkillKeys {

// Unit int values.
inline constexpr int SplitOnDeath = 400009;        // 1 when the dying splitter is to split
inline constexpr int LastStandFired = 400020;      // 1 once the last stand has fired
inline constexpr int DefenseShredStacks = 300021;  // on the unit that was hit, 0 to 20
inline constexpr int BossNukesAlive = 80064;       // nukes of boss 64 still alive
// Shell threshold of percent (80, 60, 40 or 20) already used.
constexpr int ShellThresholdUsed(int percent) { return 80063 + 1000 * percent; }

// Unit bool value: self-heal mode of the self-healer.
inline constexpr const char* SelfHealMode = "zs";

// Battle int map.
inline constexpr int AntiHealZombiesAlive = 48;      // anti-heal zombies 48 started and not yet destroyed after death
inline constexpr int AntiHealSubscription = 480048;  // their shared heal-hook subscription, while counted
inline constexpr int SplitBossPieces = 7065;         // pieces of boss 65 alive or about to appear

}  // namespace Main::Fight::ZombieSkillKeys
