/*
 * Turns each draw item into filled SDL geometry: Draw clears the output, projects an item's quad
 * through ToScreen, sets its clip and hands it to the drawing method for its kind. ToScreen and
 * ClipRect both end in the current view, so a change of view moves shapes and masks together.
 * Sprites, skeleton parts, partial fills and chequer cells share Polygon, which reports the shape
 * it really drew. Quads keep one corner order throughout, lower-left, upper-left, upper-right,
 * lower-right, and the fills, text axes and chequer all depend on it. Items are painted in list
 * order with blending, so later ones cover earlier ones.
 */
#include "Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Figure.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/res/Catalogues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace win {
namespace {

// Channels outside 0..1 are clamped before the cast, which would otherwise wrap or be undefined.
// 0.5 becomes 127.5 and rounds to 128.
SDL_Color ToSdl(const eng::Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.R), b(c.G), b(c.B), b(c.A)};
}

eng::Color Mul(const eng::Color& a, const eng::Color& b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

// A material that moves or repeats its texture; plain sprites stay flat.
bool Patterned(const eng::DrawItem& item) {
    return item.TextureOffset.X != 0 || item.TextureOffset.Y != 0 || item.TextureScale.X != 1 ||
           item.TextureScale.Y != 1;
}

// Halves the colour but keeps the alpha, so borders and chequer cells fade together with the fill
// they belong to.
SDL_Color Darker(SDL_Color c) {
    return {static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2), static_cast<Uint8>(c.b / 2), c.a};
}

}  // namespace

namespace {
// An FNV-1a hash of the path's bytes; the multiplication is meant to wrap at 32 bits. The same
// path thus gets the same shape in every run, and reordering the table would change the look of
// every sprite that relies on it.
eng::Shape HashedShape(const std::string& spritePath) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : spritePath) h = (h ^ ch) * 16777619u;
    constexpr eng::Shape shapes[4] = {eng::Shape::Box, eng::Shape::Ellipse, eng::Shape::Diamond, eng::Shape::Hexagon};
    return shapes[h % 4];
}
}  // namespace

eng::Shape ShapeOf(const std::string& spritePath) {
    if (spritePath.empty()) return eng::Shape::Auto;
    if (auto info = eng::Sprites::Find(spritePath); info && info->Outline != eng::Shape::Auto) return info->Outline;
    return HashedShape(spritePath);
}

