/*
 * Models the fog as a density that is 0 inside the circle of any listed unit and 1 minus the
 * partial amount elsewhere. Units enter and leave a shared list as they are enabled and disabled.
 * Point queries scan that list directly, while the draw item takes a sorted copy of it, so that
 * its circles come in a stable order.
 */
#include "engine/render/FogOfWar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/res/TemplateFields.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {
std::vector<FogOfWarUnit*>& Listed() {
    static std::vector<FogOfWarUnit*> listed;
    return listed;
}
// Serials only grow, so they give the creation order that the list, kept in enabling order, does
// not.
uint64_t g_nextUnit = 1;
}  // namespace

FogOfWarUnit::FogOfWarUnit() : _serial(g_nextUnit++) {}

FogOfWarUnit::~FogOfWarUnit() {
    // The list holds plain pointers, so a unit still listed must be taken out before it is gone.
    if (_listed) std::erase(Listed(), this);
}

void FogOfWarUnit::SetRadius(float radius) { _radius = radius > 0 ? radius : 0.0f; }

bool FogOfWarUnit::Reveals(Vector2 worldPoint) const {
    Vector2 d = worldPoint - GetTransform().Position().XY();
    // Compares squares to avoid a root: an offset of (3, 4) gives 25, which a radius of 5 just
    // reaches. A radius of 0 still reveals the exact centre.
    return d.SqrMagnitude() <= _radius * _radius;
}

std::vector<FogOfWarUnit*> FogOfWarUnit::Revealing() {
    std::vector<FogOfWarUnit*> out = Listed();
    std::sort(out.begin(), out.end(),
              [](const FogOfWarUnit* a, const FogOfWarUnit* b) { return a->_serial < b->_serial; });
    return out;
}

void FogOfWarUnit::OnEnable() {
    if (!_listed) Listed().push_back(this);
    _listed = true;
}

void FogOfWarUnit::OnDisable() {
    if (_listed) std::erase(Listed(), this);
    _listed = false;
}

void FogOfWarUnit::LoadFields(TemplateFields& fields) {
    float radius = 0;
    if (!fields.Get("Radius", radius)) return;
    if (!(radius >= 0 && std::isfinite(radius)))
        throw TemplateError("field \"Radius\": expected a number of 0 or more");
    _radius = radius;
}

std::unique_ptr<Component> FogOfWarUnit::Clone() const {
    // Built fresh instead of copied, so the clone has its own serial and starts unlisted.
    auto copy = std::make_unique<FogOfWarUnit>();
    copy->_radius = _radius;
    copy->SetEnabled(Enabled());
    return copy;
}

void FogOfWar::SetPartialFog(float amount) { _partial = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

TweenPtr FogOfWar::TweenPartialFog(float amount, float duration) {
    // Each tweened value passes through SetPartialFog, so one outside 0 to 1 is clamped.
    return Tweens::To([this] { return _partial; }, [this](float v) { SetPartialFog(v); }, amount, duration)
        ->SetTarget(this, this);
}

float FogOfWar::FogAt(Vector2 worldPoint) const {
    if (!IsOn()) return 0;
    for (const FogOfWarUnit* unit : Listed())
        if (unit->Reveals(worldPoint)) return 0;
    return 1 - _partial;
}

bool FogOfWar::CollectDrawItem(DrawItem& item) const {
    const Camera* camera = Camera::Main();
    // Returns before anything is written, so item stays untouched when there is no fog to draw.
    if (!IsOn() || !camera) return false;
    const Vector3 lo = camera->BottomLeftWorldPoint(), hi = camera->TopRightWorldPoint();
    item.Kind = DrawKind::Fog;
    item.Quad = {Vector3{lo.X, lo.Y, 0}, Vector3{lo.X, hi.Y, 0}, Vector3{hi.X, hi.Y, 0}, Vector3{hi.X, lo.Y, 0}};
    item.Tint = FogColor;
    // A partial amount of 0.5 gives an alpha of 0.94 x 0.5 = 0.47.
    item.Tint.A = FogColor.A * (1 - _partial);
    item.SortingOrder = DrawOrder;
    for (const FogOfWarUnit* unit : FogOfWarUnit::Revealing()) {
        const Vector3 p = unit->GetTransform().Position();
        item.Clear.push_back({p.X, p.Y, unit->Radius()});
    }
    return true;
}

void FogOfWar::LoadFields(TemplateFields& fields) {
    float amount = 0;
    if (!fields.Get("PartialFog", amount)) return;
    if (!(amount >= 0 && amount <= 1)) throw TemplateError("field \"PartialFog\": expected a number from 0 to 1");
    _partial = amount;
}

std::unique_ptr<Component> FogOfWar::Clone() const {
    auto copy = std::make_unique<FogOfWar>();
    copy->_partial = _partial;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace eng
