// What the window draws is what the pointer hits: a fixture of nested, rotated and world-space masks
// rasterised by the window's rasteriser onto a software surface, every graphic in a colour of its own,
// compared with the event system's hit over a grid of points, at the reference size and at window sizes
// the view scales and letter-boxes to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Rasteriser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int W = static_cast<int>(eng::Camera::ReferenceWidth);
constexpr int H = static_cast<int>(eng::Camera::ReferenceHeight);

struct OutputSize {
    int W, H;
};

class RasterHitTest : public ::testing::TestWithParam<OutputSize> {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Camera::SetScreenSize(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag(std::string(eng::Camera::MainCameraTag));
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
    }
    void TearDown() override { eng::Engine::Reset(); }

    // An image node in a colour of its own (one channel step per object).
    eng::GameObject* Box(const std::string& name, eng::GameObject* parent, eng::Vector2 at, eng::Vector2 size,
                         float turn = 0) {
        eng::GameObject* go = eng::GameObject::Create(name, &parent->GetTransform());
        auto& rect = eng::RectTransform::Ensure(*go);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        go->GetTransform().SetLocalRotation(turn);
        const int n = static_cast<int>(_colours.size()) + 1;
        eng::Color c{static_cast<float>(n * 20 % 256) / 255, static_cast<float>(n * 50 % 256) / 255,
                     static_cast<float>(n * 90 % 256) / 255, 1};
        go->AddComponent<eng::Image>()->SetColor(c);
        _colours[{static_cast<Uint8>(std::lround(c.R * 255)), static_cast<Uint8>(std::lround(c.G * 255)),
                  static_cast<Uint8>(std::lround(c.B * 255))}] = go;
        return go;
    }

    std::map<std::tuple<Uint8, Uint8, Uint8>, eng::GameObject*> _colours;
};

TEST_P(RasterHitTest, TheHitTestAgreesWithTheRasterisedPicture) {
    const OutputSize out = GetParam();
    const win::View view = win::View::Fit(out.W, out.H);
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Ensure(*canvas).SetSizeDelta({1080, 2340});
    canvas->AddComponent<eng::CanvasScaler>();
    canvas->AddComponent<eng::Canvas>();
    // Nested masks: an outer one, a rotated one inside it, graphics sticking out of both.
    eng::GameObject* outer = Box("Outer", canvas, {-200, 300}, {500, 600});
    outer->AddComponent<eng::Mask>();
    Box("Wide", outer, {0, 250}, {900, 120});
    eng::GameObject* turned = Box("Turned", outer, {0, -50}, {300, 300}, 30);
    turned->AddComponent<eng::Mask>();
    Box("Inner", turned, {100, 100}, {300, 200});
    Box("Far", turned, {0, 900}, {100, 100});  // outside both masks: culled
    // A world-space canvas with a mask of its own.
    eng::GameObject* unit = eng::GameObject::Create("Unit");
    unit->GetTransform().SetPosition({2, -4, 0});
    eng::GameObject* world = eng::GameObject::Create("Bubble", &unit->GetTransform());
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    world->AddComponent<eng::Canvas>()->Mode = eng::RenderMode::WorldSpace;
    eng::RectTransform::Ensure(*world).SetSizeDelta({300, 200});
    eng::GameObject* panel = Box("Panel", world, {0, 0}, {300, 200});
    panel->AddComponent<eng::Mask>();
    Box("Spill", panel, {120, 60}, {200, 200});
    eng::Engine::RunFrames(1);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, out.W, out.H, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        win::Rasteriser raster(renderer, nullptr);
        raster.SetView(view);
        raster.Draw(eng::DrawList::Current());
        SDL_RenderPresent(renderer);
    }
    // Points nearer than 2 output pixels to an item's edge or clip are left out (either side is right there).
    const float near = 2 / view.Scale;
    const auto& items = eng::DrawList::Current();
    auto nearEdge = [&](eng::Vector2 s) {
        for (const eng::DrawItem& d : items) {
            if (!d.RaycastTarget) continue;
            const eng::Camera* cam = eng::Camera::Main();
            auto screen = [&](eng::Vector3 p) {
                return d.Space == eng::DrawSpace::World ? cam->WorldToScreenPoint(p).XY() : p.XY();
            };
            for (int i = 0; i < 4; ++i) {
                eng::Vector2 a = screen(d.Quad[i]), b = screen(d.Quad[(i + 1) % 4]);
                eng::Vector2 ab = b - a, ap = s - a;
                float t = std::clamp((ap.X * ab.X + ap.Y * ab.Y) / std::max(1e-6f, ab.SqrMagnitude()), 0.0f, 1.0f);
                if ((a + ab * t - s).SqrMagnitude() < near * near) return true;
            }
            if (d.Clipped) {
                eng::Vector2 lo = screen({d.Clip.X, d.Clip.Y, 0}),
                             hi = screen({d.Clip.X + d.Clip.Width, d.Clip.Y + d.Clip.Height, 0});
                if (std::abs(s.X - lo.X) < near || std::abs(s.X - hi.X) < near || std::abs(s.Y - lo.Y) < near ||
                    std::abs(s.Y - hi.Y) < near)
                    return true;
            }
        }
        return false;
    };
    SDL_LockSurface(surface);
    int compared = 0, differing = 0;
    std::map<eng::GameObject*, int> seen;
    const int step = std::max(5, static_cast<int>(13 * view.Scale));
    for (int y = 2; y < out.H; y += step)
        for (int x = 2; x < out.W; x += step) {
            // The output pixel's centre on the reference screen, y up.
            const SDL_FPoint r = view.ToReference(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const eng::Vector2 s{r.x, static_cast<float>(H) - r.y};
            if (s.X < 0 || s.Y < 0 || s.X >= static_cast<float>(W) || s.Y >= static_cast<float>(H) || nearEdge(s))
                continue;
            const auto* px =
                static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + x * 4;
            auto it = _colours.find({px[0], px[1], px[2]});
            eng::GameObject* drawn = it == _colours.end() ? nullptr : it->second;
            eng::GameObject* hit = eng::EventSystem::RaycastAt(s);
            ++compared;
            ++seen[hit];
            if (drawn != hit && ++differing <= 5)
                ADD_FAILURE() << "at " << s.X << "," << s.Y << " drawn " << (drawn ? drawn->Name() : "nothing")
                              << ", hit " << (hit ? hit->Name() : "nothing");
        }
    SDL_UnlockSurface(surface);
    EXPECT_EQ(differing, 0) << "of " << compared << " points";
    for (const char* name : {"Outer", "Wide", "Turned", "Inner", "Panel", "Spill"}) {
        bool found = false;
        for (auto& [go, n] : seen) found = found || (go && go->Name() == name);
        EXPECT_TRUE(found) << name << " is hit somewhere on the grid";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The reference picture (screenshots), the window's opening size, and a wide window letter-boxed at the sides.
INSTANTIATE_TEST_SUITE_P(Sizes, RasterHitTest,
                         ::testing::Values(OutputSize{W, H}, OutputSize{450, 975}, OutputSize{900, 1000}),
                         [](const auto& info) {
                             return std::to_string(info.param.W) + "x" + std::to_string(info.param.H);
                         });

}  // namespace
