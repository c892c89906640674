#pragma once
// Owners of SDL handles: each frees its handle when it goes, on every way out.
#include <SDL.h>

#include <memory>

namespace win {

struct SdlFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree>;

// SDL started with some subsystems; SDL_Quit when it goes, if the start succeeded.
class SdlSession {
public:
    explicit SdlSession(Uint32 flags) : _ok(SDL_Init(flags) == 0) {}
    ~SdlSession() {
        if (_ok) SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool Ok() const { return _ok; }

private:
    bool _ok;
};

}  // namespace win
