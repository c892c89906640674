#pragma once
// The record of one hit in flight: who, with what skill row, how much, which flags. Units are held weakly,
// so a hit whose attacker or target is gone is still safe to read.
#include <memory>
#include <optional>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/DamageFromContext.h"
#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Healther.h"
#include "engine/core/Handle.h"

class WeaponInst;

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class HealtherController;

class DamageContext {
public:
    static constexpr int GunSkillId = 14000;

    DamageContext(int sourceSkillId, const HealtherPtr& from, float damage);
    // Also derives the knock-back, the damage type and IsDeadBlank from the skill row.
    DamageContext(const cfg::CfgSkill& skill, const HealtherPtr& from, float damage);

    // Fluent setters.
    DamageContext& SetTo(HealtherController& controller);
    DamageContext& SetWeaponInst(std::shared_ptr<const ::WeaponInst> weapon);  // also DamageType = Weapon
    DamageContext& SetFromExplosion() {
        IsExplosion = true;
        return *this;
    }
    DamageContext& SetFromJianShe() {
        IsJianShe = true;
        return *this;
    }
    DamageContext& SetFromRemote() {
        IsRemote = true;
        return *this;
    }
    DamageContext& SetDirectKill() {
        IsDirectKill = true;
        return *this;
    }
    DamageContext& AddIgnoreDamageTypeProof(DamageTypeEnum type);
    DamageContext& SetDelayDestoryTime(float seconds) {
        DelayDestoryTime = seconds;
        return *this;
    }

    bool IsFromWeapon() const;
    bool IsFromSkill() const;
    bool IsFromZombie() const;
    bool IsFromRole() const;
    bool IsGroundSkill() const;

    // Draws uniformly from [min, max] (battle generator) and adds a FinalPctAdd of draw x 100 to Damage.
    void RandomFloat(float min, float max);

    std::shared_ptr<const ::WeaponInst> WeaponInst;  // set for weapon bullet hits
    const cfg::CfgSkill* SourceSkill = nullptr;
    int SourceSkillId = 0;  // 14000: the gun line; 0: no skill
    DamageTypeEnum DamageType = DamageTypeEnum::None;
    std::weak_ptr<Healther> From;
    std::weak_ptr<Healther> To;
    eng::Handle<HealtherController> ToController;
    std::optional<FloatNumeric> Defeat;  // knock-back distance; absent: none
    FloatNumeric Damage;
    bool IsJianShe = false;
    bool IsExplosion = false;
    bool IsRemote = false;
    bool IsBaoji = false;
    bool IsGround = false;
    bool IsRebound = false;
    bool IsDirectKill = false;
    bool IsShanBi = false;
    bool IsInvalid = false;
    bool IsIgnore = false;
    bool IsIgnoreArmor = false;
    bool IsDeadBlank = false;
    bool CanSplit = true;
    int PunctureAdd = 0;
    float DelayDestoryTime = 0.0f;
    std::shared_ptr<DamageFromContext> FromContext;
    BulletUserDataPtr userData;  // the marker of the bullet that made the hit, or null
    bool IsChenFaZhe = false;
    std::optional<std::vector<DamageTypeEnum>> ignoreDamageTypeProofs;
};

}  // namespace Main::Fight