Rasteriser::Rasteriser(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts)
    : _renderer(renderer), _fonts(fonts), _texts(renderer, fonts) {
    // SDL's draw blend mode starts as none, under which translucent fills would overwrite what
    // lies below. Untextured geometry uses this mode as well.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

View View::Fit(int outW, int outH) {
    // An output without area gets the default view, so Scale stays above zero and ToReference can
    // divide by it.
    if (outW <= 0 || outH <= 0) return {};
    View v;
    // The smaller ratio makes the whole reference screen fit, and the spare space is split evenly.
    // An output twice the reference width at the reference height gives Scale 1 and X of half a
    // reference width.
    v.Scale = std::min(static_cast<float>(outW) / eng::Camera::ReferenceWidth,
                       static_cast<float>(outH) / eng::Camera::ReferenceHeight);
    v.X = (static_cast<float>(outW) - eng::Camera::ReferenceWidth * v.Scale) / 2;
    v.Y = (static_cast<float>(outH) - eng::Camera::ReferenceHeight * v.Scale) / 2;
    return v;
}

// The mask's clip as renderer pixels: a world-space canvas's clip goes through the camera first, as the
// hit test takes it in world units. Whole pixels whose centres lie inside, as the renderer fills.
SDL_Rect Rasteriser::ClipRect(const eng::DrawItem& item) const {
    const eng::UiRect& c = item.Clip;
    // Reference pixels, y down.
    float x0 = c.X, x1 = c.X + c.Width;
    // Flipping y swaps the roles of the edges: the clip's upper edge, c.Y + c.Height, becomes the
    // smaller value.
    float top = eng::Camera::ReferenceHeight - (c.Y + c.Height), bottom = eng::Camera::ReferenceHeight - c.Y;
    // The bounds start inside out so that the first corner sets them. All four corners are
    // projected, so a view that turns them yields the box around the result.
    if (item.Space == eng::DrawSpace::World) {
        x0 = top = 1e30f;
        x1 = bottom = -1e30f;
        const eng::Camera* cam = eng::Camera::Main();
        for (auto [x, y] :
             {std::pair{c.X, c.Y}, {c.X, c.Y + c.Height}, {c.X + c.Width, c.Y}, {c.X + c.Width, c.Y + c.Height}}) {
            const eng::Vector3 s = cam ? cam->WorldToScreenPoint({x, y, 0}) : eng::Vector3{x, y, 0};
            x0 = std::min(x0, s.X), x1 = std::max(x1, s.X);
            top = std::min(top, eng::Camera::ReferenceHeight - s.Y),
            bottom = std::max(bottom, eng::Camera::ReferenceHeight - s.Y);
        }
    }
    const SDL_FPoint lo = _view.ToOutput(x0, top), hi = _view.ToOutput(x1, bottom);
    // The edges are rounded, not the size, so two clips that share an edge neither overlap nor
    // leave a gap. A left edge at 10.4 keeps pixel 10, whose centre is 10.5, while one at 10.6
    // starts at pixel 11.
    const int left = static_cast<int>(std::lround(lo.x)), right = static_cast<int>(std::lround(hi.x));
    const int up = static_cast<int>(std::lround(lo.y)), down = static_cast<int>(std::lround(hi.y));
    return {left, up, right - left, down - up};
}

Rasteriser::Pt Rasteriser::ToScreen(const eng::DrawItem& item, const eng::Vector3& p) const {
    eng::Vector3 s = p;
    // Without a main camera a world point is taken as reference pixels unchanged; ClipRect falls
    // back the same way, so an item and its mask stay aligned.
    if (item.Space == eng::DrawSpace::World) {
        if (const eng::Camera* cam = eng::Camera::Main()) s = cam->WorldToScreenPoint(p);
    }
    // Screen pixels of the reference screen, y up -> renderer pixels, y down.
    const SDL_FPoint o = _view.ToOutput(s.X, eng::Camera::ReferenceHeight - s.Y);
    return {o.x, o.y};
}

// Draws a triangle from the centre to each pair of neighbouring ring points. The last point is not
// joined to the first: a closed shape must repeat its first point, and a partial radial fill
// relies on the gap staying open.
void Rasteriser::Fan(const std::vector<Pt>& ring, Pt centre, SDL_Color c) {
    if (ring.size() < 2 || c.a == 0) return;
    // One triangle a call: SDL's software renderer takes two triangles in a call for a rectangle.
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        SDL_Vertex v[3] = {{{centre.X, centre.Y}, c, {0, 0}},
                           {{ring[i].X, ring[i].Y}, c, {0, 0}},
                           {{ring[i + 1].X, ring[i + 1].Y}, c, {0, 0}}};
        SDL_RenderGeometry(_renderer, nullptr, v, 3, nullptr, 0);
    }
}

void Rasteriser::Fog(const eng::DrawItem& item, SDL_Color c) {
    if (c.a == 0) return;
    // The fog covers the bounding box of its projected quad, so a turned quad would still be
    // filled as an upright rectangle.
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const eng::Vector3& p : item.Quad) {
        const Pt s = ToScreen(item, p);
        x0 = std::min(x0, s.X), x1 = std::max(x1, s.X), y0 = std::min(y0, s.Y), y1 = std::max(y1, s.Y);
    }
    struct Circle {
        Pt Centre;
        float Radius;
    };
    std::vector<Circle> circles;
    for (const eng::Vector3& clear : item.Clear) {
        const Pt centre = ToScreen(item, {clear.X, clear.Y, 0});
        // Z is the radius in the item's own units. Projecting a point one radius to the right and
        // measuring the distance applies the camera's zoom and the view's scale in one go.
        const Pt edge = ToScreen(item, {clear.X + clear.Z, clear.Y, 0});
        const float r = std::fabs(edge.X - centre.X);
        if (r > 0) circles.push_back({centre, r});
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    constexpr float Band = 3;  // output pixels of one band
    std::vector<std::pair<float, float>> holes;
    for (float y = y0; y < y1; y += Band) {
        // The last band is cut to the height that remains. Each circle is sampled at the band's
        // middle row: with radius 5 and a row 3 from its centre, half the chord is 4.
        const float h = std::min(Band, y1 - y), mid = y + h / 2;
        holes.clear();
        for (const Circle& circle : circles) {
            const float dy = mid - circle.Centre.Y;
            // Rows that miss or only touch the circle are skipped, which also keeps the square
            // root's argument positive.
            if (std::fabs(dy) >= circle.Radius) continue;
            const float half = std::sqrt(circle.Radius * circle.Radius - dy * dy);
            holes.emplace_back(circle.Centre.X - half, circle.Centre.X + half);
        }
        // Sorting by left edge lets one pass merge overlapping holes, with from as the end of the
        // part already dealt with. Over 0..100 with holes 10..30 and 20..25, it fills 0..10, keeps
        // from at 30 past the second hole, then fills 30..100. No span overlaps another, so
        // translucent fog never blends twice.
        std::sort(holes.begin(), holes.end());
        float from = x0;
        for (const auto& [a, b] : holes) {
            if (a > from) {
                // A hole that starts beyond the right edge is trimmed to it, and the width test
                // drops a span when an earlier hole already reached past that edge.
                const SDL_FRect r{from, y, std::min(a, x1) - from, h};
                if (r.w > 0) SDL_RenderFillRectF(_renderer, &r);
            }
            from = std::max(from, b);
        }
        if (from < x1) {
            const SDL_FRect r{from, y, x1 - from, h};
            SDL_RenderFillRectF(_renderer, &r);
        }
    }
}

