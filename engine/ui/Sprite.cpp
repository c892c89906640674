/*
 * Keeps one sprite per path and hands out plain pointers to it, filling the cache from the sprite
 * catalogue and building each texture on first use.
 */
#include "engine/ui/Sprite.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/res/Catalogues.h"

namespace eng {

namespace {
std::mutex gMutex;
std::map<std::string, std::unique_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}
}  // namespace

Sprite::Sprite(std::string path, float width, float height, Color tint, bool placeholder)
    : _path(std::move(path)), _rect{0, 0, width, height}, _tint(tint), _placeholder(placeholder) {}

const Sprite* Sprite::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    // Held from the lookup to the insertion, so two threads asking for the same new path get the
    // same sprite.
    std::lock_guard<std::mutex> lock(gMutex);
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    SpriteInfo info = Sprites::Get(path);
    auto sprite = std::make_unique<Sprite>(path, info.Width, info.Height, info.Tint, info.Placeholder);
    return cache.emplace(path, std::move(sprite)).first->second.get();
}

void Sprite::ClearCache() {
    // Sprites stay alive: images may still point at them. Later loads read the catalogue again.
    std::lock_guard<std::mutex> lock(gMutex);
    static std::vector<std::unique_ptr<Sprite>> retired;
    // Only the owning pointers move, so addresses handed out by Load stay valid. The map then
    // holds nulls, which Load would return as hits unless it is cleared.
    for (auto& [_, s] : Cache()) retired.push_back(std::move(s));
    Cache().clear();
}

const Texture2D& Sprite::Texture() const {
    if (!_texture)
        _texture =
            std::make_unique<Texture2D>(static_cast<int>(std::lround(_rect.Width)),
                                        static_cast<int>(std::lround(_rect.Height)), Color32::From(_tint), _path);
    return *_texture;
}

}  // namespace eng
