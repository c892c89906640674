#pragma once
// RGBA pixels (8 bits a channel), row 0 at the bottom, and their PNG encoding.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/Color.h"

namespace eng {

struct Color32 {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    static Color32 From(const Color& c);
    bool operator==(const Color32&) const = default;
};

class Texture2D {
public:
    // Largest width or height taken, in pixels.
    static constexpr int MaxSide = 8192;

    // width x height pixels filled with fill. A side below 0 or above MaxSide is refused: logged as an
    // error naming what (a path), and the texture is 0 x 0.
    Texture2D(int width, int height, Color32 fill = {}, std::string_view what = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The pixel at (x, y); transparent black outside the texture.
    Color32 GetPixel(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color32 c);
    // Copies the block of source at (srcX, srcY, width, height) to (dstX, dstY); parts outside either
    // texture are left out.
    void CopyPixels(const Texture2D& source, int srcX, int srcY, int width, int height, int dstX = 0, int dstY = 0);
    // Uploads changes (the window front end's textures); headless nothing to do.
    void Apply() {}

    // Rows from the top, 4 bytes a pixel.
    std::vector<uint8_t> TopDownRgba() const;
    // A PNG file: 8-bit RGBA, top row first, deflated through zlib at compression 0 (stored blocks) to 9.
    // Empty when zlib fails.
    std::string EncodeToPNG(int compression = 6) const;
    // Reads an 8-bit RGBA PNG without interlace (any deflate stream, any row filter); nothing when it
    // is not one or is damaged.
    static std::optional<Texture2D> DecodePNG(const std::string& bytes);
    // Encodes and writes the file atomically (the old file stays whole until the new one is complete);
    // false (logged) when the file's folder does not exist: no folder is made.
    bool WritePNG(const std::filesystem::path& file) const;

    const std::vector<uint8_t>& Pixels() const { return _pixels; }

private:
    int _width, _height;
    std::vector<uint8_t> _pixels;  // bottom row first
};

}  // namespace eng