// Quads between two polylines of the same length (a ring's edges, a zig-zag's sides).
void Rasteriser::Strip(const std::vector<Pt>& a, const std::vector<Pt>& b, SDL_Color c) {
    if (c.a == 0) return;
    // Each quad is split along the diagonal from a[i] to b[i + 1] and sent as two calls, for the
    // same reason as in Fan. The points are paired by index, so both lines must be built in the
    // same direction.
    for (size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); ++i) {
        SDL_Vertex t1[3] = {
            {{a[i].X, a[i].Y}, c, {0, 0}}, {{b[i].X, b[i].Y}, c, {0, 0}}, {{b[i + 1].X, b[i + 1].Y}, c, {0, 0}}};
        SDL_Vertex t2[3] = {{{a[i].X, a[i].Y}, c, {0, 0}},
                            {{b[i + 1].X, b[i + 1].Y}, c, {0, 0}},
                            {{a[i + 1].X, a[i + 1].Y}, c, {0, 0}}};
        SDL_RenderGeometry(_renderer, nullptr, t1, 3, nullptr, 0);
        SDL_RenderGeometry(_renderer, nullptr, t2, 3, nullptr, 0);
    }
}

// Shape inscribed in quad q (corners lower-left, upper-left, upper-right, lower-right).
eng::Shape Rasteriser::Polygon(const std::array<Pt, 4>& q, eng::Shape shape, SDL_Color fill, bool outline, bool fit) {
    using eng::Shape;
    // Bilinear weights of the four corners: (-1, -1) gives q[0], (-1, 1) gives q[1], (1, 1) gives
    // q[2] and (0, 0) their average. Shapes built from these coordinates therefore follow the
    // quad's rotation, flip and stretch.
    auto at = [&](float u, float v) {  // u, v in -1..1 across the quad
        float a = (1 - u) * (1 - v) / 4, b = (1 - u) * (1 + v) / 4, c = (1 + u) * (1 + v) / 4,
              d = (1 + u) * (1 - v) / 4;
        return Pt{a * q[0].X + b * q[1].X + c * q[2].X + d * q[3].X, a * q[0].Y + b * q[1].Y + c * q[2].Y + d * q[3].Y};
    };
    auto len = [](Pt a, Pt b) { return std::hypot(b.X - a.X, b.Y - a.Y); };
    float halfW = len(q[0], q[3]) / 2, halfH = len(q[0], q[1]) / 2;
    // A shape chosen by path: items filling much of the screen (backgrounds, panels) and long ones stay boxes.
    const float screenArea = eng::Camera::ReferenceWidth * eng::Camera::ReferenceHeight * _view.Scale * _view.Scale;
    // halfW * halfH * 4 is the quad's area, compared with a sixth of the scaled reference screen.
    // A quad of 300 by 90 counts as long, since 150 is more than 3 * 45. Auto must become a box
    // here even without fit, because callers act on the returned shape.
    if (shape == Shape::Auto || (fit && (halfW * halfH * 4 > screenArea / 6 || halfW > 3 * halfH || halfH > 3 * halfW)))
        shape = Shape::Box;
    auto pointsOf = [&](std::initializer_list<std::pair<float, float>> uv, float su, float sv) {
        std::vector<Pt> r;
        for (auto [u, v] : uv) r.push_back(at(u * su, v * sv));
        // The first point is repeated because Fan and Strip do not close a ring themselves.
        r.push_back(r.front());
        return r;
    };
    auto ring = [&](float su, float sv) {
        std::vector<Pt> r;
        switch (shape) {
            case Shape::Auto:
            case Shape::Box: return pointsOf({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, su, sv);
            case Shape::Diamond: return pointsOf({{0, -1}, {-1, 0}, {0, 1}, {1, 0}}, su, sv);
            case Shape::Triangle: return pointsOf({{0, 1}, {1, -1}, {-1, -1}}, su, sv);
            case Shape::Cross: {
                // A diagonal cross (blades): a plus turned by 45 degrees.
                constexpr float a = 0.3f, k = 0.7071f;
                // The points walk round a plus with arms of length 1 and half-width 0.3, and k is
                // the cosine of 45 degrees. The tip corner (0.3, 1) turns to about (-0.49, 0.92),
                // so the cross stays inside the quad.
                for (auto [x, y] : {std::pair{-a, 1.f},
                                    {a, 1.f},
                                    {a, a},
                                    {1.f, a},
                                    {1.f, -a},
                                    {a, -a},
                                    {a, -1.f},
                                    {-a, -1.f},
                                    {-a, -a},
                                    {-1.f, -a},
                                    {-1.f, a},
                                    {-a, a}})
                    r.push_back(at((x - y) * k * su, (x + y) * k * sv));
                r.push_back(r.front());
                return r;
            }
            case Shape::Star:
                for (int i = 0; i <= 10; ++i) {
                    // Starts at the top and steps 36 degrees, alternating between the tips at
                    // radius 1 and the notches at 0.45. Step 10 is a full turn, landing on the
                    // first tip again to close the ring.
                    float ang = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5);
                    float rad = i % 2 ? 0.45f : 1.0f;
                    r.push_back(at(std::cos(ang) * rad * su, std::sin(ang) * rad * sv));
                }
                return r;
            default: {  // ellipse, hexagon, and a ring's outer edge
                // The loop includes i == n, which repeats the starting point. A hexagon has its
                // first corner at the right and the others every 60 degrees.
                int n = shape == Shape::Hexagon ? 6 : 24;
                for (int i = 0; i <= n; ++i) {
                    float ang = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
                    r.push_back(at(std::cos(ang) * su, std::sin(ang) * sv));
                }
                return r;
            }
        }
    };
    Pt centre = at(0, 0);
    const float Border = 5 * _view.Scale;
    if (shape == Shape::Ring) {
        // Both outlines have the same number of points at the same angles, so the strip joins them
        // straight across. The middle is never painted and whatever lies below shows through.
        Strip(ring(1, 1), ring(0.55f, 0.55f), fill);
        return shape;
    }
    if (shape == Shape::ZigZag) {
        // A bolt down the quad's long axis.
        bool upright = halfH >= halfW;
        std::vector<Pt> left, right;
        for (int i = 0; i <= 6; ++i) {
            // Seven points run from -1 to 1 in steps of a third, swinging 0.45 to either side.
            // With 0.4 added on each side the bolt reaches 0.85 at most and stays within the quad.
            float along = -1 + static_cast<float>(i) / 3, across = i % 2 ? 0.45f : -0.45f;
            if (upright) {
                left.push_back(at(across - 0.4f, along));
                right.push_back(at(across + 0.4f, along));
            } else {
                left.push_back(at(along, across - 0.4f));
                right.push_back(at(along, across + 0.4f));
            }
        }
        Strip(left, right, fill);
        return shape;
    }
    // Upright boxes as rectangle fills: far cheaper than triangles in the software renderer.
    auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // The test accepts quads whose left and right sides are vertical and whose top and bottom are
    // level, within 0.01 pixel. A flipped quad passes too, with its corners in another order,
    // hence the min and max below. Anything tilted falls through to the fans.
    if (shape == Shape::Box && near(q[0].X, q[1].X) && near(q[2].X, q[3].X) && near(q[0].Y, q[3].Y) &&
        near(q[1].Y, q[2].Y)) {
        float x0 = std::min(q[0].X, q[2].X), x1 = std::max(q[0].X, q[2].X);
        float y0 = std::min(q[0].Y, q[2].Y), y1 = std::max(q[0].Y, q[2].Y);
        auto fillRect = [&](float ax, float ay, float bx, float by, SDL_Color c) {
            if (c.a == 0 || bx <= ax || by <= ay) return;
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_FRect r{ax, ay, bx - ax, by - ay};
            SDL_RenderFillRectF(_renderer, &r);
        };
        // The border takes 5 reference pixels a side and is left out unless each half-size exceeds
        // three borders, 15 reference pixels, so small items keep their own colour. The four edges
        // and the inside do not overlap, which makes a translucent box blend once everywhere.
        if (outline && halfW > 3 * Border && halfH > 3 * Border) {
            SDL_Color d = Darker(fill);
            fillRect(x0, y0, x1, y0 + Border, d);
            fillRect(x0, y1 - Border, x1, y1, d);
            fillRect(x0, y0 + Border, x0 + Border, y1 - Border, d);
            fillRect(x1 - Border, y0 + Border, x1, y1 - Border, d);
            fillRect(x0 + Border, y0 + Border, x1 - Border, y1 - Border, fill);
        } else {
            fillRect(x0, y0, x1, y1, fill);
        }
        return shape;
    }
    if (outline && halfW > 3 * Border && halfH > 3 * Border) {
        Fan(ring(1, 1), centre, Darker(fill));
        // The inner outline shrinks by a different share on each axis so that the border is
        // equally thick at the sides and at the top: with a Border of 5, halfW 50 gives 0.9 and
        // halfH 25 gives 0.8.
        Fan(ring(1 - Border / halfW, 1 - Border / halfH), centre, fill);
    } else {
        Fan(ring(1, 1), centre, fill);
    }
    return shape;
}

