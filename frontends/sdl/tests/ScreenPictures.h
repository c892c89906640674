#pragma once
// Pictures of screens opened through code with their arguments (what a window option cannot give):
// the main screen as the window reaches it (`--scene Game`), the screen opened by a callback, a few
// real seconds of frames, then the draw list rasterised with the window's rasteriser onto a software
// surface and written as PNG and draw report under the test's output folder.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace win::test {

struct ScreenPicture {
    std::filesystem::path Png;
    std::filesystem::path Report;
    nlohmann::json Items;  // the draw report as written
    int Colours = 0;       // distinct colours on a coarse grid of the picture
    std::string Error;     // empty when the picture was written
};

// Starts the window's game without a battle, passes the start screen, runs open, steps settleSeconds
// of frames and writes <folder>/<name>.png and <name>.json.
ScreenPicture PictureScreen(const std::string& name, const std::function<void()>& open, double settleSeconds,
                            const std::filesystem::path& folder);

}  // namespace win::test
