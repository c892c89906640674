/*
 * Holds RGBA bytes bottom row first and converts them to and from PNG, whose rows run from the
 * top. Encoding flips the rows, filters them, deflates them with zlib and wraps the result in
 * chunks of length, type, data and CRC. Decoding walks those chunks, checks each CRC, inflates the
 * joined data, undoes the row filters and flips the rows back while setting pixels. Both
 * directions share the signature, the CRC and the big-endian number layout. The pixel accessors
 * rely on _width and _height matching the buffer, which the constructor sets up.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <zlib.h>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// Clamping comes first so that the byte cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Built once, on first use. Entry n is what remains of byte n after eight shifts of the
// bit-reversed CRC-32 polynomial, so Crc can take a whole byte per step.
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
    for (size_t i = from; i < from + count; ++i) c = CrcTable()[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The caller must make sure that four bytes exist from at on. The cast to uint8_t keeps a byte of
// 0x80 or more from being sign-extended over the bits already read.
uint32_t Get32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(in[at + i]);
    return v;
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length; hence also the 4 added to the data size below.
    size_t start = out.size();
    out.append(type, 4);
    out += data;
    Put32(out, Crc(out, start, data.size() + 4));
}

// The array has a ninth byte, the terminating zero, so its users pass the length 8 explicitly.
const char Signature[] = "\x89PNG\r\n\x1a\n";

}  // namespace

Color32 Color32::From(const Color& c) { return {Channel(c.R), Channel(c.G), Channel(c.B), Channel(c.A)}; }

namespace {
bool SizeTaken(int width, int height, std::string_view what) {
    if (width >= 0 && height >= 0 && width <= Texture2D::MaxSide && height <= Texture2D::MaxSide) return true;
    Log::Error("texture \"" + std::string(what.empty() ? "(unnamed)" : what) + "\" of " + std::to_string(width) +
               " x " + std::to_string(height) + " pixels refused: 0 to " + std::to_string(Texture2D::MaxSide) +
               " a side");
    return false;
}
}  // namespace

// The size starts at 0 x 0 and is taken over only once accepted, so a refused texture has an empty
// buffer and every coordinate lies outside it.
Texture2D::Texture2D(int width, int height, Color32 fill, std::string_view what) : _width(0), _height(0) {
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
    // Rows are stored one after another without padding: in a texture 4 wide, pixel (1, 2) starts
    // at byte (2 * 4 + 1) * 4 = 36.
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

// Clips pixel by pixel and does not shift the rest: with srcX -2, width 5 and dstX 0, destination
// columns 0 and 1 keep their pixels and source columns 0 to 2 land in columns 2 to 4.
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

std::string Texture2D::EncodeToPNG(int compression) const {
    std::string out(Signature, 8);
    std::string header;
    Put32(header, static_cast<uint32_t>(_width));
    Put32(header, static_cast<uint32_t>(_height));
    // The explicit length 5 is needed because the zero bytes would otherwise end the string after
    // two.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace
    Chunk(out, "IHDR", header);

    // Each row: filter byte 1 (each byte less the one a pixel to its left), then the pixels.
    std::vector<uint8_t> raw;
    std::vector<uint8_t> rgba = TopDownRgba();
    size_t row = static_cast<size_t>(_width) * 4;
    raw.reserve((row + 1) * static_cast<size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        const uint8_t* line = rgba.data() + static_cast<size_t>(y) * row;
        raw.push_back(1);
        // The difference wraps modulo 256, which the decoder's addition reverses: 10 after 250 is
        // stored as 16, and 250 + 16 wraps back to 10. The first pixel has no left neighbour and
        // is stored unchanged.
        for (size_t i = 0; i < row; ++i) raw.push_back(static_cast<uint8_t>(line[i] - (i >= 4 ? line[i - 4] : 0)));
    }
    int level = std::clamp(compression, 0, 9);
    // The worst-case size for this input, so compress2 has room at any level; it then sets size to
    // the length really used, and the string is cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK)
        return {};
    z.resize(size);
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
    // An empty chunk takes 12 bytes: length, type and CRC. Requiring them here keeps the reads of
    // length and type in bounds and the subtraction below from going negative.
    while (at + 12 <= bytes.size() && !ended) {
        uint32_t length = Get32(bytes, at);
        // Compares with what is left instead of adding to at, so a huge length cannot overflow the
        // sum.
        if (length > bytes.size() - at - 12) return std::nullopt;
        std::string type = bytes.substr(at + 4, 4);
        if (Crc(bytes, at + 4, length + 4) != Get32(bytes, at + 8 + length)) return std::nullopt;
        std::string data = bytes.substr(at + 8, length);
        if (type == "IHDR") {
            // The length is tested first; it guarantees the 13 bytes that the substr and the two
            // Get32 calls read.
            if (length != 13 || data.substr(8, 5) != std::string("\x08\x06\x00\x00\x00", 5)) return std::nullopt;
            width = Get32(data, 0);
            height = Get32(data, 4);
            if (width > 16384 || height > 16384) return std::nullopt;
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks; joined in file order
            // they form one zlib stream.
            z += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || z.empty()) return std::nullopt;
    // Inflated through zlib, which checks the stream's own checksum; never more than the rows need.
    size_t row = static_cast<size_t>(width) * 4;
    // One filter byte precedes each row: a picture 2 wide and 3 high needs (8 + 1) * 3 = 27 bytes.
    size_t expected = (row + 1) * height;
    std::vector<uint8_t> raw;
    z_stream s{};
    if (inflateInit(&s) != Z_OK) return std::nullopt;
    s.next_in = reinterpret_cast<Bytef*>(z.data());
    s.avail_in = static_cast<uInt>(z.size());
    int rc = Z_OK;
    // In pieces, so a header naming a huge picture costs only what the stream really holds.
    while (rc == Z_OK && raw.size() <= expected) {
        size_t done = raw.size();
        // Grows by at most 1 MiB a turn, up to one byte beyond expected. That spare byte lets
        // inflate run on to the stream's end when the rows are already full, and exposes a stream
        // that holds too much.
        raw.resize(std::min(expected + 1, done + (size_t{1} << 20)));
        s.next_out = raw.data() + done;
        s.avail_out = static_cast<uInt>(raw.size() - done);
        rc = inflate(&s, Z_NO_FLUSH);
        // Drops the part inflate did not fill, so raw.size() counts real bytes and the next turn
        // continues right after them.
        raw.resize(raw.size() - s.avail_out);
        if (rc == Z_BUF_ERROR && s.avail_in == 0) break;
    }
    // Runs before the result is judged, so zlib's state is released on failure too.
    inflateEnd(&s);
    if (rc != Z_STREAM_END || raw.size() != expected) return std::nullopt;
    Texture2D tex(static_cast<int>(width), static_cast<int>(height));
    // The filters treat the row above the first as zeros.
    std::vector<uint8_t> previous(row, 0), line(row);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = raw.data() + y * (row + 1);
        uint8_t filter = in[0];
        ++in;
        for (size_t i = 0; i < row; ++i) {
            // The already decoded neighbours of this byte's channel: a to the left, b above, c
            // above left, with 0 where the left edge has none.
            int a = i >= 4 ? line[i - 4] : 0, b = previous[i], c = i >= 4 ? previous[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
                case 0: predicted = 0; break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    // The Paeth predictor picks the neighbour closest to a + b - c, with ties
                    // going to a, then b. For a = 10, b = 20, c = 15 the estimate is 15, so c is
                    // chosen.
                    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: return std::nullopt;
            }
            line[i] = static_cast<uint8_t>(in[i] + predicted);
        }
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* px = line.data() + x * 4;
            tex.SetPixel(static_cast<int>(x), static_cast<int>(height - 1 - y), {px[0], px[1], px[2], px[3]});
        }
        // The finished row becomes the one above; the old buffer can be reused uncleared because
        // each byte is written before it is read as a left neighbour.
        std::swap(previous, line);
    }
    return tex;
}

bool Texture2D::WritePNG(const std::filesystem::path& file) const {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    // An empty parent means a bare file name, which goes to the current directory and needs no
    // check. The error_code overload reports a failed lookup as false instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        Log::Error("PNG \"" + file.string() + "\" not written: no folder \"" + folder.string() + "\"");
        return false;
    }
    return Files::WriteAtomic(file, EncodeToPNG());
}

}  // namespace eng
