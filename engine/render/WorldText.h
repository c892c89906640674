#pragma once
// Text drawn in the world at its object (floating numbers, bar labels): the text, a font size in points
// (10 points = 1 world unit of line height: size 5 is half a unit, 50 pixels at the reference screen), a
// colour with alpha, a font or font material by catalogue path, and centred, left or right alignment
// about the object.
//
// Template kind "WorldText", fields: "Text": text; "FontSize": number > 0 (4); "Color": colour with
// alpha; "Font": resource path; "Alignment": "Center", "Left" or "Right"; "SortingOrder": integer.
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/res/Color.h"

namespace eng {

class TemplateFields;

enum class WorldTextAlignment { Center, Left, Right };

class WorldText : public Renderer {
public:
    static constexpr float DefaultFontSize = 4;
    static constexpr float PointsPerUnit = 10;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    // Sizes of 0 or less (and NaN) are refused: the size stays.
    void SetFontSize(float size);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    const std::string& Font() const { return _font; }
    void SetFont(std::string path) { _font = std::move(path); }
    WorldTextAlignment Alignment() const { return _alignment; }
    void SetAlignment(WorldTextAlignment alignment) { _alignment = alignment; }

    // Where the text is anchored, and its line height in world units (scaled by the object).
    Vector3 WorldPosition() const;
    float WorldLineHeight() const;

    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    std::string _text;
    float _fontSize = DefaultFontSize;
    Color _color = Color::White();
    std::string _font;
    WorldTextAlignment _alignment = WorldTextAlignment::Center;
};

}  // namespace eng
