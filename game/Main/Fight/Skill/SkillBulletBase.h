#pragma once
// Base of the skill objects that fly: straight moves, homing along a curve towards a moving unit (flying
// straight on when it dies), a lock target, pierce that armour stops, ejection towards the nearest zombie
// not yet hit, a harmless mode once spent, and obstacles (tag "Obslacle") that remove it.
//
// Counters only fall: _puncture -1 pierces without end; a hit on an armoured unit costs an ejection.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"

namespace Main::Fight {

class SkillBulletBase : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr float DefaultLineMoveLength = 30;
    // A bullet above this world y (outside the field's top) hits nothing.
    static constexpr float MaxHitY = 12;
    static constexpr const char* ObstacleTag = "Obslacle";

    // Stores the direction, then OnPreMove, SetDirection and OnStartMove.
    void SetLineMove(const eng::Vector3& direction, eng::Ease ease, bool bOnlyLeftRight);
    // Turns (up axis along the direction, or only a mirror for a leftward direction) and starts a straight
    // move of _lineMoveLength over _lineMoveLength / MoveSpeed() seconds; OnMoveFinish when it ends.
    void SetDirection(const eng::Vector3& direction, eng::Ease ease, bool bOnlyLeftRight);
    // Homes in on the target (obstacles no longer remove it), then OnStartMove(up).
    void SetTrackMove(const HealtherPtr& target);
    // The homing move: a quadratic curve towards the target's current position, through the crystals'
    // choice of target, which becomes the lock target.
    void SetTrackTarget(const HealtherPtr& target);
    // Stops homing and flies straight on along _direction; destroyed at the end of the move.
    void TrackLine(const eng::Vector3& direction);

    // Null clears the lock.
    void SetLockTarget(const HealtherPtr& lockTarget);
    void SetPuncture(int value) { _puncture = value; }
    void SetEjection(int value);
    void SetSaveTriggerHealthers();
    void SetDestoryByMoveFinish(bool value) { _isDestoryByMoveFinish = value; }
    void SetDestoryWhenTriggerEnterObslacle(bool value) { _destoryWhenTriggerEnterObslacle = value; }
    void SetLineMoveLength(float length) { _lineMoveLength = length; }

    int Puncture() const { return _puncture; }
    int Ejection() const { return _ejection; }
    bool IsNoDamage() const { return _isNoDamage; }
    const eng::Vector3& Direction() const { return _direction; }
    float LineMoveLength() const { return _lineMoveLength; }
    HealtherPtr LockTarget() const { return _lockTarget.lock(); }
    bool HasLockTarget() const { return _hasLockTarget; }
    // Units inside now (only after SetSaveTriggerHealthers), by unit id.
    const std::map<std::string, eng::Handle<HealtherController>>* TriggerHealthers() const {
        return _triggerHealtherControllers.get();
    }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // The creation step: the base's, then the pierce count.
    void Awake() override;

    virtual void OnPreMove() {}
    virtual void OnStartMove(const eng::Vector3& /*direction*/) {}
    virtual void OnTriggerCauseDamage(HealtherController& healtherController) { OnCauseDamage(healtherController); }
    // The move ended or the bullet is spent: destroys the object.
    virtual void OnMoveFinish();

    // Pierces and ejections are used up: eject while ejections remain, else finish or fly on harmless.
    void PunctureFinish(HealtherController& healtherController);
    // Turns towards the nearest zombie not yet hit, or finishes when there is none.
    void CheckEjection(HealtherController& healtherController);
    // Kills the straight move and the homing tween.
    void KillMoves();

    int _puncture = 0;
    int _ejection = 0;
    eng::Vector3 _direction{0, 1, 0};
    bool _isDestoryByMoveFinish = false;
    bool _destoryWhenTriggerEnterObslacle = true;
    float _lineMoveLength = DefaultLineMoveLength;
    std::unique_ptr<std::map<std::string, eng::Handle<HealtherController>>> _triggerHealtherControllers;
    eng::Vector3 _prevPos;
    std::unique_ptr<std::set<std::string>> _ejectionExcludeHealtherIds;
    std::weak_ptr<Healther> _lockTarget;
    bool _hasLockTarget = false;  // a lock target was set (it may have died since)
    bool _isNoDamage = false;
    eng::TweenPtr _lineMove;

private:
    void StepTrack(float t);

    std::weak_ptr<Healther> _trackTarget;
    eng::Vector3 _trackStart, _trackControl;
};

}  // namespace Main::Fight
