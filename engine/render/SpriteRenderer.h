#pragma once
// A sprite drawn in the world: a catalogue sprite by resource path, drawn centred on its object at a
// draw size in world units (by default the sprite's pixel size at 100 pixels per unit), tinted by a
// colour with alpha, optionally flipped, and cut by a fill amount (0..1) along an axis from its start
// (left or bottom), as a progress bar fills. A pivot other than the centre shifts the sprite so that
// the pivot point sits on the object (a pivot of (0.5, 0) draws a line upwards from its origin). The front
// end and draw lists read the accessors below.
//
// Template kind "SpriteRenderer", fields: "Sprite": resource path; "Size": [w, h] world units;
// "Color": colour with alpha; "FlipX", "FlipY": bool; "FillAmount": 0..1 (1);
// "FillAxis": "Horizontal" or "Vertical"; "Pivot": [x, y] fractions of the size ([0.5, 0.5]);
// "SortingOrder": integer.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Color.h"

namespace eng {

class TemplateFields;

enum class FillAxis { Horizontal, Vertical };

class SpriteRenderer : public Renderer {
public:
    static constexpr float PixelsPerUnit = 100;

    // The sprite's resource path ("" shows nothing).
    const std::string& SpritePath() const { return _sprite.Path; }
    // Looks the sprite up in the catalogue; a missing one gets the placeholder size (logged once).
    void SetSprite(const std::string& path);
    bool HasSprite() const { return !_sprite.Path.empty(); }
    // Catalogue entry in use (size in pixels, placeholder flag).
    const SpriteInfo& Sprite() const { return _sprite; }
    float PixelWidth() const { return _sprite.Width; }
    float PixelHeight() const { return _sprite.Height; }

    // Draw size in local world units before the fill; the sprite's pixels / 100 unless set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    // Back to the sprite's own size.
    void ResetSize() { _size.reset(); }

    // Colour including alpha.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // 0..1 (clamped): how much of the sprite shows along the fill axis, from its start.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);
    FillAxis GetFillAxis() const { return _fillAxis; }
    void SetFillAxis(FillAxis axis) { _fillAxis = axis; }

    // The point of the sprite placed on the object, as fractions of its size from its bottom-left corner.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    // The drawn part in local units: its centre offset from the object and its size (fill applied).
    Vector2 DrawnCenter() const;
    Vector2 DrawnSize() const;
    // World corners of the drawn part: bottom-left, bottom-right, top-right, top-left (before flips:
    // a flip swaps the texture, not the corners).
    std::array<Vector3, 4> WorldQuad() const;

    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    SpriteInfo _sprite;
    std::optional<Vector2> _size;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    float _fill = 1;
    Vector2 _pivot{0.5f, 0.5f};
    FillAxis _fillAxis = FillAxis::Horizontal;
};

}  // namespace eng
