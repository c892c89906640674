#pragma once
// The reference screen as a picture: the draw list rasterised onto a 1080x2340 software surface and
// written as PNG, and the draw list as a JSON report (path, kind, space, rectangle with y up, sprite,
// text; then the screen canvas's layers as "node"). The screenshot mode and the screen pictures of the
// tests share it.
#include <SDL.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"

namespace win {

class FontSet;

nlohmann::ordered_json DrawReport(const std::vector<eng::DrawItem>& items);

// Rasterises items (then extra, when set, on the same renderer) and writes the PNG, and the report when
// reportPath is not empty; colours (when set) gets the number of distinct colours on a coarse grid of
// the picture. Empty on success, else what failed.
std::string WritePicture(const std::vector<eng::DrawItem>& items, const std::shared_ptr<FontSet>& fonts,
                         const std::string& pngPath, const std::string& reportPath,
                         const std::function<void(SDL_Renderer*)>& extra = nullptr, int* colours = nullptr);

}  // namespace win
