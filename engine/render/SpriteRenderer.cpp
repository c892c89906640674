/*
 * Turns a sprite's settings into the geometry that is drawn. Size gives the full extent, DrawnSize
 * cuts it by the fill, DrawnCenter places what is left, and WorldQuad carries those local corners
 * through the object's transform. None of this is cached, so a changed setting shows in the next
 * call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/res/TemplateFields.h"

namespace eng {

void SpriteRenderer::SetSprite(const std::string& path) {
    if (path.empty()) {
        _sprite = SpriteInfo{};
        return;
    }
    // The entry is kept by value, so Catalogues::Reload does not change it until a path is set
    // again.
    _sprite = Sprites::Get(path);
}

Vector2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    return {_sprite.Width / PixelsPerUnit, _sprite.Height / PixelsPerUnit};
}

// NaN becomes 0 before the clamp, so the drawn size is 0 rather than NaN.
void SpriteRenderer::SetFillAmount(float amount) { _fill = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

Vector2 SpriteRenderer::DrawnSize() const {
    Vector2 s = Size();
    if (_fillAxis == FillAxis::Horizontal)
        s.X *= _fill;
    else
        s.Y *= _fill;
    return s;
}

Vector2 SpriteRenderer::DrawnCenter() const {
    // The fill keeps the start edge (left or bottom) in place; the pivot moves the whole sprite.
    Vector2 full = Size(), drawn = DrawnSize();
    // For a full size of (2, 1), a horizontal fill of 0.5 and a pivot of (0.5, 0), the drawn size
    // is (1, 1) and the centre (-0.5, 0.5): x runs from -1 to 0, y from 0 to 1.
    return {(drawn.X - full.X) / 2 + (0.5f - _pivot.X) * full.X, (drawn.Y - full.Y) / 2 + (0.5f - _pivot.Y) * full.Y};
}

std::array<Vector3, 4> SpriteRenderer::WorldQuad() const {
    Vector2 c = DrawnCenter(), h = DrawnSize() / 2;
    const Transform& t = GetTransform();
    return {t.TransformPoint({c.X - h.X, c.Y - h.Y, 0}), t.TransformPoint({c.X + h.X, c.Y - h.Y, 0}),
            t.TransformPoint({c.X + h.X, c.Y + h.Y, 0}), t.TransformPoint({c.X - h.X, c.Y + h.Y, 0})};
}

void SpriteRenderer::LoadFields(TemplateFields& fields) {
    std::string path;
    if (fields.Get("Sprite", path)) SetSprite(path);
    Vector2 size;
    if (fields.Get("Size", size)) {
        if (size.X < 0 || size.Y < 0) throw TemplateError("field \"Size\": expected sizes of 0 or more");
        SetSize(size);
    }
    fields.Get("Color", _color);
    fields.Get("FlipX", _flipX);
    fields.Get("FlipY", _flipY);
    fields.Get("Pivot", _pivot);
    float fill = 1;
    if (fields.Get("FillAmount", fill)) {
        // Stricter than SetFillAmount, which clamps: a template value out of range is an error.
        // The negated test refuses NaN too.
        if (!(fill >= 0 && fill <= 1)) throw TemplateError("field \"FillAmount\": expected a number from 0 to 1");
        SetFillAmount(fill);
    }
    std::string axis;
    if (fields.Get("FillAxis", axis)) {
        if (axis == "Horizontal")
            _fillAxis = FillAxis::Horizontal;
        else if (axis == "Vertical")
            _fillAxis = FillAxis::Vertical;
        else
            throw TemplateError("field \"FillAxis\": expected \"Horizontal\" or \"Vertical\", not \"" + axis + "\"");
    }
    LoadRendererFields(fields);
}

std::unique_ptr<Component> SpriteRenderer::Clone() const { return std::make_unique<SpriteRenderer>(*this); }

}  // namespace eng
