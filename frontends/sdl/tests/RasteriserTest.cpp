// The window's rasteriser on a software surface (no window): skeleton figures, flips, poses and texts.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "Figure.h"
#include "Rasteriser.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/res/Catalogues.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"

namespace {

constexpr int W = 1080, H = 2340;

class RasteriserTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Resources::SetRoot(std::string(HOLDOUT_SOURCE_DIR) + "/frontends/sdl/tests/fixtures");
        eng::SkeletonData::ClearCache();
        eng::Catalogues::Reload();
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag(std::string(eng::Camera::MainCameraTag));
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        Surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(Surface, nullptr);
        Renderer = SDL_CreateSoftwareRenderer(Surface);
        ASSERT_NE(Renderer, nullptr);
        Fonts = std::make_shared<win::FontSet>(win::FontPath());
        Raster = std::make_unique<win::Rasteriser>(Renderer, Fonts);
    }
    void TearDown() override {
        Raster.reset();
        SDL_DestroyRenderer(Renderer);
        SDL_FreeSurface(Surface);
        eng::Engine::Reset();
        eng::Resources::ResetRoot();
        eng::SkeletonData::ClearCache();
        eng::Catalogues::Reload();
    }
    eng::SkeletonAnimation* Unit(const char* name, eng::Vector3 at, float flip = 1) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        go->GetTransform().SetLocalScale({flip, 1, 1});
        auto* s = go->AddComponent<eng::SkeletonAnimation>();
        s->AnimationName = "daiji";
        EXPECT_TRUE(s->Initialize("Spine/Test/Figure_SkeletonData"));
        return s;
    }
    void Draw() {
        Raster->Draw(eng::DrawList::Collect());
        SDL_RenderPresent(Renderer);
    }
    // The pixel at a world point (camera at the origin, 100 pixels a unit).
    SDL_Color At(float x, float y) const {
        int px = static_cast<int>(W / 2 + x * 100), py = static_cast<int>(H / 2 - y * 100);
        const auto* row = static_cast<const uint8_t*>(Surface->pixels) + static_cast<size_t>(py) * Surface->pitch;
        return {row[px * 4], row[px * 4 + 1], row[px * 4 + 2], 255};
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& e : Log.Entries()) n += e.Message.find(text) != std::string::npos;
        return n;
    }
    static bool Is(SDL_Color c, uint8_t r, uint8_t g, uint8_t b) { return c.r == r && c.g == g && c.b == b; }
    std::vector<uint8_t> Pixels() const {
        const auto* p = static_cast<const uint8_t*>(Surface->pixels);
        return {p, p + static_cast<size_t>(Surface->pitch) * H};
    }

    SDL_Surface* Surface = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::shared_ptr<win::FontSet> Fonts;
    std::unique_ptr<win::Rasteriser> Raster;
    support::LogCapture Log;
};

TEST_F(RasteriserTest, SlotsAreDrawnInOrderAtTheirBonePosesAndAFlipMirrorsTheFigure) {
    eng::SkeletonAnimation* s = Unit("Zombie", {-2, 0, 0});
    s->TimeScale = 0;  // the set-up pose, held
    Draw();
    // "back" is a red 2 x 2 box round the body bone at (-2, 1); "front" hangs from the arm bone at
    // (-1.5, 1), turned up by 90 degrees: blue from y 1.0 to 1.5, drawn over the red.
    EXPECT_TRUE(Is(At(-2.6f, 0.4f), 255, 0, 0));
    EXPECT_TRUE(Is(At(-1.5f, 1.3f), 0, 0, 255));
    EXPECT_TRUE(Is(At(-1.5f, 0.85f), 255, 0, 0));  // below the arm's attachment: only the body
    EXPECT_FALSE(Is(At(-3.1f, 1.0f), 255, 0, 0));  // beyond the body
    // Flipped, the arm is on the other side.
    s->GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(Is(At(-2.5f, 1.3f), 0, 0, 255));
    EXPECT_TRUE(Is(At(-1.5f, 1.3f), 255, 0, 0));
}