void Rasteriser::FilledQuad(const std::array<Pt, 4>& q, const eng::DrawItem& item, SDL_Color c) {
    float f = std::clamp(item.Fill, 0.0f, 1.0f);
    auto lerp = [](Pt a, Pt b, float t) { return Pt{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; };
    std::array<Pt, 4> part = q;
    // Horizontal keeps the part next to the left side, q[0] to q[1], and Vertical the part next to
    // the bottom, q[0] to q[3]. With f at 0.25 the two moving corners sit a quarter of the way
    // along their edges, so the cut follows a rotated quad.
    switch (item.Method) {
        case eng::FillMethod::Horizontal: part = {q[0], q[1], lerp(q[1], q[2], f), lerp(q[0], q[3], f)}; break;
        case eng::FillMethod::Vertical: part = {q[0], lerp(q[0], q[1], f), lerp(q[3], q[2], f), q[3]}; break;
        default: {
            // Radial: a sweep clockwise from the top, the ring running round the quad's edge.
            float sweep = item.Method == eng::FillMethod::Radial90    ? 0.25f
                          : item.Method == eng::FillMethod::Radial180 ? 0.5f
                                                                      : 1.0f;
            Pt centre = lerp(lerp(q[0], q[2], 0.5f), lerp(q[1], q[3], 0.5f), 0.5f);
            std::vector<Pt> ring;
            // The number of segments grows with the angle covered, at 48 for a full turn plus one:
            // half of a full sweep takes 25. At least two are used, so a tiny fill still has a
            // valid ring.
            int n = std::max(2, static_cast<int>(48 * f * sweep) + 1);
            for (int i = 0; i <= n; ++i) {
                float a = 2 * std::numbers::pi_v<float> * sweep * f * static_cast<float>(i) / static_cast<float>(n);
                float u = std::sin(a), v = std::cos(a);
                // Dividing by the larger coordinate pushes the point from the unit circle out to
                // the edge of the square: at 45 degrees (0.707, 0.707) becomes (1, 1), the corner.
                // Sine and cosine are never both zero, so m cannot be zero.
                float m = std::max(std::abs(u), std::abs(v));
                u /= m;
                v /= m;
                float wa = (1 - u) * (1 - v) / 4, wb = (1 - u) * (1 + v) / 4, wc = (1 + u) * (1 + v) / 4,
                      wd = (1 + u) * (1 - v) / 4;
                ring.push_back({wa * q[0].X + wb * q[1].X + wc * q[2].X + wd * q[3].X,
                                wa * q[0].Y + wb * q[1].Y + wc * q[2].Y + wd * q[3].Y});
            }
            Fan(ring, centre, c);
            return;
        }
    }
    Polygon(part, eng::Shape::Box, c, false, false);
}

void Rasteriser::Text(const std::array<Pt, 4>& q, const eng::DrawItem& item, float scale) {
    std::string face = item.Font;
    eng::Color outlineColor = eng::Color::Black();
    float outlineWidth = 0;
    if (!item.Material.empty()) {
        if (auto f = eng::Fonts::Find(item.Material)) {
            outlineWidth = f->OutlineWidth;
            outlineColor = f->OutlineColor;
        }
    }
    // The view's scale goes into the font size, so glyphs are rendered at their final size instead
    // of being stretched. The floor of 1 keeps a very small text from asking for size 0.
    int size = std::max(1, static_cast<int>(std::lround(item.FontSize * scale * _view.Scale)));
    // The outline is a share of the pixel size: a width of 0.2 at size 40 gives 2 pixels. Any
    // positive width gets at least one, so outlines do not vanish on small text.
    int outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * size * 0.25f))) : 0;
    // The texture is requested with full alpha and the item's alpha is applied through the vertex
    // colour below. A fading text therefore asks for the same texture in every frame.
    eng::Color opaque = item.Tint;
    opaque.A = 1;
    int w = 0, h = 0;
    SDL_Texture* tex = _texts.Get(item.Text, face, size, opaque, outline, outlineColor, &w, &h);
    if (!tex) return;
    // The quad's own axes carry rotation and mirroring; the text sits at its centre.
    auto len = [](Pt a, Pt b) { return std::hypot(b.X - a.X, b.Y - a.Y); };
    float qw = len(q[0], q[3]), qh = len(q[0], q[1]);
    // A quad without width or height gives no direction for the text, and the divisions below need
    // both lengths.
    if (qw <= 0 || qh <= 0) return;
    // With y pointing down, an ordinary quad has ex (1, 0) and ey (0, -1), and their cross product
    // is -1. Mirroring turns ex into (-1, 0) and the product into 1, which is when ex is negated.
    Pt ex{(q[3].X - q[0].X) / qw, (q[3].Y - q[0].Y) / qw}, ey{(q[1].X - q[0].X) / qh, (q[1].Y - q[0].Y) / qh};
    // A mirrored quad (a flipped unit's label) keeps its rotation but reads the right way round.
    if (ex.X * ey.Y - ex.Y * ey.X > 0) ex = {-ex.X, -ex.Y};
    Pt c{(q[0].X + q[2].X) / 2, (q[0].Y + q[2].Y) / 2};
    // The size comes from the texture, not from the quad, so the text is neither stretched nor cut
    // to fit and may reach beyond the quad.
    float hw = w / 2.0f, hh = h / 2.0f;
    auto corner = [&](float u, float v) {
        return SDL_FPoint{c.X + ex.X * u * hw + ey.X * v * hh, c.Y + ex.Y * u * hw + ey.Y * v * hh};
    };
    SDL_Color tint{255, 255, 255, ToSdl(item.Tint).a};
    SDL_Vertex v[4] = {{corner(-1, -1), tint, {0, 1}},
                       {corner(-1, 1), tint, {0, 0}},
                       {corner(1, 1), tint, {1, 0}},
                       {corner(1, -1), tint, {1, 1}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, tex, v, 4, idx, 6);
}

