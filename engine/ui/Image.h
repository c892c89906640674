#pragma once
// A picture on the user interface: a sprite (by resource path) tinted by the colour, drawn whole or
// partly by a fill.
//
// Template kind "Image": the graphic fields, and "Sprite": resource path, "ImageType": "Simple" | "Sliced" |
// "Tiled" | "Filled", "FillMethod": "Horizontal" | "Vertical" | "Radial90" | "Radial180" | "Radial360",
// "FillAmount": 0..1, "FillOrigin": int, "FillClockwise": bool, "PreserveAspect": bool,
// "NativeSize": true (size from the sprite).
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace eng {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic, public ILayoutElement {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // The sprite at path (empty: none); a path missing from the catalogue gives a placeholder.
    void SetSprite(const std::string& path);
    // Sprite path, or "" without a sprite.
    std::string SpritePath() const;

    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Makes the rectangle the sprite's pixel size; nothing without a sprite.
    void SetNativeSize();
    // The sprite's pixel size (0 without one).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Describe(DrawItem& item) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    const Sprite* _sprite = nullptr;
    float _fillAmount = 1;
};

}  // namespace eng
