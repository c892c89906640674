#pragma once
// A radar chart: one point per side, at value / max of half the width from the centre (side 0 up,
// then clockwise; a max of 0 puts the point at the centre), filled as a fan from the last point.
#include <vector>

#include "engine/ui/Mesh.h"

namespace GM {

class RadarUI : public eng::MeshGraphic {
public:
    int sides = 5;
    std::vector<float> valuesMax = std::vector<float>(5, 10);
    std::vector<float> values = std::vector<float>(5, 1);

    void SetValues(std::vector<float> newValues, std::vector<float> newValuesMax);

protected:
    void OnPopulateMesh(eng::UiMesh& mesh) const override;
};

// Sets the outline of the text on its object. Template fields "OutlineWidth", "OutlineColor".
class TextOutLine : public eng::Component {
public:
    float outlineWidth = 0;
    eng::Color outlineColor = eng::Color::Black();
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Start() override;
};

}  // namespace GM
