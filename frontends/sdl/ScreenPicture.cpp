/*
 * Turns a draw list into a PNG, drawn in software, and a JSON report. WritePicture draws into a
 * memory surface, copies the pixels into a texture object and writes that out, then calls
 * DrawReport for the JSON if a report path was given. DrawReport also reads the main camera and
 * the live screen canvas, so the report reflects their state at the time of the call and not only
 * the items passed in. The report must therefore be made while the scene that produced the items
 * is still the current one.
 */
#include "ScreenPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "Base/UI/CanvasUi.h"
#include "Rasteriser.h"
#include "SdlHandles.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

namespace win {

namespace {

constexpr int RefW = static_cast<int>(eng::Camera::ReferenceWidth);
constexpr int RefH = static_cast<int>(eng::Camera::ReferenceHeight);

std::string KindName(eng::DrawKind k) {
    switch (k) {
        case eng::DrawKind::Sprite: return "sprite";
        case eng::DrawKind::Skeleton: return "skeleton";
        case eng::DrawKind::Mesh: return "mesh";
        case eng::DrawKind::Text: return "text";
        case eng::DrawKind::Image: return "image";
        case eng::DrawKind::Fog: return "fog";
    }
    // Reached only by a value outside the kinds above, which is then reported as an image.
    return "image";
}

}  // namespace

nlohmann::ordered_json DrawReport(const std::vector<eng::DrawItem>& items) {
    auto out = nlohmann::ordered_json::array();
    const eng::Camera* cam = eng::Camera::Main();
    for (const auto& item : items) {
        // The box starts inside out, so the first corner sets all four bounds. Corners spanning
        // (10, 20) to (110, 70) give the rect 10, 20, 100, 50. A world item keeps its world
        // coordinates when there is no main camera.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& p : item.Quad) {
            eng::Vector3 s = item.Space == eng::DrawSpace::World && cam ? cam->WorldToScreenPoint(p) : p;
            x0 = std::min(x0, s.X), y0 = std::min(y0, s.Y), x1 = std::max(x1, s.X), y1 = std::max(y1, s.Y);
        }
        nlohmann::ordered_json j;
        j["path"] = item.Path;
        j["kind"] = KindName(item.Kind);
        j["space"] = item.Space == eng::DrawSpace::World ? "world" : "screen";
        j["rect"] = {x0, y0, x1 - x0, y1 - y0};
        if (!item.Sprite.empty()) j["sprite"] = item.Sprite;
        if (!item.Text.empty()) j["text"] = item.Text;
        if (item.Kind == eng::DrawKind::Fog) {
            // The circles left clear, in screen pixels: centre x, y and radius.
            auto clear = nlohmann::ordered_json::array();
            for (const eng::Vector3& c : item.Clear) {
                // Z holds the circle's radius in the item's own units. The centre and a point on
                // the rim are both projected, and their distance in x is the radius in pixels: a
                // centre at x 540 and a rim at 640 give 100.
                const eng::Vector3 centre = cam ? cam->WorldToScreenPoint({c.X, c.Y, 0}) : eng::Vector3{c.X, c.Y, 0};
                const eng::Vector3 edge =
                    cam ? cam->WorldToScreenPoint({c.X + c.Z, c.Y, 0}) : eng::Vector3{c.X + c.Z, c.Y, 0};
                clear.push_back({centre.X, centre.Y, std::fabs(edge.X - centre.X)});
            }
            j["alpha"] = item.Tint.A;
            j["clear"] = std::move(clear);
        }
        out.push_back(std::move(j));
    }
    // The screen canvas's layers ("Match", "Talk", ...), which draw nothing themselves.
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) {
        const eng::Transform& t = canvas->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            eng::GameObject* child = t.GetChild(i)->GetGameObject();
            const eng::RectTransform* rect = eng::RectTransform::Of(*child);
            // Inactive layers and children without a rectangle are left out of the report.
            if (!rect || !child->ActiveInHierarchy()) continue;
            const auto q = rect->WorldCorners();
            nlohmann::ordered_json j;
            j["path"] = eng::DrawList::PathOf(*child);
            j["kind"] = "node";
            j["space"] = "screen";
            // Corners 0 and 2 lie opposite each other, so their difference is the width and
            // height.
            j["rect"] = {q[0].X, q[0].Y, q[2].X - q[0].X, q[2].Y - q[0].Y};
            out.push_back(std::move(j));
        }
    }
    return out;
}

std::string WritePicture(const std::vector<eng::DrawItem>& items, const std::shared_ptr<FontSet>& fonts,
                         const std::string& pngPath, const std::string& reportPath,
                         const std::function<void(SDL_Renderer*)>& extra, int* colours) {
    // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, which the copy loop
    // below relies on. The surface's owner is declared before the renderer's, so the renderer is
    // destroyed first, while its target still exists.
    const SurfaceHandle surfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, RefW, RefH, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Surface* surface = surfaceHandle.get();
    const RendererHandle rendererHandle(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr);
    SDL_Renderer* renderer = rendererHandle.get();
    // A failed surface ends here too, since no renderer is made without one.
    if (!renderer) return std::string("no software renderer: ") + SDL_GetError();
    {
        // The inner scope ends the rasteriser before the pixels are read and before its renderer
        // goes.
        Rasteriser raster(renderer, fonts);
        raster.Draw(items);
        if (extra) extra(renderer);
        // SDL may queue draw commands; presenting carries them out, so the surface holds the whole
        // picture before it is read.
        SDL_RenderPresent(renderer);
    }
    eng::Texture2D tex(RefW, RefH);
    SDL_LockSurface(surface);
    for (int y = 0; y < RefH; ++y) {
        // Rows are stepped by pitch, since a surface row may be longer than its pixels.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        // SDL's row 0 is the top one and goes to y = RefH - 1, as the texture counts y upwards.
        // Alpha is forced to 255, so the picture is opaque.
        for (int x = 0; x < RefW; ++x) tex.SetPixel(x, RefH - 1 - y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255});
    }
    SDL_UnlockSurface(surface);
    if (colours) {
        std::set<uint32_t> seen;
        // At 1080x2340 the grid has 64 rows of 38 points, so the count is at most 2432 and a small
        // detail between the points can be missed.
        for (int y = 0; y < RefH; y += 37)
            for (int x = 0; x < RefW; x += 29) {
                const eng::Color32 c = tex.GetPixel(x, y);
                // Packed as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000; alpha plays no part.
                seen.insert(static_cast<uint32_t>(c.R) << 16 | static_cast<uint32_t>(c.G) << 8 | c.B);
            }
        *colours = static_cast<int>(seen.size());
    }
    if (!tex.WritePNG(pngPath)) return "cannot write '" + pngPath + "'";
    if (!reportPath.empty()) {
        std::ofstream f(reportPath);
        f << DrawReport(items).dump(1) << "\n";
        // A file that did not open leaves the stream failed as well, so one check after the write
        // covers both. The PNG is already on disk by then.
        if (!f) return "cannot write '" + reportPath + "'";
    }
    return {};
}

}  // namespace win
