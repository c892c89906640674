/*
 * Derives a world text's line height from its font size and object scale, and reads its settings
 * from a template.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"

namespace eng {

void WorldText::SetFontSize(float size) {
    // Infinity is refused as well, since WorldLineHeight multiplies this size.
    if (size > 0 && std::isfinite(size)) _fontSize = size;
}

Vector3 WorldText::WorldPosition() const { return GetTransform().Position(); }

float WorldText::WorldLineHeight() const {
    // Size 4 at a vertical scale of -2 gives 4 / 10 * 2 = 0.8 units; the absolute value keeps a
    // mirrored object's height positive.
    return _fontSize / PointsPerUnit * std::fabs(GetTransform().LossyScale().Y);
}

void WorldText::LoadFields(TemplateFields& fields) {
    fields.Get("Text", _text);
    float size = 0;
    if (fields.Get("FontSize", size)) {
        // Where SetFontSize silently keeps the old size, a bad size in a template throws.
        if (!(size > 0 && std::isfinite(size))) throw TemplateError("field \"FontSize\": expected a number above 0");
        _fontSize = size;
    }
    fields.Get("Color", _color);
    fields.Get("Font", _font);
    std::string alignment;
    if (fields.Get("Alignment", alignment)) {
        if (alignment == "Center")
            _alignment = WorldTextAlignment::Center;
        else if (alignment == "Left")
            _alignment = WorldTextAlignment::Left;
        else if (alignment == "Right")
            _alignment = WorldTextAlignment::Right;
        else
            throw TemplateError("field \"Alignment\": expected \"Center\", \"Left\" or \"Right\", not \"" + alignment +
                                "\"");
    }
    LoadRendererFields(fields);
}

std::unique_ptr<Component> WorldText::Clone() const { return std::make_unique<WorldText>(*this); }

}  // namespace eng
