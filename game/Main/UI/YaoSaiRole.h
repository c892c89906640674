#pragma once
// A character strolling about the fortress on the navigation surfaces: the hero (isRole) or a mercenary.
// It walks to a random point of the ground beside it ("Bg", a child of its parent), idles 2 to 3 s on
// arrival or once a walk has taken 5 s, then walks again; it faces the way of its path's next corner by
// the sign of its x scale. Its agent and skeleton are on its own object.
// Template kind "YaoSaiRole", fields: "IsRole": bool (false); "IdleAnim": text ("daiji");
// "WalkAnim": text ("yidong").
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace eng {
class NavAgent2D;
class SkeletonAnimation;
class TemplateFields;
}  // namespace eng

namespace GM {

class YaoSaiRole : public eng::Component {
public:
    static constexpr float MoveTimeoutSeconds = 5;
    static constexpr float IdleMinSeconds = 2, IdleMaxSeconds = 3;
    // Closer than this to its target, the walker has arrived (world units).
    static constexpr float ArriveDistance = 0.2f;
    // How far a drawn start point and a drawn target may move to reach the walkable ground.
    static constexpr float StartSampleDistance = 3, TargetSampleDistance = 2;
    // The start point's whole-number ranges (max excluded).
    static constexpr int StartMinX = -5, StartMaxX = 5, StartMinY = -8, StartMaxY = 8;
    static constexpr const char* GroundName = "Bg";

    bool isRole = false;
    std::string idleAnimName = "daiji";
    std::string walkAnimName = "yidong";

    const std::string& DaijiAnimName() const { return idleAnimName; }
    const std::string& YiDongAnimName() const { return walkAnimName; }

    // A new target on the ground, then SetTargetPos.
    void StartWalk();
    // Walks to target: cancels a pending StartWalk and timeout, plays the walk, sets the agent's
    // destination and schedules OnMoveTimeout after 5 s.
    void SetTargetPos(eng::Vector2 target);
    // The walk took too long: idles (the agent keeps its destination), then walks again after 2 to 3 s.
    void OnMoveTimeout();
    // Faces the path's second corner when it changed.
    void CheckRotate();

    bool IsMoving() const { return _isMoving; }
    eng::Vector2 TargetPos() const { return _targetPos; }
    eng::NavAgent2D* Agent() const;

    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    std::unique_ptr<eng::Component> Clone() const override;

private:
    void Idle();
    eng::SkeletonAnimation* Skeleton() const;

    eng::Handle<eng::NavAgent2D> _navMeshAgent;
    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    eng::Vector2 _targetPos;
    eng::Vector3 _nextWaypoint;
    bool _isMoving = false;
};

}  // namespace GM