void Rasteriser::Triangles(const eng::DrawItem& item, SDL_Color c) {
    std::vector<SDL_Vertex> v;
    for (const auto& p : item.Triangles) {
        Pt s = ToScreen(item, p);
        v.push_back({{s.X, s.Y}, c, {0, 0}});
    }
    // SDL rejects unindexed geometry whose vertex count is not a multiple of three, so an
    // incomplete last triangle is dropped: 8 points draw as 6.
    v.resize(v.size() / 3 * 3);
    if (!v.empty()) SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

namespace {
// Looks at the object itself and then each parent. A disabled canvas does not end the search, so
// an enabled one further up still counts.
bool UnderCanvas(const eng::GameObject& go) {
    for (const eng::Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<eng::Canvas>(); c && c->Enabled()) return true;
    return false;
}

// Screen pixels per font unit of a text: 1 on the screen; in the world a world text's points, or for a text
// of a world-space canvas its canvas units at the canvas's scale.
float TextScale(const eng::DrawItem& item, float worldTextScale) {
    if (item.Space != eng::DrawSpace::World) return 1;
    const eng::GameObject* go = item.Object.Get();
    const eng::Camera* cam = eng::Camera::Main();
    if (!go || !cam || !UnderCanvas(*go)) return worldTextScale;
    // The absolute value matters for a flipped object, whose negative scale would otherwise give a
    // negative font size. A canvas scale of 0.01 at 100 pixels per unit gives 1.
    return std::fabs(go->GetTransform().LossyScale().X) * cam->PixelsPerUnit();
}
}  // namespace

void Rasteriser::Skeleton(const eng::DrawItem& item) {
    eng::GameObject* go = item.Object.Get();
    if (!go) return;
    const eng::SkeletonAnimation* skeleton = nullptr;
    // An object may hold several skeletons, so the item's sprite path selects the one it was
    // issued for; if two share the path, the later one is used.
    for (auto* s : go->GetComponents<eng::SkeletonAnimation>())
        if (s->SkeletonDataPath == item.Sprite) skeleton = s;
    if (!skeleton) return;
    // Skeleton units are world units in the world and pixels' hundreds on a canvas.
    Figure fig = PoseFigure(*skeleton, UnderCanvas(*go) ? 100.0f : 1.0f);
    for (const FigurePart& part : fig.Parts) {
        std::array<Pt, 4> q;
        for (int i = 0; i < 4; ++i) q[i] = ToScreen(item, part.Quad[i]);
        Polygon(q, part.Outline, ToSdl(Mul(part.Tint, item.Tint)), true, false);
    }
    if (DebugView && !fig.Animation.empty()) {
        // Upright whatever the unit's flip.
        Pt c = ToScreen(item, fig.Centre);
        eng::DrawItem label;
        label.Text = fig.Animation;
        label.FontSize = 22;
        label.Tint = eng::Color::White();
        // Text takes only the centre and the directions from its quad, so a 2-pixel upright square
        // is enough to place the label. The lower corners have the larger y, as these are already
        // output pixels.
        Text({Pt{c.X - 1, c.Y + 1}, Pt{c.X - 1, c.Y - 1}, Pt{c.X + 1, c.Y - 1}, Pt{c.X + 1, c.Y + 1}}, label, 1);
    }
}

// A material's texture offset and scale as a chequer of four cells a texture unit over the quad
// (corners lower-left, upper-left, upper-right, lower-right), so a scrolling background is seen to move.
void Rasteriser::Chequer(const std::array<Pt, 4>& q, const eng::DrawItem& item, SDL_Color c) {
    constexpr float Cells = 4;    // cells per texture unit
    constexpr int MaxCells = 64;  // per side; a finer chequer is left out
    // Splits one side of the quad at the cell borders. Offset 0.1 and scale 1 cover cells 0.4 to
    // 4.4, which gives the fractions 0, 0.15, 0.4, 0.65, 0.9 and 1. The last entry only marks the
    // end and its index is never read.
    auto cuts = [&](float offset, float scale, std::vector<std::pair<float, int>>& out) {
        // Quad fractions where a cell starts, each with its cell's index.
        out.clear();
        if (!std::isfinite(offset) || !std::isfinite(scale)) return false;
        // The whole side shows a single point of the texture, so it lies in one cell, and the
        // divisions by scale are avoided.
        if (std::abs(scale) < 1e-6f) {
            out.push_back({0.0f, static_cast<int>(std::floor(offset * Cells))});
            out.push_back({1.0f, 0});
            return true;
        }
        const float lo = std::min(offset, offset + scale) * Cells, hi = std::max(offset, offset + scale) * Cells;
        // Far from zero a float can no longer place the borders exactly, and ++k would in the end
        // stop advancing. Returning false leaves the plain box as drawn.
        if (hi - lo > MaxCells || std::abs(lo) > 1e6f) return false;
        for (float k = std::floor(lo); k < hi; ++k) {
            const float from = std::max(k, lo);
            out.push_back({(from / Cells - offset) / scale, static_cast<int>(k)});
        }
        out.push_back({(hi / Cells - offset) / scale, 0});
        if (scale < 0) {
            // Fractions then run backwards: put them in order, each cell keeping its index.
            std::vector<std::pair<float, int>> r;
            // Each index moves from the start of its span to the other end. Offset 1 with scale
            // -0.5 first gives 1 for cell 2, 0.5 for cell 3 and the end at 0; reversed, 0 to 0.5
            // is cell 3 and 0.5 to 1 is cell 2.
            for (size_t i = out.size() - 1; i > 0; --i) r.push_back({out[i].first, out[i - 1].second});
            r.push_back({out[0].first, 0});
            out = r;
        }
        return true;
    };
    std::vector<std::pair<float, int>> us, vs;
    if (!cuts(item.TextureOffset.X, item.TextureScale.X, us) || !cuts(item.TextureOffset.Y, item.TextureScale.Y, vs))
        return;
    auto at = [&](float s, float t) {
        // Rounding in the cuts can land slightly outside 0..1, and the clamp keeps the cells
        // within the quad.
        s = std::clamp(s, 0.0f, 1.0f), t = std::clamp(t, 0.0f, 1.0f);
        float a = (1 - s) * (1 - t), b = (1 - s) * t, cc = s * t, d = s * (1 - t);
        return Pt{a * q[0].X + b * q[1].X + cc * q[2].X + d * q[3].X,
                  a * q[0].Y + b * q[1].Y + cc * q[2].Y + d * q[3].Y};
    };
    for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
            // Only the odd cells are painted, as the box below already shows the base colour. The
            // lowest bit also alternates correctly for negative indices, so the pattern runs on
            // across zero.
            if (((us[i].second + vs[j].second) & 1) == 0) continue;
            const float s0 = us[i].first, s1 = us[i + 1].first, t0 = vs[j].first, t1 = vs[j + 1].first;
            if (s1 <= s0 || t1 <= t0) continue;
            Polygon({at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)}, eng::Shape::Box, c, false, false);
        }
}