TEST_F(RasteriserTest, AFlippedLabelReadsTheRightWayRound) {
    auto label = [](const char* name, float flip) {
        auto* t = eng::GameObject::Create(name)->AddComponent<eng::WorldText>();
        t->SetText("X10 Ab");
        t->SetFontSize(5);
        t->GetTransform().SetLocalScale({flip, 1, 1});
        return t;
    };
    eng::WorldText* a = label("Plain", 1);
    Draw();
    auto plain = Pixels();
    a->GetGameObject()->SetActive(false);
    label("Flipped", -1);
    Draw();
    EXPECT_EQ(Pixels(), plain);
    // And it is a real text, 50 pixels a line at size 5.
    int lit = 0;
    for (int y = -40; y < 40; ++y)
        for (int x = -150; x < 150; ++x)
            if (At(x / 100.0f, y / 100.0f).r > 200) ++lit;
    EXPECT_GT(lit, 300);
}

TEST_F(RasteriserTest, AWorldSpaceCanvasDrawsItsTextsAtItsOwnScale) {
    // A label of size 30 on a canvas a hundredth of a world unit per canvas unit: 30 pixels a line.
    eng::GameObject* board = eng::GameObject::Create("Board");
    board->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    board->AddComponent<eng::Canvas>()->Mode = eng::RenderMode::WorldSpace;
    eng::RectTransform::Ensure(*board).SetSizeDelta({600, 200});
    eng::GameObject* label = eng::GameObject::Create("Label", &board->GetTransform());
    eng::RectTransform::Ensure(*label).SetSizeDelta({600, 200});
    auto* text = label->AddComponent<eng::Text>();
    text->SetText("X10 Ab");
    text->FontSize = 30;
    Draw();
    int top = 1000, bottom = -1000;
    for (int y = -150; y < 150; ++y)
        for (int x = -300; x < 300; ++x)
            if (At(x / 100.0f, y / 100.0f).r > 200) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom) << "nothing drawn";
    EXPECT_GE(bottom - top, 12);
    EXPECT_LE(bottom - top, 45);
}

TEST_F(RasteriserTest, AnimationsGiveTheirOwnPosesAndPausedTimeHoldsThem) {
    eng::SkeletonAnimation* walker = Unit("Walker", {0, 0, 0});
    eng::SkeletonAnimation* striker = Unit("Striker", {0, 0, 0});
    walker->SetAnimation(0, "yidong", true);
    striker->SetAnimation(0, "gongji", true);
    eng::Engine::RunFrames(12);  // 0.2 s into both
    auto quads = [](const eng::SkeletonAnimation& s) {
        std::vector<float> out;
        for (const win::FigurePart& p : win::PoseFigure(s, 1).Parts)
            for (const eng::Vector3& c : p.Quad) out.insert(out.end(), {c.X, c.Y});
        return out;
    };
    auto walking = quads(*walker);
    EXPECT_NE(walking, quads(*striker));
    EXPECT_EQ(win::MotionOf("yidong"), win::Motion::Walk);
    EXPECT_EQ(win::MotionOf("gongji"), win::Motion::Attack);
    EXPECT_EQ(win::MotionOf("tou dan shou/daiji 1"), win::Motion::Idle);
    EXPECT_EQ(win::MotionOf("beijisha"), win::Motion::Death);
    // Time moves the figure; a paused battle and a held skeleton keep it.
    eng::Engine::RunFrames(6);
    auto later = quads(*walker);
    EXPECT_NE(later, walking);
    eng::Time::SetTimeScale(0);
    eng::Engine::RunFrames(6);
    EXPECT_EQ(quads(*walker), later);
    eng::Time::SetTimeScale(1);
    walker->TimeScale = 0;
    eng::Engine::RunFrames(6);
    EXPECT_EQ(quads(*walker), later);
    // Falling, the figure fades out by the end of its death.
    walker->TimeScale = 1;
    walker->SetAnimation(0, "xiaoshi", false);
    eng::Engine::RunFrames(30);
    for (const win::FigurePart& p : win::PoseFigure(*walker, 1).Parts) EXPECT_LT(p.Tint.A, 0.3f) << p.Slot;
}

TEST_F(RasteriserTest, PartsThatCannotBeDrawnAreLeftOutAndLoggedOncePerSkeleton) {
    eng::SkeletonAnimation* s = Unit("Zombie", {0, 0, 0});
    // "flat" has no width; "crest" shows an attachment only the "elite" skin has, which is no fault.
    auto slots = [&] {
        std::vector<std::string> out;
        for (const win::FigurePart& p : win::PoseFigure(*s, 1).Parts) out.push_back(p.Slot);
        return out;
    };
    EXPECT_EQ(slots(), (std::vector<std::string>{"back", "front"}));
    Draw();
    Draw();
    EXPECT_EQ(Logged("no size"), 1);
    EXPECT_EQ(Logged("crest"), 0);
    ASSERT_TRUE(s->SetSkin("elite"));
    EXPECT_EQ(slots(), (std::vector<std::string>{"back", "front", "crest"}));
    EXPECT_EQ(win::PoseFigure(*s, 1).Parts[2].Outline, eng::Shape::Triangle);
}

