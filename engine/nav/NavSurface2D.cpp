/*
 * Builds a grid of walkable cells from obstacle shapes and keeps the list of enabled surfaces that
 * the navigation queries go through. Rebuild checks its settings, gathers shapes from the cache
 * and the physics colliders, blocks cells in a local grid and only then replaces _grid. Raising
 * the shared build count is what makes agents search again. Serial numbers, given at construction
 * and renewed in Clone, define the age order of the active list.
 */
#include "engine/nav/NavSurface2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavSourceCache2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/TemplateFields.h"

namespace eng {

namespace {
// Starts at 1 and only rises, so a larger serial means a newer surface.
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

std::vector<NavSurface2D*>& ActiveList() {
    static std::vector<NavSurface2D*> list;
    return list;
}

// Blocks the walkable cells the shape holds (radius 0) or comes within radius of.
void Block(NavGrid& grid, const WorldShape& shape, float radius) {
    // Bounds that are not finite could not be turned into cell indices below.
    if (!std::isfinite(shape.Min.X) || !std::isfinite(shape.Min.Y) || !std::isfinite(shape.Max.X) ||
        !std::isfinite(shape.Max.Y))
        return;  // a shape placed nowhere covers nothing
    const float cell = grid.CellSize();
    auto cellRange = [&](float lo, float hi, float origin, int count, int& a, int& b) {
        // Cell centres sit at index + 0.5, hence the - 0.5. With cell size 1, origin 0 and radius
        // 0, a shape from 2.2 to 3.8 gives floor(1.7) = 1 to ceil(3.3) = 4. The range is
        // deliberately generous, and a shape beside the grid still yields border cells; the exact
        // test on each centre decides.
        a = static_cast<int>(std::clamp(std::floor((static_cast<double>(lo) - radius - origin) / cell - 0.5), 0.0,
                                        static_cast<double>(count - 1)));
        b = static_cast<int>(std::clamp(std::ceil((static_cast<double>(hi) + radius - origin) / cell - 0.5), 0.0,
                                        static_cast<double>(count - 1)));
    };
    int x0, x1, y0, y1;
    cellRange(shape.Min.X, shape.Max.X, grid.Min().X, grid.Width(), x0, x1);
    cellRange(shape.Min.Y, shape.Max.Y, grid.Min().Y, grid.Height(), y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int index = grid.CellIndex(x, y);
            // Cells blocked by an earlier shape skip the costlier geometry test.
            if (!grid.Walkable(index)) continue;
            const Vector2 centre = grid.CellCenter(index);
            const bool covered =
                radius > 0 ? geometry::OverlapsCircle(shape, centre, radius) : geometry::ContainsPoint(shape, centre);
            if (covered) grid.SetWalkable(index, false);
        }
}
}  // namespace

NavSurface2D::NavSurface2D() : _serial(NextSerial()) {}

const std::vector<NavSurface2D*>& NavSurface2D::Active() { return ActiveList(); }

void NavSurface2D::OnEnable() {
    auto& list = ActiveList();
    // Inserting by serial puts a surface that was disabled and enabled again back in its old
    // place: with 1 and 3 in the list, 2 goes between them. Appending would break the oldest-first
    // order that settles ties in NavMesh2D.
    auto at = std::upper_bound(list.begin(), list.end(), _serial,
                               [](uint64_t serial, const NavSurface2D* s) { return serial < s->_serial; });
    list.insert(at, this);
}

void NavSurface2D::OnDisable() { std::erase(ActiveList(), this); }

bool NavSurface2D::Rebuild() {
    std::string why = NavGrid::Invalid(Size, CellSize);
    // Checked only when the grid settings passed, so the log names the first problem found.
    if (why.empty() && !(AgentRadius >= 0)) why = "agent radius " + std::to_string(AgentRadius) + " is below 0";
    GameObject* self = GetGameObject();
    if (!why.empty()) {
        Log::Error("NavSurface2D on \"" + (self ? self->Name() : std::string()) + "\": " + why + "; not built");
        return false;
    }
    const Vector2 centre = (self ? GetTransform().Position().XY() : Vector2{}) + Center;
    // The grid takes its lower-left corner: centre (0, 0) and Size 10 x 10 start at (-5, -5).
    NavGrid grid(centre - Size * 0.5f, Size, CellSize);

    // Borrowed pointers to shapes owned by the cache and the colliders; they are used only within
    // this call, before either can change.
    std::vector<const WorldShape*> obstacles;
    const NavSourceCache2D* cache = self ? self->GetComponent<NavSourceCache2D>() : nullptr;
    if (cache)
        for (const NavSource2D* source : cache->LiveSources())
            if (source->Object.Get() != self && !source->Object->GetComponent<NavAgent2D>() &&
                Layers::Contains(ObstacleLayers, source->Layer))
                obstacles.push_back(&source->Shape);
    if (CollectFromColliders)
        for (Collider2D* collider : Physics2D::Colliders()) {
            GameObject* go = collider->GetGameObject();
            // Objects with an agent are left out so that agents do not block the cells they stand
            // on.
            if (!go || go == self || collider->IsDestroying() || go->IsDestroying() || go->GetComponent<NavAgent2D>())
                continue;
            if (!Layers::Contains(ObstacleLayers, collider->Layer())) continue;
            // Without this, a cached object that has moved would block cells at both its old and
            // its present position.
            if (cache && cache->Holds(*go)) continue;
            obstacles.push_back(&collider->WorldShapeNow());
        }
    for (const WorldShape* shape : obstacles) Block(grid, *shape, AgentRadius);

    // Reached only after all checks, so a refused rebuild leaves the previous grid and the build
    // count untouched.
    _grid = std::move(grid);
    ++_buildCount;
    return true;
}

void NavSurface2D::LoadFields(TemplateFields& fields) {
    fields.Get("Center", Center);
    fields.Get("Size", Size);
    fields.Get("CellSize", CellSize);
    std::vector<std::string> names;
    if (fields.Get("ObstacleLayers", names)) {
        // The mask starts from nothing, so the listed layers replace the default of all layers; an
        // empty list leaves no obstacle layer.
        ObstacleLayers = 0;
        for (const std::string& name : names) {
            int layer = Layers::NameToLayer(name);
            if (layer < 0) throw TemplateError("field \"ObstacleLayers\": unknown layer \"" + name + "\"");
            ObstacleLayers |= Layers::MaskOf(layer);
        }
    }
    fields.Get("CollectFromColliders", CollectFromColliders);
    if (fields.Get("AgentRadius", AgentRadius) && !(AgentRadius >= 0))
        throw TemplateError("field \"AgentRadius\": expected a number of 0 or more");
}

std::unique_ptr<Component> NavSurface2D::Clone() const {
    // The settings; a copy is unbuilt.
    auto copy = std::make_unique<NavSurface2D>(*this);
    // The copy constructor duplicates the serial, which would leave two surfaces with the same
    // age; a new one ranks the copy as the newest.
    copy->_serial = NextSerial();
    copy->_grid = NavGrid();
    return copy;
}

}  // namespace eng
