#pragma once
// Draws the engine's draw list on an SDL renderer at the renderer's own size: the reference screen
// scaled to fit and letter-boxed (the rectangles are scaled, not the finished picture), world items
// through the main camera, y flipped from the engine's bottom-left origin. Mask clips are applied in
// both spaces as the hit test takes them; the grey material ("Shader/GrayMaterial") draws the
// luminance of the tint; a material's texture offset and scale move a chequer over the placeholder.
#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "TtfText.h"
#include "engine/res/Shape.h"
#include "engine/ui/DrawList.h"

namespace win {

// Placeholder outline of a sprite: the catalogue's, else chosen by its path (box, ellipse, diamond or
// hexagon) so that different sprites look different; Auto for a sprite without a path.
eng::Shape ShapeOf(const std::string& spritePath);

// Where the reference screen (pixels, y down) lands in the renderer's pixels: scaled to fit, centred.
struct View {
    float Scale = 1, X = 0, Y = 0;
    // The view of a renderer of outW x outH pixels; the identity for the reference size.
    static View Fit(int outW, int outH);
    SDL_FPoint ToOutput(float x, float y) const { return {x * Scale + X, y * Scale + Y}; }
    SDL_FPoint ToReference(float x, float y) const { return {(x - X) / Scale, (y - Y) / Scale}; }
};

class Rasteriser {
public:
    Rasteriser(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    // Clears to the background (black bars outside the view) and draws items in order.
    void Draw(const std::vector<eng::DrawItem>& items);
    void SetView(const View& view) { _view = view; }
    const View& GetView() const { return _view; }
    const TextCache& Texts() const { return _texts; }
    // The development build's debug view: skeletons carry their current animation's name.
    bool DebugView = false;

private:
    struct Pt {
        float X, Y;
    };
    void Fan(const std::vector<Pt>& ring, Pt centre, SDL_Color c);
    // The fog: its quad in bands of rows, each band's spans outside the clear circles filled.
    void Fog(const eng::DrawItem& item, SDL_Color c);
    // Shape inscribed in q (Auto: a box); fit: a shape chosen by path, drawn as a box when large or long.
    // Returns the shape drawn.
    eng::Shape Polygon(const std::array<Pt, 4>& q, eng::Shape shape, SDL_Color fill, bool outline, bool fit);
    void Strip(const std::vector<Pt>& outer, const std::vector<Pt>& inner, SDL_Color c);
    void Skeleton(const eng::DrawItem& item);
    void FilledQuad(const std::array<Pt, 4>& q, const eng::DrawItem& item, SDL_Color c);
    void Text(const std::array<Pt, 4>& q, const eng::DrawItem& item, float scale);
    void Triangles(const eng::DrawItem& item, SDL_Color c);
    void Chequer(const std::array<Pt, 4>& q, const eng::DrawItem& item, SDL_Color c);
    Pt ToScreen(const eng::DrawItem& item, const eng::Vector3& p) const;
    SDL_Rect ClipRect(const eng::DrawItem& item) const;

    View _view;
    SDL_Renderer* _renderer;
    std::shared_ptr<FontSet> _fonts;
    TextCache _texts;
};

}  // namespace win
