#pragma once
// Base of drawn user-interface components: colour, raycast target and material; the rectangle of
// its object is the area it draws and takes pointer events in.
//
// Template fields shared by every graphic: "Color": "#RRGGBB[AA]", "RaycastTarget": bool (true),
// "Material": resource path, "TextureOffset": [x, y], "TextureScale": [x, y].
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/Color.h"
#include "engine/ui/DrawList.h"

namespace eng {

class Canvas;
class RectTransform;
class TemplateFields;

// A material by resource path with its texture offset and tiling.
struct Material {
    // The shared grey (disabled-look) material.
    static constexpr const char* GreyPath = "Shader/GrayMaterial";
    std::string Path;
    Vector2 TextureOffset{};
    Vector2 TextureScale{1, 1};
    bool IsGrey() const { return Path == GreyPath; }
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float a) { _color.A = a; }
    bool RaycastTarget = true;

    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    // Sets the material by path (empty: the default one); offset and tiling start again.
    void SetMaterial(const std::string& path) { _material = Material{path}; }

    RectTransform& Rect() const;
    // The nearest enabled canvas at or above the object, or null.
    Canvas* GetCanvas() const;

    // Fills the kind-specific parts of a draw item (quad and tint are already set by the list).
    virtual void Describe(DrawItem& item) const;

protected:
    void Awake() override;
    void LoadGraphicFields(TemplateFields& fields);

    Color _color = Color::White();
    Material _material;
};

}  // namespace eng
