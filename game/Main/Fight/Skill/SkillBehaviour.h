#pragma once
// Base of every object a hero skill puts on the field. On creation it finds its skill row (SkillId()) and
// the learned state of the row's main skill (a fresh state of the row itself when that skill is not
// learned); it can hit the units stored in it again at a fixed interval, and sends every hit through
// Damage with its own DamageFromContext.
//
// Repeated damage: the last-hit time is kept on the unit under the row id, so all objects of one row share
// one interval per unit; a unit never hit by the row is due at once.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace cfg {
class CfgSkill;
}

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Main::Fight {

class DamageContext;
class DamageFromContext;
class EffectExplosion;
class HealtherController;
class SkillChooseInfo;

class SkillBehaviour : public eng::Component {
public:
    // Intervals of repeated damage never go below this (seconds): a repeat never runs every step.
    static constexpr float MinDamageInterval = 0.02f;
    // Speeds that divide a distance never go below this (world units per second).
    static constexpr float MinMoveSpeed = 0.01f;

    SkillBehaviour();
    ~SkillBehaviour() override;

    // A copy of the template at path under parent (the fight manager when null) at a local position,
    // unrotated. Null when the template is missing (the loader logs it).
    static eng::GameObject* Instantiate(const std::string& templatePath, const eng::Vector3& localPos,
                                        eng::Transform* parent = nullptr);

    // The skill row id of this object.
    virtual int SkillId() const = 0;
    // The row's speed through the learned state when above 0, else the main row's; floored at MinMoveSpeed
    // where it divides.
    virtual float MoveSpeed();
    // Default hit: the hero's attack times this row's damage factor.
    virtual void OnCauseDamage(HealtherController& healtherController);
    virtual void OnContinueDamageHealtherNotEmpty() {}
    virtual void OnContinueDamageHealtherEmpty() {}

    // Every hit of a skill object goes through here: the object's source flags, then the unit's Damage.
    void Damage(HealtherController& healtherController, DamageContext& damageContext);
    // Turns repeated damage on (interval floored at MinDamageInterval when waited on); forgets stored units.
    void SetDamageInterval(float interval);
    float DamageInterval() const { return _damageInterval; }
    bool IsContinueDamage() const { return _continueDamageHealthers != nullptr; }
    void AddContinueDamageHealther(HealtherController& healtherController);
    void RemoveContinueDamageHealther(HealtherController& healtherController);
    int ContinueDamageHealtherCount() const;
    // Notes now as the unit's last hit by this row.
    void SaveDamageTime(HealtherController& healtherController);

    // Scales the object so its skeleton is as wide as the wanted size (world units): the learned size of
    // initSize for a main row, else the row's ExplosionRange. Unchanged when the skeleton has no width.
    void SetSkeletonSize();
    void SetSkeletonSize(float initSize);
    // A rotation about the view axis pointing the object's up axis from fromPos to targetPos (degrees).
    static float RotationZ(const eng::Vector3& targetPos, const eng::Vector3& fromPos);
    float RotationZ(const eng::Vector3& targetPos) const;

    // An explosion of this object's row at a world position, carrying this object's source flags.
    EffectExplosion* Explode(const eng::Vector3& position, const std::string& name, float range,
                             const std::string& audio);

    const cfg::CfgSkill& Skill() const { return *_skill; }
    bool HasSkill() const { return _skill != nullptr; }
    SkillChooseInfo& ChooseInfo() const { return *_skillChooseInfo; }
    DamageFromContext& FromContext() const { return *_fromContext; }
    const std::shared_ptr<DamageFromContext>& FromContextPtr() const { return _fromContext; }

protected:
    // The creation, destruction and physics steps; a subclass that overrides one calls the base's.
    // Creation: row and learned state.
    void Awake() override;
    // Destruction: kills the object's tweens and the homing tween.
    void OnDestroy() override;
    // Physics step: repeated damage.
    void FixedUpdate() override;

    // Repeated damage over the stored units (a copy: hits may change the map).
    void ContinueDamage();
    // A stored unit that repeated damage passes over (hit another way by the subclass).
    virtual bool IsContinueDamageSkipped(const HealtherController&) const { return false; }

    const cfg::CfgSkill* _skill = nullptr;
    SkillChooseInfo* _skillChooseInfo = nullptr;      // the battle's entry, or _ownChooseInfo
    std::unique_ptr<SkillChooseInfo> _ownChooseInfo;  // a fresh state when the main skill is not learned
    eng::TweenPtr _tweenerDestoryKill;                // the running homing tween
    float _damageInterval = 0;                        // 0: repeated damage off
    std::unique_ptr<std::map<std::string, eng::Handle<HealtherController>>> _continueDamageHealthers;
    std::shared_ptr<DamageFromContext> _fromContext;
};

}  // namespace Main::Fight
