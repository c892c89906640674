#pragma once
// An object that walks to a destination over the navigation surfaces, moved in the physics step (its
// FixedUpdate) at Speed along its path's corners. The path is found when the destination is set, and
// again after any surface is rebuilt while the agent is on its way; a destination set before any
// surface is built waits for the first build. A destination off the walkable cells, or one it cannot
// reach, leads to the nearest point it can reach (PathFinder). On arrival (within StoppingDistance of
// the path's end) the path is cleared and the destination kept.
//
// Template kind "NavAgent2D", fields: "Speed": world units per second >= 0 (3.5);
// "StoppingDistance": >= 0 (0); "UpdateRotation": bool (true); "UpdateUpAxis": bool (true).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/nav/NavPath.h"

namespace eng {

class TemplateFields;

class NavAgent2D : public Component {
public:
    float Speed = 3.5f;          // world units per second of scaled time
    float StoppingDistance = 0;  // world units short of the end where it stops
    bool UpdateRotation = true;  // turns the object (about z) so that its x axis points the way it walks
    bool UpdateUpAxis = true;    // keeps the object on the surfaces' plane (z 0) while it walks
    bool IsStopped = false;      // holds the agent where it is; its path stays

    // Sets the destination and finds the path from where the agent is now; false when no path can be
    // found yet (no surface built: it is found after the first build).
    bool SetDestination(const Vector3& target);
    // The last destination set (kept after arrival and ResetPath).
    Vector3 Destination() const { return _destination; }
    // Forgets the path and any wait for a build.
    void ResetPath();

    // True while the agent has corners left to walk.
    bool HasPath() const { return _path.Corners.size() >= 2; }
    // True while a destination waits for a surface to be built.
    bool PathPending() const { return _pending; }
    // The path left: its first corner is where the agent stood at its last step (or when the path was
    // found), the next ones the corners still ahead.
    const NavPath& Path() const { return _path; }
    // World units left along the path (0 without one).
    float RemainingDistance() const;

    void LoadFields(TemplateFields& fields);

protected:
    void FixedUpdate() override;
    std::unique_ptr<Component> Clone() const override;

private:
    bool FindPath();
    void Walk(float distance);

    Vector3 _destination;
    bool _pending = false;
    NavPath _path;
    uint64_t _pathBuild = 0;  // NavSurface2D::BuildCount() when the path was found
};

}  // namespace eng
