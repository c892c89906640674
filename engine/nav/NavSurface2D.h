#pragma once
// A navigation surface: an axis-aligned rectangle of walkable ground cut into square cells, minus the
// cells that obstacles cover. Built only on demand (Rebuild); until the first successful build it has no
// walkable cell. The rectangle is centred on the object's world position plus Center (the object's
// rotation and scale do not apply).
//
// Obstacles are the colliders of objects on ObstacleLayers (triggers included; never those of the
// surface's own object or of an object with an agent). With CollectFromColliders, a rebuild reads every
// such collider taking part now; a NavSourceCache2D on the surface's object replaces the colliders of
// each object it holds by their cached shapes. Without CollectFromColliders the cache's live entries are
// the only obstacles. A cell is blocked when an obstacle holds its centre or, with AgentRadius above 0,
// comes within AgentRadius of it.
//
// Template kind "NavSurface2D", fields: "Center": [x, y]; "Size": [w, h]; "CellSize": number;
// "ObstacleLayers": list of layer names (default: every layer); "CollectFromColliders": bool (true);
// "AgentRadius": number >= 0 (0).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Layers.h"

namespace eng {

class TemplateFields;

class NavSurface2D : public Component {
public:
    NavSurface2D();
    Vector2 Center;          // offset of the rectangle's centre from the object (world units)
    Vector2 Size{10, 10};    // width and height (world units)
    float CellSize = 0.25f;  // side of a cell (world units)
    LayerMask ObstacleLayers = Layers::AllMask;
    bool CollectFromColliders = true;
    float AgentRadius = 0;  // world units kept clear around obstacles

    // Builds the cells from the obstacles as they are now. A size or cell size not above 0 (or too many
    // cells) is refused with a logged error naming the object and the value, and keeps the last build.
    bool Rebuild();
    // The last successful build (empty before it).
    const NavGrid& Grid() const { return _grid; }
    bool IsBuilt() const { return !_grid.Empty(); }
    // Counts successful builds of every surface (agents find their paths again after one).
    static uint64_t BuildCount() { return _buildCount; }

    // Enabled surfaces on active objects, oldest first.
    static const std::vector<NavSurface2D*>& Active();

    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    NavGrid _grid;
    uint64_t _serial = 0;
    static inline uint64_t _buildCount = 0;
};

}  // namespace eng
