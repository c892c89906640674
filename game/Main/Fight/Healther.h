#pragma once
// The stat record of one fighting unit. Records are shared objects: hits, projectiles and target maps hold
// them weakly, so a shooter's record outlives its scene object.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class ISkillHandler;

class Healther {
public:
    virtual ~Healther() = default;

    virtual int ConfigDataId() const { return 0; }
    virtual float FinalAttack() const { return Attack; }
    virtual float FinalAttackCdTime() const { return 1.0f; }
    virtual float FinalAttackRange() const { return 1.0f; }
    virtual float FinalMoveSpeed() const { return 1.0f; }
    virtual bool IsRemoteAttack() const { return false; }
    // Kind of record; the zombie and hero records answer true.
    virtual bool IsZombieRecord() const { return false; }
    virtual bool IsRoleRecord() const { return false; }

    // Not dead and not taken out of combat.
    bool IsFight() const { return !IsDead && IsFight1; }

    // Health = min(HealthMax, Health + n); healing in a battle goes through the controller.
    void AddHealth(int n);
    void EnterSkillId(int skillId);
    void ExitSkillId(int skillId);
    bool IsEnterSkillId(int skillId) const;
    void AddContinusTreatEffectKey(const std::string& key);
    void RemoveContinusTreatEffectKey(const std::string& key);

    std::string Id;  // "House", "Role", or unique per unit
    int HealthMax = 0;
    int Health = 0;
    int Shield = 0;
    int Armor = 0;  // 0 and below: no armour
    int Defense = 0;
    float Attack = 0.0f;
    bool IsDead = false;
    // Resistances as fractions (0.3 = 30 % less).
    float gunProof = 0, fireProof = 0, iceProof = 0, windProof = 0, electricProof = 0, energyProof = 0,
          physicalProof = 0, blastProof = 0;
    eng::Handle<eng::GameObject> Transform;  // the unit's scene object
    bool IsFight1 = true;
    bool IsJingYing = false;
    bool IsBoss = false;
    bool IsIgnoreNagetiveEffect = false;
    float InitSpeed = 0.0f;
    float FinalSpeed = 0.0f;
    std::vector<std::shared_ptr<ISkillHandler>> SkillHandlers;
    std::map<std::string, bool> KeyToBoolValues;
    std::optional<std::set<int>> EnterSkillIds;                    // created on first use
    std::optional<std::set<std::string>> ContinusTreatEffectKeys;  // created on first use
    float YinRanAddPct = 0.0f;
};

using HealtherPtr = std::shared_ptr<Healther>;

}  // namespace Main::Fight
