/*
 * Runs a game without a window until it arrives at its main screen, lets a callback open a screen
 * there, and hands the draw list of the last frame to WritePicture for the PNG and the report. A
 * stage that fails fills Error, and the later stages run while Error is empty, so the caller gets
 * the first reason. One font set serves both text measuring and drawing, so layout and picture
 * agree on glyph sizes.
 */
#include "ScreenPictures.h"

#include <fstream>

#include "Main/UI/Common/UiSetup.h"
#include "ScreenPicture.h"
#include "TtfText.h"
#include "WindowGame.h"
#include "engine/core/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextMeasurer.h"

namespace win::test {

namespace {
// Simulated seconds the start screen may take to reach the main screen.
constexpr double MaxStartSeconds = 30;
}  // namespace

ScreenPicture PictureScreen(const std::string& name, const std::function<void()>& open, double settleSeconds,
                            const std::filesystem::path& folder) {
    ScreenPicture out;
    out.Png = folder / (name + ".png");
    out.Report = folder / (name + ".json");
    auto fonts = std::make_shared<FontSet>(FontPath());
    eng::TextMeasurer::Set(std::make_shared<TtfMeasurer>(fonts));
    {
        WindowGame game;
        GameOptions options;
        options.Scene = GM::UiSetup::GameScene;  // past the start screen, as --scene Game
        const int startFrames = static_cast<int>(MaxStartSeconds / eng::Engine::HeadlessFrameSeconds);
        if (!game.Start(options)) {
            out.Error = "the game scene could not be built";
        } else {
            for (int i = 0; i < startFrames && !game.Arrived() && !game.Failed(); ++i)
                game.Step(eng::Engine::HeadlessFrameSeconds);
            if (!game.Arrived()) out.Error = "the main screen was not reached";
        }
        if (out.Error.empty()) {
            open();
            // The extra frame means that even a settle time of 0 steps the game once after open(),
            // so the draw list includes the opened screen.
            const int frames = static_cast<int>(settleSeconds / eng::Engine::HeadlessFrameSeconds) + 1;
            for (int i = 0; i < frames; ++i) game.Step(eng::Engine::HeadlessFrameSeconds);
            out.Error = WritePicture(eng::DrawList::Current(), fonts, out.Png.string(), out.Report.string(), nullptr,
                                     &out.Colours);
        }
        if (out.Error.empty()) {
            std::ifstream f(out.Report);
            // Parsing with exceptions off turns a malformed report into a discarded JSON value
            // instead of a throw.
            out.Items = nlohmann::json::parse(f, nullptr, false);
        }
    }
    // The measurer is global; it is cleared after the inner scope has destroyed the game, which
    // may measure text until then.
    eng::TextMeasurer::Set(nullptr);
    return out;
}

}  // namespace win::test
