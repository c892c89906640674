#pragma once
// Texts through SDL_ttf: the font, the engine's text measurer over it and a cache of rendered texts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/res/Color.h"
#include "engine/ui/TextMeasurer.h"

namespace win {

// $HOLDOUT_FONT, else the wqy-microhei font of fonts-wqy-microhei.
std::string FontPath();

class FontSet {
public:
    // Throws std::runtime_error naming the path when the font does not open.
    explicit FontSet(std::string path);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    // The font at a whole pixel size (at least 1), opened on first use.
    TTF_Font* At(int pixelSize) const;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    mutable std::map<int, TTF_Font*> _sizes;
};

// Advances and line heights of the real font (the face is not told apart: one font file).
class TtfMeasurer : public eng::TextMeasurer {
public:
    explicit TtfMeasurer(std::shared_ptr<FontSet> fonts) : _fonts(std::move(fonts)) {}
    float Advance(char32_t c, float fontSize, const std::string& face) const override;
    float LineHeight(float fontSize, const std::string& face) const override;

private:
    static constexpr int MeasureSize = 64;
    std::shared_ptr<FontSet> _fonts;
};

// Rendered texts, kept by string, face, size, colour and outline.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts) : _renderer(renderer), _fonts(std::move(fonts)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    // A white-on-colour texture of the text with its outline below, or null for an empty text.
    SDL_Texture* Get(const std::string& text, const std::string& face, int size, eng::Color color, int outline,
                     eng::Color outlineColor, int* width, int* height);
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        int W = 0, H = 0;
    };
    using Key = std::tuple<std::string, std::string, int, uint32_t, int, uint32_t>;
    SDL_Renderer* _renderer;
    std::shared_ptr<FontSet> _fonts;
    std::map<Key, Entry> _entries;
};

}  // namespace win
