#pragma once
// Draws the engine's draw list on an SDL renderer whose logical size is the reference screen: world
// items through the main camera, y flipped from the engine's bottom-left origin. Mask clips are
// applied in both spaces as the hit test takes them; the grey material ("Shader/GrayMaterial") draws
// the luminance of the tint.
#include <SDL.h>

#include <memory>
#include <vector>

#include "TtfText.h"
#include "engine/res/Shape.h"
#include "engine/ui/DrawList.h"

namespace win {

// Placeholder outline of a sprite: the catalogue's, else chosen by its path (box, ellipse, diamond or
// hexagon) so that different sprites look different; Auto for a sprite without a path.
eng::Shape ShapeOf(const std::string& spritePath);

class Rasteriser {
public:
    Rasteriser(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    // Clears to the background and draws items in order.
    void Draw(const std::vector<eng::DrawItem>& items);
    const TextCache& Texts() const { return _texts; }
    // The development build's debug view: skeletons carry their current animation's name.
    bool DebugView = false;

private:
    struct Pt {
        float X, Y;
    };
    void Fan(const std::vector<Pt>& ring, Pt centre, SDL_Color c);
    // Shape inscribed in q (Auto: a box); fit: a shape chosen by path, drawn as a box when large or long.
    void Polygon(const std::array<Pt, 4>& q, eng::Shape shape, SDL_Color fill, bool outline, bool fit);
    void Strip(const std::vector<Pt>& outer, const std::vector<Pt>& inner, SDL_Color c);
    void Skeleton(const eng::DrawItem& item);
    void FilledQuad(const std::array<Pt, 4>& q, const eng::DrawItem& item, SDL_Color c);
    void Text(const std::array<Pt, 4>& q, const eng::DrawItem& item, float scale);
    void Triangles(const eng::DrawItem& item, SDL_Color c);
    Pt ToScreen(const eng::DrawItem& item, const eng::Vector3& p) const;
    SDL_Rect ClipRect(const eng::DrawItem& item) const;

    SDL_Renderer* _renderer;
    std::shared_ptr<FontSet> _fonts;
    TextCache _texts;
};

}  // namespace win
