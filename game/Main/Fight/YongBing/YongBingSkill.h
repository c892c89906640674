#pragma once
// Base of everything a mercenary fires or places: three flights (straight towards a snapshot's spot
// over a fixed range, along a direction, or a random curve that hits only its target), contact hits with
// a pierce count, rebounds from "Obslacle" colliders, repeated damage to the units inside, and the area
// blast. Every hit is built by the shooter's record.
//
// The shooter's record is held strongly, so a shot in flight still hits after its mercenary is gone;
// targets are held weakly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/AttackTarget.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace cfg {
class CfgYongBing;
}

namespace Main::Fight {

class HealtherController;

// Whether a unit held weakly is still there and alive.
bool IsAlive(const eng::Handle<HealtherController>& unit);

class YongBingSkill : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr const char* ObstacleTag = "Obslacle";
    // Repeated damage keeps each unit's last hit under this + the mercenary's id.
    static constexpr int DamageTimeKeyBase = 130000;
    static constexpr float ReboundRange = 20;
    // Floors of what divides or repeats (world units per second, seconds).
    static constexpr float MinMoveSpeed = 0.01f, MinDamageInterval = 0.02f;

    YongBingSkill* SetFrom(YongBingHealtherPtr from);
    void SetTarget(const AttackTarget& target, float range) { OnSetTarget(target, range); }
    void SetDirection(const eng::Vector3& dir, float range, eng::Ease ease) { OnSetDirection(dir, range, ease); }
    // The curve: a random control point 3 to 5 to one side and 3 to 6 up, over (planar distance + 2) / speed
    // seconds; only the target is hit; bRotate points the object's up axis along its path.
    void SetTrackMove(const AttackTarget& target, bool bRotate);
    // Turns repeated damage on (it stays on).
    void SetDamageInterval(float interval);
    void SaveDamageTime(HealtherController& unit);
    void AddContinueDamageHealther(HealtherController& unit);
    void RemoveContinueDamageHealther(HealtherController& unit);
    // Shakes when asked, shows "EffectExplosion" sized diameter with the sound, hits every zombie within
    // diameter / 2 (at most 50, as an explosion), then destroys this object.
    void Explosion(float diameter, float damageFactor, bool bCameraShake, const std::string& audioName);

    void SetPunture(int punture) { _punture = punture; }
    void SetBounce(int bounce) { _bounce = bounce; }
    int Punture() const { return _punture; }
    int Bounce() const { return _bounce; }
    const YongBingHealtherPtr& From() const { return _yongBingHealther; }
    virtual float MoveSpeed() { return 6; }
    // The controller on a collider's object, or on a unit's object; null without one.
    static HealtherController* UnitOf(eng::Collider2D& collider);
    static HealtherController* UnitOf(const HealtherPtr& unit);

    // The contact step and the leave step.
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // The destroy step: every flight of this object ends.
    void OnDestroy() override;
    // The physics step: repeated damage.
    void FixedUpdate() override;

    virtual void OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease);
    virtual void OnSetTarget(const AttackTarget& target, float range);
    virtual void OnMoveFinish();
    virtual void OnTriggerFinish();
    virtual void OnCauseDamage(HealtherController& unit);
    virtual void OnCauseDamage(HealtherController& unit, DamageContext& damageContext);

    // The units with a controller on layer "Zombie" within radius of this object (at most 50), copied
    // before any hit.
    std::vector<eng::Handle<HealtherController>> ZombiesWithin(float radius) const;
    // Hits them with factor as an explosion (+pct % when pct is not 0), each through OnCauseDamage(unit, hit).
    void BlastZombies(float radius, float factor, float pct);
    // An endless turn about z, a full one every secondsPerTurn.
    void Spin(float secondsPerTurn);
    // The shooter's table row; null without a shooter.
    const cfg::CfgYongBing* Row() const;
    bool Skill(int n) const { return _yongBingHealther && _yongBingHealther->Skill(n); }
    // A move of this object to a world position over seconds, ending in OnMoveFinish.
    eng::TweenPtr FlyTo(const eng::Vector3& worldPos, float seconds, eng::Ease ease);
    // The flight time of a distance at MoveSpeed (floored).
    float FlightTime(float distance);
    // The shooter's hit with the factor, or an empty one without a shooter.
    DamageContext Damage(float factor) const;
    // Whether this object is on its way out.
    bool Gone() const;
    int DamageTimeKey() const;

    YongBingHealtherPtr _yongBingHealther;
    std::weak_ptr<Healther> _lockTarget;
    bool _hasLockTarget = false;
    eng::TweenPtr _tweenerDestoryKill;
    int _punture = 0;
    int _bounce = 0;
    eng::Vector3 _prevPos;
    float _damageInterval = 0;
    std::unique_ptr<std::map<std::string, eng::Handle<HealtherController>>> _continueDamageHealthers;

private:
    std::vector<eng::TweenPtr> _moves;
};

}  // namespace Main::Fight
