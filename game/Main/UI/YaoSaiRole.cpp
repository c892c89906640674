/*
 * Moves one character about the fortress map in a repeating cycle of walking and idling. Start
 * places it and begins the first walk; from then on StartWalk picks a target, SetTargetPos sends
 * the agent there, and either arrival in FixedUpdate or the timeout leads to Idle, which schedules
 * the next StartWalk. The delayed calls go by name, so Awake has to bind both names before
 * anything is invoked.
 */
#include "Main/UI/YaoSaiRole.h"

#include <cmath>

#include "Main/Common/GameHelper.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/TemplateFields.h"

namespace GM {

namespace {

eng::Random& Rng() { return eng::Random::Shared(); }

}  // namespace

void YaoSaiRole::LoadFields(eng::TemplateFields& fields) {
    fields.Get("IsRole", isRole);
    fields.Get("IdleAnim", idleAnimName);
    fields.Get("WalkAnim", walkAnimName);
}

std::unique_ptr<eng::Component> YaoSaiRole::Clone() const {
    auto copy = std::make_unique<YaoSaiRole>();
    copy->isRole = isRole;
    copy->idleAnimName = idleAnimName;
    copy->walkAnimName = walkAnimName;
    return copy;
}

void YaoSaiRole::Awake() {
    _navMeshAgent = GetComponent<eng::NavAgent2D>();
    _skeletonAnimation = GetComponent<eng::SkeletonAnimation>();
    Bind("StartWalk", [this] { StartWalk(); });
    Bind("OnMoveTimeout", [this] { OnMoveTimeout(); });
    // The map is flat: the walker keeps its facing and its plane.
    if (eng::NavAgent2D* agent = Agent()) {
        agent->UpdateRotation = false;
        agent->UpdateUpAxis = false;
    } else {
        eng::Log::Error("YaoSaiRole " + GetGameObject()->Name() + ": no NavAgent2D");
    }
}

// The integer draw excludes its upper bound, so x is one of -5 to 4 and y one of -8 to 7. When no
// walkable point lies within the sample distance, the drawn point is used as it is.
void YaoSaiRole::Start() {
    if (isRole)
        if (eng::SkeletonAnimation* skeleton = Skeleton()) GameHelper::SetHeroSkin(*skeleton);
    const float x = static_cast<float>(Rng().Range(StartMinX, StartMaxX));
    const float y = static_cast<float>(Rng().Range(StartMinY, StartMaxY));
    eng::Vector2 start{x, y};
    if (auto hit = eng::NavMesh2D::SamplePosition(start, StartSampleDistance)) start = *hit;
    GetTransform().SetPosition({start.X, start.Y, 0});
    StartWalk();
}

void YaoSaiRole::OnDisable() { CancelInvoke("StartWalk"); }

eng::NavAgent2D* YaoSaiRole::Agent() const { return _navMeshAgent.Get(); }

eng::SkeletonAnimation* YaoSaiRole::Skeleton() const { return _skeletonAnimation.Get(); }

// Without a ground collider it returns before SetTargetPos, so neither a walk nor a timeout is
// scheduled and the cycle ends there.
void YaoSaiRole::StartWalk() {
    eng::Transform* parent = GetTransform().Parent();
    eng::Transform* ground = parent ? parent->TryFind(GroundName) : nullptr;
    auto* box = ground ? ground->GetGameObject()->GetComponent<eng::Collider2D>() : nullptr;
    if (!box) {
        eng::Log::Error("YaoSaiRole " + GetGameObject()->Name() + ": no \"" + GroundName + "\" collider beside it");
        return;
    }
    const eng::Bounds bounds = box->GetBounds();
    eng::Vector2 target{Rng().Range(bounds.Min().X, bounds.Max().X), Rng().Range(bounds.Min().Y, bounds.Max().Y)};
    if (auto hit = eng::NavMesh2D::SamplePosition(target, TargetSampleDistance)) target = *hit;
    SetTargetPos(target);
}

void YaoSaiRole::SetTargetPos(eng::Vector2 target) {
    CancelInvoke("StartWalk");
    _isMoving = true;
    if (eng::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(0, walkAnimName, true);
    _targetPos = target;
    if (eng::NavAgent2D* agent = Agent()) agent->SetDestination({target.X, target.Y, 0});
    // Dropping the earlier timeout first gives a new target its full 5 s, even when it is set in
    // the middle of a walk.
    CancelInvoke("OnMoveTimeout");
    Invoke("OnMoveTimeout", MoveTimeoutSeconds);
}

void YaoSaiRole::Idle() {
    // Clearing the flag stops the arrival check in FixedUpdate, which would otherwise call Idle
    // again on later steps and queue more walks.
    _isMoving = false;
    if (eng::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(0, idleAnimName, true);
    Invoke("StartWalk", Rng().Range(IdleMinSeconds, IdleMaxSeconds));
}

void YaoSaiRole::OnMoveTimeout() { Idle(); }

void YaoSaiRole::FixedUpdate() {
    if (!_isMoving) return;
    CheckRotate();
    if (eng::Vector2::Distance(GetTransform().Position().XY(), _targetPos) < ArriveDistance) {
        // An arrival after 3 s would otherwise leave the timeout to fire 2 s later and interrupt
        // the idle or the next walk.
        CancelInvoke("OnMoveTimeout");
        Idle();
    }
}

void YaoSaiRole::CheckRotate() {
    eng::NavAgent2D* agent = Agent();
    if (!Skeleton() || !agent || agent->IsStopped || !agent->HasPath()) return;
    const auto& corners = agent->Path().Corners;
    // The first corner is where the path begins, so a heading needs at least two.
    if (corners.size() < 2) return;
    const eng::Vector3 next = corners[1];
    if ((next - _nextWaypoint).SqrMagnitude() < 1e-10f) return;
    eng::Vector3 scale = GetTransform().LocalScale();
    // Only the sign changes: an x scale of 1.5 becomes -1.5 for a corner to the left, and also for
    // one at the same x.
    scale.X = next.X > GetTransform().LocalPosition().X ? std::fabs(scale.X) : -std::fabs(scale.X);
    GetTransform().SetLocalScale(scale);
    _nextWaypoint = next;
}

}  // namespace GM
