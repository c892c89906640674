#pragma once
// Crystal kinds with logic of their own: heals of the wall, an offer at the start, chances and counters
// on the skills' hits, and the kinds whose effect another part of the battle reads from their group by
// data id (171, 190, 213, 216, 226, 235: no hook here). Effects put on a struck unit are keyed
// "js<data id>"; every chance is drawn from the battle's generator. The wall-loss kinds are in
// JingShiHouseLossModifiers.h.
#include <memory>

#include "Main/Fight/JingShi/JingShiHouseLossModifiers.h"
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

// ---- Heals and the start ----

// Every kill heals the wall P1, rounded half to even.
class JingShi8Modifier : public JingShiModifier {
public:
    void OnKill(JingShiCombineInst& group, DamageContext& hit) override;
};
// 76, 99, 121: a boss or elite killed heals the wall P1 of its maximum health.
class JingShi76Modifier : public JingShiModifier {
public:
    void OnKill(JingShiCombineInst& group, DamageContext& hit) override;
};
// 77, 100, 122: each wave's end heals the wall P1 of its maximum health.
class JingShi77Modifier : public JingShiModifier {
public:
    void OnFinishBoChi(JingShiCombineInst& group, int bochiNumber) override;
};
// A skill offer at once when the battle starts.
class JingShi95Modifier : public JingShiModifier {
public:
    void OnStartFight(JingShiCombineInst& group) override;
};

// ---- The skills' hits ----

// Burning shell: with chance P1 one crater per shot (flag "js138" on the shot), never on a small shell.
class JingShi138Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Shrapnel sets the unit burning for P1 seconds.
class JingShi140Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A shell's hit sends a small shell of P1 x its damage at another zombie.
class JingShi142Modifier : public JingShiModifier {
public:
    void OnCauseDamageAfter(JingShiCombineInst& group, DamageContext& hit, int damage) override;
};
// With chance P1 a homing missile takes a ranged zombie instead.
class JingShi143Modifier : public JingShiModifier {
public:
    std::shared_ptr<Healther> OnModifySkillTarget(JingShiCombineInst& group, SkillChooseInfo& info,
                                                  std::shared_ptr<Healther> target) override;
};
// With chance P1 a missile pierces one more unit.
class JingShi148Modifier : public JingShiModifier {
public:
    void OnModifyPuncture(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) override;
};
// With chance P1 a chain link's hit explodes.
class JingShi153Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 a gear disc makes the unit bleed for 5 s.
class JingShi158Modifier : public JingShiModifier {
public:
    static constexpr float Duration = 5;
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With 4008 picked, a chariot's hit on a unit below P2 of its health kills it outright with chance P1.
class JingShi160Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 a laser hit blinds for P2 seconds.
class JingShi163Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 an ice-storm hit freezes for P2 seconds.
class JingShi174Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// An ice-storm hit slows by half for P1 seconds.
class JingShi177Modifier : public JingShiModifier {
public:
    static constexpr int SlowPct = 50;
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A lightning kill cuts every running cooldown by P1 of its length.
class JingShi180Modifier : public JingShiModifier {
public:
    void OnKill(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 a landed strike strikes a random zombie, on the next frame (so a chain never nests).
class JingShi181Modifier : public JingShiModifier {
public:
    void OnHit(JingShiCombineInst& group, const cfg::CfgSkill& skill, Healther& target) override;
};
// A plane's bomb sets the unit burning at P1 for P2 seconds.
class JingShi193Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A plane's first bomb makes the unit take P2 more damage for P1 seconds.
class JingShi196Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A hurricane hit stuns for P1 seconds.
class JingShi202Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// Each spinning-blade kill takes 0.1 s off its cooldown for the rest of the battle (counter "cd").
class JingShi211Modifier : public JingShiModifier {
public:
    static constexpr float PerKill = 0.1f;
    void OnKill(JingShiCombineInst& group, DamageContext& hit) override;
    void OnModifySkillCoolDown(JingShiCombineInst& group, SkillChooseInfo& info, FloatNumeric& value) override;
    using JingShiModifier::OnModifySkillCoolDown;
};
// Every 20th spinning-blade hit (counter "hit") blasts for the hero's attack x P1.
class JingShi212Modifier : public JingShiModifier {
public:
    static constexpr int Every = 20;
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 a spinning-blade hit ends the unit's continuous heals.
class JingShi214Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};

// ---- Others (118, 199 and 223 act on the hits of the player's side only) ----

// With chance P1 the struck unit is carried to y 9.
class JingShi118Modifier : public JingShiModifier {
public:
    static constexpr float TopY = 9;
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// A hit on a burning unit raises its burning by P1 for good.
class JingShi199Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 the attacker's abilities leave the struck unit's defence alone.
class JingShi221Modifier : public JingShiModifier {
public:
    bool OnInterceptModifyDefense(JingShiCombineInst& group, HealtherController& target) override;
};
// A hit on an armoured unit ignores the armour and may pierce one more.
class JingShi223Modifier : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) override;
};
// With chance P1 a zombie's projectile is sent back instead of hitting.
class JingShi225Modifier : public JingShiModifier {
public:
    bool OnPrevDamageFromZombieBullet(JingShiCombineInst& group, HealtherController& touched,
                                      ZombieBullet& bullet) override;
};
// 234: with chance P1 a ranged hit of a common zombie is voided.
class JingShiIgnoreRemoteAttackModifier : public JingShiModifier {
public:
    void OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) override;
};

// ---- Read by other parts of the battle ----
class JingShi171Modifier : public JingShiModifier {};
class JingShi190Modifier : public JingShiModifier {};
class JingShi213Modifier : public JingShiModifier {};
class JingShi216Modifier : public JingShiModifier {};
class JingShi226Modifier : public JingShiModifier {};
class JingShi235Modifier : public JingShiModifier {};

}  // namespace Main::Fight
