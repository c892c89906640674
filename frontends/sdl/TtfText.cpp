/*
 * Measures and renders text from a single font file opened at several pixel sizes. FontSet opens a
 * size when it is first asked for and keeps it; TtfMeasurer asks for one fixed size and scales the
 * numbers, while TextCache asks for the real size and keeps the finished texture. The font objects
 * carry an outline setting that TextCache::Get changes, so it puts the setting back to 0 after
 * use.
 */
#include "TtfText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace win {

std::string FontPath() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("HOLDOUT_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

FontSet::FontSet(std::string path) : _path(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    // Opening one size here makes a bad path fail at construction and not at the first text. The
    // font is kept, so At(32) does not open it again.
    TTF_Font* probe = TTF_OpenFont(_path.c_str(), 32);
    if (!probe) throw std::runtime_error("cannot open the font '" + _path + "' (set $HOLDOUT_FONT to a TrueType font)");
    _sizes[32] = probe;
}

FontSet::~FontSet() {
    for (auto& [size, font] : _sizes) TTF_CloseFont(font);
}

TTF_Font* FontSet::At(int pixelSize) const {
    // Clamped before the lookup, so a request for 600 shares the entry of 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = _sizes.find(pixelSize);
    if (it != _sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
    // A failed open is stored as null and not tried again, so callers have to check the result.
    _sizes[pixelSize] = font;
    return font;
}

float TtfMeasurer::Advance(char32_t c, float fontSize, const std::string&) const {
    int advance = 0;
    TTF_Font* font = _fonts->At(MeasureSize);
    // A font that did not open or a glyph without metrics falls back to the headless measurer's
    // estimate.
    if (!font || TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return eng::HeadlessTextMeasurer().Advance(c, fontSize, "");
    // Scaled from the fixed size: an advance of 40 at 64 pixels is 20 at font size 32.
    return advance * fontSize / MeasureSize;
}

float TtfMeasurer::LineHeight(float fontSize, const std::string&) const {
    TTF_Font* font = _fonts->At(MeasureSize);
    if (!font) return fontSize * 1.2f;
    return TTF_FontLineSkip(font) * fontSize / MeasureSize;
}

// Channels are clamped to 0..1 and rounded to bytes, so 0.5 becomes 128. Colours that round to the
// same bytes share a cache entry.
static uint32_t Pack(eng::Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return b(c.R) << 24 | b(c.G) << 16 | b(c.B) << 8 | b(c.A);
}

static SDL_Color ToSdl(eng::Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // The colour's own alpha is not rendered into the text; the glyphs come out opaque.
    return {b(c.R), b(c.G), b(c.B), 255};
}

// The textures belong to the renderer passed in, so the cache must go before that renderer does.
TextCache::~TextCache() {
    for (auto& [key, e] : _entries)
        if (e.Texture) SDL_DestroyTexture(e.Texture);
}

SDL_Texture* TextCache::Get(const std::string& text, const std::string& face, int size, eng::Color color, int outline,
                            eng::Color outlineColor, int* width, int* height) {
    // An empty text leaves width and height untouched. Any texture returned further down stays
    // owned by the cache, and the caller must not destroy it.
    if (text.empty()) return nullptr;
    // Without an outline its colour is keyed as 0, so texts that differ only in that unused colour
    // share one entry.
    Key key{text, face, size, Pack(color), outline, outline > 0 ? Pack(outlineColor) : 0};
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        Entry e;
        TTF_Font* font = _fonts->At(size);
        if (font) {
            TTF_SetFontOutline(font, 0);
            SDL_Surface* fg = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(color), 0);
            if (fg && outline > 0) {
                TTF_SetFontOutline(font, outline);
                SDL_Surface* bg = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(outlineColor), 0);
                TTF_SetFontOutline(font, 0);
                if (bg) {
                    // The outlined rendering is larger by the outline's width on each side, so the
                    // fill is shifted by that much: an outline of 3 puts it at (3, 3). If the
                    // outline could not be rendered, the plain fill is used.
                    SDL_Rect at{outline, outline, fg->w, fg->h};
                    SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(fg, nullptr, bg, &at);
                    SDL_FreeSurface(fg);
                    fg = bg;
                }
            }
            if (fg) {
                e.Texture = SDL_CreateTextureFromSurface(_renderer, fg);
                e.W = fg->w;
                e.H = fg->h;
                SDL_FreeSurface(fg);
            }
        }
        // A failed rendering is stored too, with a null texture, and is not tried again on later
        // calls.
        it = _entries.emplace(std::move(key), e).first;
    }
    *width = it->second.W;
    *height = it->second.H;
    return it->second.Texture;
}

}  // namespace win
