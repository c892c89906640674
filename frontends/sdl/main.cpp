// holdout: the game in a desktop window (SDL2), and its screenshot mode.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/TablesUtil.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/GameApp.h"
#include "MixerAudio.h"
#include "Rasteriser.h"
#include "Save/RecordFile.h"
#include "ScreenPicture.h"
#include "SdlHandles.h"
#include "TtfText.h"
#include "WindowBattle.h"
#include "WindowGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/Camera.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"

namespace {

struct Options {
    std::string Screenshot, DrawReport, FrameReport;
    std::string Save, SaveText;  // --save: the record file, and its text once read
    double After = 3;
    std::optional<double> QuitAfter;
    win::GameOptions Game;
    bool Help = false;
};

const char* Usage =
    "usage: holdout [options]\n"
    "  (no options)              open the game window at the start screen\n"
    "  --screenshot FILE         headless from a new record (or --save's copy): write a 1080x2340 PNG of the\n"
    "                            main screen, or of --level's battle\n"
    "  --after SECONDS           simulated seconds before the screenshot (default 3; with --level or --trial\n"
    "                            from the battle's start)\n"
    "  --level N                 tooling: pass the start screen, select level N on the level tab and press its\n"
    "                            start (a new record plays level 1 first); an error when N is locked, unknown or\n"
    "                            short of stamina\n"
    "  --trial N                 play trial N (1 to 4) at once as the trial hall starts it (one try is taken),\n"
    "                            then the level tab; with --screenshot or --pick, seeded taps and drags play it\n"
    "  --scene Start|Game        tooling: stop in the start scene with its start button shown, or pass the\n"
    "                            start screen by itself to the main screen\n"
    "  --seed S                  battle seed (default: the device clock; with --screenshot 20261229)\n"
    "  --pick first|random       tap a card of each skill offer at once (default: wait for a click on a card)\n"
    "  --draw-report FILE        with --screenshot: the draw list as JSON (path, kind, rect)\n"
    "  --quit-after SECONDS      close the window after that many real seconds and print frame times\n"
    "  --frame-report FILE       the window: each frame's step, collect, draw and present times (ms) as JSON\n"
    "  --open PATH               open the screen template at PATH (\"Prefabs/UIPanel/Buy2Modal\") over the game\n"
    "                            scene instead of a battle (also with --screenshot and --save); a tab of the\n"
    "                            main screen by its name (\"StoreTab\", \"WeaponTab\", \"RoleTab\",\n"
    "                            \"YaoSaiTab\"); with --scene Game it stands in for a new record's first launch\n"
    "                            of level 1\n"
    "  --save FILE               play on a copy of this player record in a scratch folder (the file is only read)\n"
    "  --help                    this list\n";

struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr uint64_t MaxLevel = 100000;
constexpr uint64_t MaxSeed = uint64_t{1} << 53;

uint64_t WholeNumber(const std::string& name, const std::string& value, uint64_t min, uint64_t max) {
    if (auto n = eng::CommandLine::WholeNumber(value, min, max)) return *n;
    throw BadOption(name + " needs a whole number from " + std::to_string(min) + " to " +
                    (max == MaxSeed ? std::string("2^53") : std::to_string(max)) + ", not '" + value + "'");
}

double Seconds(const std::string& name, const std::string& value) {
    if (auto n = eng::CommandLine::Decimal(value, 0, 1e9)) return *n;
    throw BadOption(name + " needs a number of seconds (digits, at most one point), not '" + value + "'");
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw BadOption(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h")
            o.Help = true;
        else if (a == "--screenshot")
            o.Screenshot = value();
        else if (a == "--draw-report")
            o.DrawReport = value();
        else if (a == "--frame-report")
            o.FrameReport = value();
        else if (a == "--after")
            o.After = Seconds(a, value());
        else if (a == "--quit-after")
            o.QuitAfter = Seconds(a, value());
        else if (a == "--save") {
            o.Save = value();
            if (o.Save.empty()) throw BadOption("--save needs a file");
        } else if (a == "--open") {
            o.Game.Open = value();
            if (o.Game.Open.empty()) throw BadOption("--open needs a template path");
        } else if (a == "--pick") {
            std::string v = value();
            if (v == "first")
                o.Game.Pick = Main::Fight::PickPolicy::First;
            else if (v == "random")
                o.Game.Pick = Main::Fight::PickPolicy::Random;
            else
                throw BadOption("--pick must be first or random, not '" + v + "'");
        } else if (a == "--scene") {
            o.Game.Scene = value();
            if (o.Game.Scene != "Start" && o.Game.Scene != "Game")
                throw BadOption("--scene must be Start or Game, not '" + o.Game.Scene + "'");
        } else if (a == "--level")
            o.Game.Level = static_cast<int>(WholeNumber(a, value(), 1, MaxLevel));
        else if (a == "--trial")
            o.Game.Trial = static_cast<int>(WholeNumber(a, value(), 1, 4));
        else if (a == "--seed")
            o.Game.Seed = WholeNumber(a, value(), 0, MaxSeed);
        else
            throw BadOption("unknown option '" + a + "' (see --help)");
    }
    if (!o.DrawReport.empty() && o.Screenshot.empty()) throw BadOption("--draw-report needs --screenshot");
    if (!o.Game.Scene.empty() && o.Game.Level > 0) throw BadOption("--scene and --level cannot be combined");
    if (o.Game.Trial > 0 && o.Game.Level > 0) throw BadOption("--trial and --level cannot be combined");
    if (o.Game.Trial > 0 && (!o.Game.Scene.empty() || !o.Game.Open.empty()))
        throw BadOption("--trial cannot be combined with --scene or --open");
    if (!o.FrameReport.empty() && !o.Screenshot.empty())
        throw BadOption("--frame-report is for the window, not --screenshot");
    return o;
}

eng::Vector2 ToEngine(float x, float y) { return {x, eng::Camera::ReferenceHeight - y}; }

eng::Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<eng::Key>(static_cast<int>(eng::Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<eng::Key>(static_cast<int>(eng::Key::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return eng::Key::Escape;
        case SDLK_SPACE: return eng::Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::Key::Return;
        case SDLK_BACKSPACE: return eng::Key::Backspace;
        default: return eng::Key::None;
    }
}

bool LetterKey(eng::Key k) { return k >= eng::Key::A && k <= eng::Key::Z; }

// A window position (SDL's window coordinates) on the reference screen (pixels, y down): through the
// renderer's pixels, which a high-density display makes more than the window's.
SDL_FPoint WindowToReference(SDL_Window* window, SDL_Renderer* renderer, const win::View& view, float x, float y) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    return view.ToReference(x * sx, y * sy);
}

// A data and settings folder of its own, never the player's, removed at the end.
struct ScratchHome {
    std::filesystem::path Path;
    explicit ScratchHome(const std::string& kind)
        : Path(std::filesystem::temp_directory_path() / ("holdout-" + kind + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path);
        eng::Paths::SetDataDir(Path / "data");
        eng::Paths::SetConfigDir(Path / "config");
        eng::Settings::Reload();
    }
    ~ScratchHome() {
        // Pending writes land before the folder goes.
        eng::SaveFile::Flush();
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

// Plays in the scratch folder main has set up: a new record, or --save's copy.
int Screenshot(const Options& o, const std::shared_ptr<win::FontSet>& fonts) {
    // The walk hint's wait for a first drag would hold level 1's waves.
    eng::Settings::SetInt("TipWalk", 1);
    win::GameOptions game0 = o.Game;
    if (game0.Seed == 0) game0.Seed = win::GameOptions::DefaultSeed;
    // Without a battle the picture is of the main screen: the start screen is passed by itself.
    if (game0.Level <= 0 && game0.Trial <= 0 && game0.Scene.empty()) game0.Scene = "Game";
    // Nobody plays a picture: a trial gets the seeded taps and drags.
    if (game0.Trial > 0 && game0.Pick == Main::Fight::PickPolicy::Player) game0.Pick = Main::Fight::PickPolicy::First;
    win::WindowGame game;
    bool ok = game.Start(game0);
    if (ok) {
        // The start scene waits on real things (the clock's worker): real time, bounded.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!game.Arrived() && !game.Failed() && !eng::Application::QuitRequested() &&
               std::chrono::steady_clock::now() < deadline) {
            game.Step(eng::Engine::HeadlessFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!game.Arrived() || game.Failed()) {
            // A failed tooling step has said why.
            if (!game.Failed())
                std::fprintf(stderr, "holdout: the %s was not reached\n",
                             game0.Scene == "Start" ? "start screen's start button"
                             : game0.Level > 0      ? "battle of --level"
                                                    : "main screen");
            ok = false;
        }
    }
    if (ok) {
        // Simulated 1/60 s frames, as the headless runner counts them.
        const auto frames = static_cast<long>(std::ceil(o.After / eng::Engine::HeadlessFrameSeconds - 1e-6));
        for (long i = 0; i < frames; ++i) game.Step(eng::Engine::HeadlessFrameSeconds);
    }
    int rc = 0;
    if (!ok) {
        if (!game.Failed()) std::fprintf(stderr, "holdout: the game scene could not be built\n");
        rc = 1;
    } else if (game.Failed()) {
        rc = 1;
    } else {
        const auto& items = eng::DrawList::Current();
        const std::string why = win::WritePicture(items, fonts, o.Screenshot, o.DrawReport);
        if (!why.empty()) {
            std::fprintf(stderr, "holdout: %s\n", why.c_str());
            rc = 1;
        } else {
            std::printf("screenshot %s: %zu items after %.2f s\n", o.Screenshot.c_str(), items.size(), o.After);
        }
    }
    eng::Engine::Reset();
    return rc;
}

int Window(const Options& o, const std::shared_ptr<win::FontSet>& fonts) {
    const win::SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.Ok()) {
        std::fprintf(stderr, "holdout: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Drawing in software, the picture goes to the window through the platform's own framebuffer (X11's
    // shared memory) rather than through a second, GL renderer that uploads the whole picture every
    // frame: under Xvfb that upload was three quarters of a frame. An environment setting still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const win::WindowHandle windowHandle(SDL_CreateWindow("Holdout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                          450, 975, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Window* window = windowHandle.get();
    win::RendererHandle rendererHandle(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!rendererHandle && window) rendererHandle.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    SDL_Renderer* renderer = rendererHandle.get();
    if (!renderer) {
        std::fprintf(stderr, "holdout: no window: %s\n", SDL_GetError());
        return 1;
    }
    // The reference screen is drawn scaled to fit the window's own pixels and letter-boxed (the
    // rasteriser's view); the mouse is mapped back through the same view.
    win::View view;
    auto updateView = [&] {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0) view = win::View::Fit(ow, oh);
    };
    updateView();
    auto toReference = [&](float x, float y) { return WindowToReference(window, renderer, view, x, y); };
    // The player's own record and settings: one game per data folder (start-up finds the lock held).
    std::string lockError;
    const auto locked = GM::GameApp::TryLockDataFolder(&lockError);
    if (locked != eng::FolderLock::Result::Acquired) {
        std::fprintf(stderr, "holdout: %s%s\n",
                     locked == eng::FolderLock::Result::HeldElsewhere ? "another game is running: " : "",
                     lockError.c_str());
        return 1;
    }
    eng::Application::SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    int rc = 0;
    {
        win::MixerAudio audio(eng::Resources::Root() / "Audio");
        eng::AudioSource::SetBackend(&audio);
        win::Rasteriser raster(renderer, fonts);
        win::WindowGame game;
        if (!game.Start(o.Game)) {
            std::fprintf(stderr, "holdout: the game scene could not be built\n");
            rc = 1;
        }
        SDL_StartTextInput();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto last = start;
        std::vector<double> frameMs;
        std::vector<std::array<double, 4>> frameParts;  // step, collect, draw, present
        bool running = rc == 0;
        bool exitScreenShown = false;
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.Focus(true);
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.Focus(false);
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateView();
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            const SDL_FPoint p =
                                toReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                            // The engine's input: the user interface, the world, the field.
                            eng::Input::PointerDown(ToEngine(p.x, p.y));
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            const SDL_FPoint p =
                                toReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                            eng::Input::PointerUp(ToEngine(p.x, p.y));
                        }
                        break;
                    case SDL_MOUSEMOTION: {
                        // Moves while pressed drag; others hover.
                        const SDL_FPoint p =
                            toReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                        eng::Input::PointerMove(ToEngine(p.x, p.y));
                        break;
                    }
                    case SDL_MOUSEWHEEL: {
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        const SDL_FPoint p = toReference(static_cast<float>(mx), static_cast<float>(my));
                        eng::EventSystem::Scroll(ToEngine(p.x, p.y), {e.wheel.preciseX * 60, e.wheel.preciseY * 60});
                        break;
                    }
                    case SDL_TEXTINPUT: eng::Input::TypeText(e.text.text); break;
                    case SDL_KEYDOWN:
                        if (!e.key.repeat) {
                            // F3: the development build's debug view (skeletons name their animation).
                            if (e.key.keysym.sym == SDLK_F3 && eng::Application::IsDevelopmentBuild())
                                raster.DebugView = !raster.DebugView;
                            eng::Key k = KeyOf(e.key.keysym.sym);
                            // Letter keys reach the development components only in development builds.
                            if (k != eng::Key::None && (!LetterKey(k) || eng::Application::IsDevelopmentBuild()))
                                game.KeyDown(k);
                        }
                        break;
                    case SDL_KEYUP: {
                        eng::Key k = KeyOf(e.key.keysym.sym);
                        if (k != eng::Key::None) eng::Input::ReleaseKey(k);
                        break;
                    }
                    default: break;
                }
            }
            const auto frameStart = Clock::now();
            auto ms = [](Clock::time_point a, Clock::time_point b) {
                return std::chrono::duration<double, std::milli>(b - a).count();
            };
            game.Step(std::chrono::duration<double>(frameStart - last).count());
            last = frameStart;
            if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) {
                const bool open = canvas->EndGameObject() != nullptr;
                if (open && !exitScreenShown) std::printf("holdout: the exit screen is open\n");
                exitScreenShown = open;
            }
            const auto stepped = Clock::now();
            // Kept as the list the next frame's pointer events are tested against.
            const auto& items = eng::DrawList::Current();
            const auto collected = Clock::now();
            raster.SetView(view);
            raster.Draw(items);
            const auto drawn = Clock::now();
            SDL_RenderPresent(renderer);
            const auto presented = Clock::now();
            frameMs.push_back(ms(frameStart, presented));
            if (!o.FrameReport.empty())
                frameParts.push_back(
                    {ms(frameStart, stepped), ms(stepped, collected), ms(collected, drawn), ms(drawn, presented)});
            // 60 frames a second on the real clock when vsync does not pace us.
            auto next = frameStart + std::chrono::microseconds(16667);
            auto now = Clock::now();
            if (now < next)
                SDL_Delay(
                    static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()));
            if (eng::Application::QuitRequested()) running = false;
            if (o.QuitAfter && std::chrono::duration<double>(Clock::now() - start).count() >= *o.QuitAfter)
                running = false;
        }
        // Closing: focus loss (which saves), then quit.
        game.Focus(false);
        eng::Engine::SendApplicationQuit();
        eng::SaveFile::Flush();  // quitting waits for the saves
        SDL_StopTextInput();
        if (!frameMs.empty()) {
            std::vector<double> sorted = frameMs;
            std::sort(sorted.begin(), sorted.end());
            std::printf("frames %zu median %.2f ms worst %.2f ms (step, draw and present; budget 16.7 ms)\n",
                        sorted.size(), sorted[sorted.size() / 2], sorted.back());
        }
        if (!o.FrameReport.empty()) {
            nlohmann::ordered_json report;
            report["columns"] = {"step", "collect", "draw", "present"};
            report["frames"] = frameParts;
            std::ofstream f(o.FrameReport);
            f << report.dump() << "\n";
            if (!f) {
                std::fprintf(stderr, "holdout: cannot write '%s'\n", o.FrameReport.c_str());
                rc = 1;
            }
        }
        eng::Engine::Reset();
        eng::AudioSource::SetBackend(nullptr);
        eng::Application::SetUrlOpener(nullptr);
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    GM::GameApp::NameApplication();
    win::WindowGame::SetDriverFactory([] { return std::make_unique<win::WindowBattle>(); });
    Options o;
    try {
        o = Parse(argc, argv);
    } catch (const BadOption& e) {
        std::fprintf(stderr, "holdout: %s\n", e.what());
        return 2;
    }
    if (o.Help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!o.Game.Open.empty())
        if (std::string why = win::WindowGame::CheckScreenPath(o.Game.Open); !why.empty()) {
            std::fprintf(stderr, "holdout: --open: %s\n", why.c_str());
            return 2;
        }
    // --save: refused here when it is no player record, before anything is opened.
    if (!o.Save.empty())
        if (std::string why = RecordFile::Read(o.Save, o.SaveText); !why.empty()) {
            std::fprintf(stderr, "holdout: --save: %s\n", why.c_str());
            return 2;
        }
    // The screenshot, and any battle on a copy, play in a folder of their own.
    std::optional<ScratchHome> home;
    if (!o.Screenshot.empty())
        home.emplace("shot");
    else if (!o.Save.empty())
        home.emplace("save");
    if (!o.Save.empty()) {
        Base::Util::TablesUtil::Load();
        if (std::string why = RecordFile::Install(o.Save, o.SaveText); !why.empty()) {
            std::fprintf(stderr, "holdout: --save: %s\n", why.c_str());
            return 2;
        }
        // A trial without a try left on the record is refused before anything is taken.
        if (o.Game.Trial > 0)
            if (std::string why = Main::Fight::LiLianTrial::CanStart(o.Game.Trial); !why.empty()) {
                std::fprintf(stderr, "holdout: --trial: %s\n", why.c_str());
                return 2;
            }
    }
    std::shared_ptr<win::FontSet> fonts;
    try {
        fonts = std::make_shared<win::FontSet>(win::FontPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdout: %s\n", e.what());
        return 1;
    }
    eng::TextMeasurer::Set(std::make_shared<win::TtfMeasurer>(fonts));
    int rc = o.Screenshot.empty() ? Window(o, fonts) : Screenshot(o, fonts);
    eng::TextMeasurer::Set(nullptr);
    fonts.reset();
    TTF_Quit();
    return rc;
}
