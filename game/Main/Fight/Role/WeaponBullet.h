#pragma once
// The hero's bullet: pooled for the fitted weapon, made fresh for others. It flies its full range per
// launch or redirection, pierces, jumps and bounces by the gun line's counts, and damages what it meets.
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/Healther.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

class WeaponInst;

namespace Main::Fight {

class HealtherController;

class WeaponBullet : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float MinSpeed = 0.1f;

    // From the pool for the hero's own weapon, else a new copy of "Prefabs/Fight/Bullet<id>" (or
    // "Bullet4_1" for an empty weapon 4). Null (logged) without a template.
    static WeaponBullet* CreateFromSource(const HealtherPtr& from,
                                          const std::shared_ptr<const ::WeaponInst>& weaponInst, int weaponSkillId);
    // Always a new copy of "Prefabs/Fight/Bullet<id>" (never pooled), after Set. Null (logged) without a template.
    static WeaponBullet* Create(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst,
                                const eng::Vector2& direction);
    // SetSource with the gun line, then the flight from the shooter's local position along direction.
    void Set(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst,
             const eng::Vector2& direction);
    void SetSource(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst, int weaponSkillId);
    // Resets the per-flight state (a take from the pool).
    void Init();
    // Starts at the world position and flies along direction.
    void SetMove(const eng::Vector3& startPos, const eng::Vector2& direction);
    void SetDirection(const eng::Vector2& direction);
    void SetLockTarget(const HealtherPtr& target) { _lockTarget = target; }
    // A weapon skill's marker, copied into each of the bullet's hits; cleared by Init.
    void SetUserData(BulletUserDataPtr userData) { _userData = std::move(userData); }
    const BulletUserDataPtr& UserData() const { return _userData; }
    // How many units it may pass through (-1: any number), jump on to, or bounce off; weapon skills set
    // them after SetMove.
    void SetPuncture(int puncture) { _puncture = puncture; }
    void SetEjection(int ejection) { _ejection = ejection; }
    void SetBounce(int bounce) { _bounce = bounce; }
    void SetFromSplit() { _isSplit = true; }
    HealtherPtr From() const { return _from.lock(); }
    std::shared_ptr<const ::WeaponInst> WeaponInst() const { return _weapon; }
    // A zombie sends the bullet back down at the wall.
    void ReboundToHouse(const HealtherPtr& from);
    void Finish();

    int Puncture() const { return _puncture; }
    int Ejection() const { return _ejection; }
    int Bounce() const { return _bounce; }
    int HitCounter() const { return _hitCounter; }
    bool IsRebound() const { return _isRebound; }
    bool IsPooled() const { return _isPooled; }
    float Range() const { return _range; }
    float Speed() const { return _speed; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnCollisionEnter2D(eng::Collider2D& other) override { OnTriggerEnter2D(other); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Contact(eng::Collider2D& other);
    void CauseDamage(HealtherController& unit);
    void CheckEjection(HealtherController& unit);
    bool IsGunLine() const;

    std::weak_ptr<Healther> _from;
    std::shared_ptr<const ::WeaponInst> _weapon;
    int _weaponSkillId = 0;
    int _weaponSkillMainId = 14000;
    int _puncture = 0, _ejection = 0, _bounce = 0, _hitCounter = 0;
    bool _isRebound = false, _is14004Modified = false, _isSplit = false, _isPooled = false, _finished = false;
    std::weak_ptr<Healther> _lockTarget;
    BulletUserDataPtr _userData;
    // Units hit in this flight, held weakly: a unit freed mid-flight may leave its address to a new one,
    // which has not been hit.
    std::vector<std::weak_ptr<const Healther>> _hitUnits;
    eng::Vector2 _direction{0, 1};
    float _range = 0, _speed = 0;
    eng::TweenPtr _flight;
    eng::LayerMask _includeLayers = 0, _excludeLayers = 0;
};

}  // namespace Main::Fight
