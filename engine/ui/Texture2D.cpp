#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t Crc(const std::string& bytes, size_t from, size_t count) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < from + count; ++i)
        c = CrcTable()[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t d : data) {
        a = (a + d) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

uint32_t Get32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(in[at + i]);
    return v;
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.append(type, 4);
    out += data;
    Put32(out, Crc(out, start, data.size() + 4));
}

const char Signature[] = "\x89PNG\r\n\x1a\n";

}  // namespace

Color32 Color32::From(const Color& c) { return {Channel(c.R), Channel(c.G), Channel(c.B), Channel(c.A)}; }

namespace {
bool SizeTaken(int width, int height, std::string_view what) {
    if (width >= 0 && height >= 0 && width <= Texture2D::MaxSide && height <= Texture2D::MaxSide) return true;
    Log::Error("texture \"" + std::string(what.empty() ? "(unnamed)" : what) + "\" of " + std::to_string(width) + " x " +
               std::to_string(height) + " pixels refused: 0 to " + std::to_string(Texture2D::MaxSide) + " a side");
    return false;
}
}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill, std::string_view what)
    : _width(0), _height(0) {
    if (SizeTaken(width, height, what)) {
        _width = width;
        _height = height;
    }
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = fill.R;
        _pixels[i + 1] = fill.G;
        _pixels[i + 2] = fill.B;
        _pixels[i + 3] = fill.A;
    }
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    _pixels[i] = c.R;
    _pixels[i + 1] = c.G;
    _pixels[i + 2] = c.B;
    _pixels[i + 3] = c.A;
}

void Texture2D::CopyPixels(const Texture2D& source, int srcX, int srcY, int width, int height, int dstX, int dstY) {
    for (int y = 0; y < height; ++y) {
        int sy = srcY + y, dy = dstY + y;
        if (sy < 0 || sy >= source._height || dy < 0 || dy >= _height) continue;
        for (int x = 0; x < width; ++x) {
            int sx = srcX + x, dx = dstX + x;
            if (sx < 0 || sx >= source._width || dx < 0 || dx >= _width) continue;
            SetPixel(dx, dy, source.GetPixel(sx, sy));
        }
    }
}

std::vector<uint8_t> Texture2D::TopDownRgba() const {
    std::vector<uint8_t> out;
    out.reserve(_pixels.size());
    size_t row = static_cast<size_t>(_width) * 4;
    for (int y = _height - 1; y >= 0; --y) {
        auto begin = _pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row);
        out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    return out;
}

std::string Texture2D::EncodeToPNG() const {
    std::string out(Signature, 8);
    std::string header;
    Put32(header, static_cast<uint32_t>(_width));
    Put32(header, static_cast<uint32_t>(_height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace
    Chunk(out, "IHDR", header);

    // Each row: filter byte 0, then the pixels; the stream is stored (uncompressed) deflate blocks.
    std::vector<uint8_t> raw;
    std::vector<uint8_t> rgba = TopDownRgba();
    size_t row = static_cast<size_t>(_width) * 4;
    raw.reserve((row + 1) * static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
                   rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row));
    }
    std::string z = "\x78\x01";
    size_t at = 0;
    do {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(reinterpret_cast<const char*>(raw.data()) + at, n);
        at += n;
    } while (at < raw.size());
    Put32(z, Adler(raw));
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

std::optional<Texture2D> Texture2D::DecodePNG(const std::string& bytes) {
    if (bytes.size() < 8 || bytes.compare(0, 8, std::string(Signature, 8)) != 0) return std::nullopt;
    size_t at = 8;
    uint32_t width = 0, height = 0;
    std::string z;
    bool ended = false;
    while (at + 12 <= bytes.size() && !ended) {
        uint32_t length = Get32(bytes, at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        std::string type = bytes.substr(at + 4, 4);
        if (Crc(bytes, at + 4, length + 4) != Get32(bytes, at + 8 + length)) return std::nullopt;
        std::string data = bytes.substr(at + 8, length);
        if (type == "IHDR") {
            if (length != 13 || data.substr(8, 5) != std::string("\x08\x06\x00\x00\x00", 5)) return std::nullopt;
            width = Get32(data, 0);
            height = Get32(data, 4);
            if (width > 16384 || height > 16384) return std::nullopt;
        } else if (type == "IDAT") {
            z += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || z.size() < 6) return std::nullopt;
    std::vector<uint8_t> raw;
    size_t p = 2;
    while (true) {
        if (p + 5 > z.size()) return std::nullopt;
        auto b = [&](size_t i) { return static_cast<uint8_t>(z[i]); };
        uint8_t head = b(p);
        if ((head & 0x06) != 0) return std::nullopt;  // only stored blocks
        size_t n = b(p + 1) | (b(p + 2) << 8);
        size_t nn = b(p + 3) | (b(p + 4) << 8);
        if ((n ^ 0xFFFF) != nn || p + 5 + n > z.size()) return std::nullopt;
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(p + 5 + n));
        p += 5 + n;
        if (head & 1) break;
    }
    if (p + 4 > z.size() || Get32(z, p) != Adler(raw)) return std::nullopt;
    size_t row = static_cast<size_t>(width) * 4;
    if (raw.size() != (row + 1) * height) return std::nullopt;
    Texture2D tex(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* line = raw.data() + y * (row + 1);
        if (line[0] != 0) return std::nullopt;
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* px = line + 1 + x * 4;
            tex.SetPixel(static_cast<int>(x), static_cast<int>(height - 1 - y), {px[0], px[1], px[2], px[3]});
        }
    }
    return tex;
}

bool Texture2D::WritePNG(const std::filesystem::path& file) const {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        Log::Error("PNG \"" + file.string() + "\" not written: no folder \"" + folder.string() + "\"");
        return false;
    }
    return Files::WriteAtomic(file, EncodeToPNG());
}

}  // namespace eng
