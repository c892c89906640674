/*
 * Walks an object along a list of corners, one physics step at a time. FindPath fills _path from
 * the object's current position, FixedUpdate refreshes it when the surface build count has
 * changed, and Walk uses it up from the front. An agent with no path and nothing pending ignores
 * new builds, so arriving or calling ResetPath ends the refreshing.
 */
#include "engine/nav/NavAgent2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace eng {

bool NavAgent2D::SetDestination(const Vector3& target) {
    _destination = target;
    return FindPath();
}

void NavAgent2D::ResetPath() {
    _path.Clear();
    _pending = false;
}

bool NavAgent2D::FindPath() {
    // Recorded even when the search fails, so a pending agent tries again once per new build, not
    // in each step.
    _pathBuild = NavSurface2D::BuildCount();
    const Vector2 at = GetTransform().Position().XY();
    NavMesh2D::CalculatePath(at, _destination.XY(), _path);
    // Off the walkable cells, it first walks onto them.
    if (!_path.Corners.empty() && _path.Corners[0].XY() != at) _path.Corners.insert(_path.Corners.begin(), Vector3(at));
    _pending = _path.Status == NavPathStatus::Invalid;
    return !_pending;
}

float NavAgent2D::RemainingDistance() const {
    float total = 0;
    for (size_t i = 1; i < _path.Corners.size(); ++i)
        total += Vector3::Distance(_path.Corners[i - 1], _path.Corners[i]);
    return total;
}

void NavAgent2D::FixedUpdate() {
    // A surface built since the path was found: find it again from here.
    if ((_pending || HasPath()) && _pathBuild != NavSurface2D::BuildCount()) FindPath();
    if (IsStopped || !HasPath()) return;
    Walk(Speed * Time::FixedDeltaTime());
}

void NavAgent2D::Walk(float distance) {
    Transform& t = GetTransform();
    const Vector3 start = t.Position();
    Vector2 at = start.XY();
    auto& corners = _path.Corners;
    // Stops StoppingDistance short of the end.
    float left = RemainingDistance() - StoppingDistance;
    float budget = std::fmin(distance, std::fmax(left, 0.0f));
    // Corners (0,0), (3,0), (3,4) with StoppingDistance 1 and distance 5 give a budget of min(5, 7
    // - 1) = 5: 3 go to the first turn, whose corner is dropped, and 2 more lead to (3,2). The
    // next step may use only 2 - 1 = 1.
    while (budget > 0 && corners.size() >= 2) {
        const Vector2 next = corners[1].XY();
        const float d = Vector2::Distance(at, next);
        if (d <= budget) {
            at = next;
            budget -= d;
            corners.erase(corners.begin() + 1);
        } else {
            at = Vector2::MoveTowards(at, next, budget);
            budget = 0;
        }
    }
    // The first corner has to follow the agent before RemainingDistance measures from it on the
    // next line.
    if (!corners.empty()) corners[0] = Vector3(at);
    if (corners.size() < 2 || RemainingDistance() <= StoppingDistance) _path.Clear();

    const Vector2 moved = at - start.XY();
    t.SetPosition(Vector3(at.X, at.Y, UpdateUpAxis ? 0.0f : start.Z));
    // A step without movement keeps the old rotation, since atan2(0, 0) would turn the object to 0
    // degrees.
    if (UpdateRotation && moved.SqrMagnitude() > 0)
        t.SetRotation(static_cast<float>(std::atan2(moved.Y, moved.X) * 180.0 / 3.14159265358979323846));
}

void NavAgent2D::LoadFields(TemplateFields& fields) {
    // The negated comparison refuses NaN as well as negative numbers.
    if (fields.Get("Speed", Speed) && !(Speed >= 0))
        throw TemplateError("field \"Speed\": expected a number of 0 or more");
    if (fields.Get("StoppingDistance", StoppingDistance) && !(StoppingDistance >= 0))
        throw TemplateError("field \"StoppingDistance\": expected a number of 0 or more");
    fields.Get("UpdateRotation", UpdateRotation);
    fields.Get("UpdateUpAxis", UpdateUpAxis);
}

std::unique_ptr<Component> NavAgent2D::Clone() const {
    // The settings; a copy has no destination or path of its own yet.
    auto copy = std::make_unique<NavAgent2D>(*this);
    copy->_destination = {};
    copy->ResetPath();
    return copy;
}

}  // namespace eng