void Rasteriser::Draw(const std::vector<eng::DrawItem>& items) {
    // The background inside the view, black bars outside it (a clear is far cheaper than a fill).
    SDL_SetRenderDrawColor(_renderer, 24, 26, 30, 255);
    SDL_RenderClear(_renderer);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    const SDL_FPoint lo = _view.ToOutput(0, 0),
                     hi = _view.ToOutput(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
    const float w = static_cast<float>(outW), h = static_cast<float>(outH);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // Left, right, top and bottom bars. When the view fills a direction, its bars have no size,
    // and leftovers under half a pixel from rounding are skipped.
    for (const SDL_FRect& bar : {SDL_FRect{0, 0, lo.x, h}, SDL_FRect{hi.x, 0, w - hi.x, h}, SDL_FRect{0, 0, w, lo.y},
                                 SDL_FRect{0, hi.y, w, h - hi.y}})
        if (bar.w >= 0.5f && bar.h >= 0.5f) SDL_RenderFillRectF(_renderer, &bar);
    const eng::Camera* cam = eng::Camera::Main();
    float worldScale = cam ? cam->PixelsPerUnit() / eng::WorldText::PointsPerUnit : 1;
    for (const auto& item : items) {
        if (item.Tint.A <= 0) continue;
        std::array<Pt, 4> q;
        for (int i = 0; i < 4; ++i) q[i] = ToScreen(item, item.Quad[i]);
        const bool clip = item.Clipped;
        if (clip) {
            // An empty clip is left before it is set on the renderer, so the early exit cannot
            // leave a clip behind for the next item.
            SDL_Rect r = ClipRect(item);
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(_renderer, &r);
        }
        switch (item.Kind) {
            case eng::DrawKind::Sprite:
            case eng::DrawKind::Image: {
                eng::Color colour = item.Tint;
                bool outline = false;
                eng::Shape shape = eng::Shape::Box;
                bool fit = true;
                if (!item.Sprite.empty()) {
                    eng::SpriteInfo info = eng::Sprites::Get(item.Sprite);
                    colour = Mul(info.Tint, item.Tint);
                    outline = true;
                    // The catalogue's outline as it is; one chosen by path is boxed when large or long.
                    fit = info.Outline == eng::Shape::Auto;
                    shape = fit ? HashedShape(item.Sprite) : info.Outline;
                }
                // The grey material: the luminance of the tint, alpha kept.
                if (item.Material == eng::Material::GreyPath) {
                    // Taken after the catalogue's tint is multiplied in, so that colour counts as
                    // well. Pure red becomes 0.299 in each channel, or 76 of 255.
                    const float y = 0.299f * colour.R + 0.587f * colour.G + 0.114f * colour.B;
                    colour = {y, y, y, colour.A};
                }
                SDL_Color c = ToSdl(colour);
                // A partial fill is cut from the plain quad, without the sprite's shape or border;
                // a full one takes the normal path. The chequer needs the returned shape to be a
                // box, since its cells cover the whole quad and would spill past any other
                // outline.
                if (item.Filled && item.Fill < 1)
                    FilledQuad(q, item, c);
                else if (Polygon(q, shape, c, outline, fit) == eng::Shape::Box && Patterned(item))
                    Chequer(q, item, Darker(c));
                break;
            }
            case eng::DrawKind::Skeleton: Skeleton(item); break;
            case eng::DrawKind::Mesh: Triangles(item, ToSdl(item.Tint)); break;
            case eng::DrawKind::Fog: Fog(item, ToSdl(item.Tint)); break;
            case eng::DrawKind::Text: Text(q, item, TextScale(item, worldScale)); break;
        }
        // The clip is renderer state and would otherwise cut the following unclipped items as
        // well.
        if (clip) SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

}  // namespace win
