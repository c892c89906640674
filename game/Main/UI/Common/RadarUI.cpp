/*
 * Draws a chart as a mesh of one coloured vertex per side and applies a text outline. SetValues
 * stores new data and marks the vertices dirty, and OnPopulateMesh rebuilds the whole mesh from
 * the current fields.
 */
#include "Main/UI/Common/RadarUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

void RadarUI::SetValues(std::vector<float> newValues, std::vector<float> newValuesMax) {
    values = std::move(newValues);
    valuesMax = std::move(newValuesMax);
    SetVerticesDirty();
}

void RadarUI::OnPopulateMesh(eng::UiMesh& mesh) const {
    mesh.Clear();
    auto* rectTransform = eng::RectTransform::Of(*GetGameObject());
    if (!rectTransform || sides <= 0) return;
    const eng::UiRect rect = rectTransform->Rect();
    const eng::Vector2 c = rect.Center();
    const float r = rect.Width / 2;
    const float w = rect.Width, h = rect.Height;
    for (int i = 0; i < sides; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Lists shorter than sides are allowed: a missing maximum or value counts as 0, which puts
        // that point at the centre.
        const float max = k < valuesMax.size() ? valuesMax[k] : 0;
        const float value = k < values.size() ? values[k] : 0;
        eng::Vector2 p = c;
        if (max != 0) {
            const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
            // With a width of 200, a value of 5 out of 10 lies 50 units from the centre. Values
            // above their maximum are not cut off and reach past the radius.
            p = {c.X + std::sin(angle) * r * value / max, c.Y + std::cos(angle) * r * value / max};
        }
        const eng::Vector2 uv{w != 0 ? (p.X + w / 2) / w : 0, h != 0 ? (p.Y + h / 2) / h : 0};
        mesh.AddVert({p, GetColor(), uv});
    }
    // Five sides give the triangles (0, 1, 4), (1, 2, 4) and (2, 3, 4); fewer than three sides
    // give none.
    for (int j = 0; j <= sides - 3; ++j) mesh.AddTriangle(j, j + 1, sides - 1);
}

void TextOutLine::LoadFields(eng::TemplateFields& fields) {
    fields.Get("OutlineWidth", outlineWidth);
    fields.Get("OutlineColor", outlineColor);
}

void TextOutLine::Start() {
    if (auto* text = GetGameObject()->GetComponent<eng::Text>()) text->SetOutline(outlineWidth, outlineColor);
}

}  // namespace GM