TEST(RasterViewTest, TheReferenceScreenFitsTheWindowCentredAndPointsMapBack) {
    struct Case {
        int W, H;
        float Scale, X, Y;
    };
    for (const Case& c : {Case{1080, 2340, 1, 0, 0}, Case{450, 975, 450.0f / 1080, 0, 0},
                          Case{900, 975, 975.0f / 2340, 225, 0}, Case{540, 2000, 0.5f, 0, 415}, Case{0, 0, 1, 0, 0}}) {
        const win::View v = win::View::Fit(c.W, c.H);
        EXPECT_NEAR(v.Scale, c.Scale, 1e-5f) << c.W << "x" << c.H;
        EXPECT_NEAR(v.X, c.X, 1e-3f) << c.W << "x" << c.H;
        EXPECT_NEAR(v.Y, c.Y, 1e-3f) << c.W << "x" << c.H;
        const SDL_FPoint o = v.ToOutput(300, 1200), back = v.ToReference(o.x, o.y);
        EXPECT_NEAR(back.x, 300, 1e-3f);
        EXPECT_NEAR(back.y, 1200, 1e-3f);
    }
}

// A screen-filling image: flat with its material as it is; a texture offset moves a chequer over it,
// a quarter texture unit swapping its cells, and the half-size view draws the same picture smaller.
TEST_F(RasteriserTest, ATextureOffsetMovesAChequerOverThePlaceholder) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Ensure(*canvas).SetSizeDelta({1080, 2340});
    canvas->AddComponent<eng::CanvasScaler>();
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* bg = eng::GameObject::Create("Bg", &canvas->GetTransform());
    eng::RectTransform::Ensure(*bg).SetSizeDelta({800, 800});
    auto* image = bg->AddComponent<eng::Image>();
    image->SetColor({0.8f, 0.6f, 0.4f, 1});
    eng::Engine::RunFrames(1);
    // Points a cell apart (a texture unit is the image, four cells of 200 pixels), in output pixels at a view.
    auto samples = [&](const win::View& v) {
        std::vector<SDL_Color> out;
        for (float x : {-300.0f, -100.0f, 100.0f})
            for (float y : {-300.0f, -100.0f}) {
                const SDL_FPoint o = v.ToOutput(W / 2.0f + x, H / 2.0f - y);
                const auto* row =
                    static_cast<const uint8_t*>(Surface->pixels) + static_cast<size_t>(o.y) * Surface->pitch;
                out.push_back({row[static_cast<int>(o.x) * 4], row[static_cast<int>(o.x) * 4 + 1],
                               row[static_cast<int>(o.x) * 4 + 2], 255});
            }
        return out;
    };
    auto distinct = [](const std::vector<SDL_Color>& cs) {
        std::set<std::tuple<int, int, int>> set;
        for (const SDL_Color& c : cs) set.insert({c.r, c.g, c.b});
        return set.size();
    };
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    Draw();
    const auto plain = samples({});
    EXPECT_EQ(distinct(plain), 1u) << "no pattern without an offset";
    image->GetMaterial().TextureOffset = {0.01f, 0};
    eng::Engine::RunFrames(1);
    Draw();
    const auto moved = samples({});
    EXPECT_EQ(distinct(moved), 2u);
    for (size_t i = 0; i + 2 < moved.size(); i += 2) {
        EXPECT_FALSE(same(moved[i], moved[i + 2])) << "neighbouring cells differ along x, sample " << i;
        EXPECT_FALSE(same(moved[i], moved[i + 1])) << "and along y, sample " << i;
    }
    image->GetMaterial().TextureOffset = {0.26f, 0};
    eng::Engine::RunFrames(1);
    Draw();
    const auto swapped = samples({});
    EXPECT_EQ(distinct(swapped), 2u);
    for (size_t i = 0; i < moved.size(); ++i)
        EXPECT_FALSE(same(swapped[i], moved[i])) << "a cell further, sample " << i;
    // Half the size: the same colours at the same places of the picture.
    const win::View half = win::View::Fit(W / 2, H / 2);
    Raster->SetView(half);
    Draw();
    const auto small = samples(half);
    for (size_t i = 0; i < swapped.size(); ++i) EXPECT_TRUE(same(small[i], swapped[i])) << i;
}

}  // namespace
