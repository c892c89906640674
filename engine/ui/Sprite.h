#pragma once
// A picture by resource path, as the placeholder sprite catalogue describes it: its rectangle in its
// texture (pixels), 100 pixels per world unit, and its pixels. A placeholder sprite's texture is its
// catalogue size filled with its tint (made on first use).
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

namespace eng {

class Sprite {
public:
    static constexpr float PixelsPerUnit = 100;

    // The sprite at path (kept for the run); null for an empty path. A path missing from the catalogue
    // gives a placeholder of the catalogue's fixed size (logged once).
    static const Sprite* Load(const std::string& path);
    // Forgets loaded sprites (after the resources root changed).
    static void ClearCache();

    const std::string& Path() const { return _path; }
    // Pixel rectangle in the texture.
    const UiRect& TextureRect() const { return _rect; }
    // Width and height in pixels.
    Vector2 Size() const { return {_rect.Width, _rect.Height}; }
    const Color& Tint() const { return _tint; }
    bool Placeholder() const { return _placeholder; }
    const Texture2D& Texture() const;

    Sprite(std::string path, float width, float height, Color tint, bool placeholder);

private:
    std::string _path;
    UiRect _rect;
    Color _tint;
    bool _placeholder;
    mutable std::unique_ptr<Texture2D> _texture;
};

}  // namespace eng
