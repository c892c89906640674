#pragma once
// The window's game. It starts as the game does: the start-up hooks, the scene "Start" with the start
// screen, then the scene "Game" with the main screen once the player presses start (the tooling of
// `--scene`, `--open` and `--level` passes the start screen by itself; `--level` then selects the level
// on the level tab and presses its start). A trial loads the scene "Game" at once (the battle's map and
// camera, and the screen canvas with its screen manager) and hides the main screen. Keys, the pointer and
// focus go to a battle driver when one is plugged in (the seam where the playing of a battle goes). Pointer
// events go to the engine's input: the user interface takes them first, then the world pointer, and
// only what neither takes reaches the driver's field (the hero's drag, field taps).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/Utils/BattleDriver.h"
#include "engine/core/Vector.h"
#include "engine/input/Keys.h"

namespace win {

enum class PointerPhase { Down, Move, Up };

struct GameOptions {
    int Level = 0;      // 0: none; else tooling: past the start screen, the level tab starts this level
    int Trial = 0;      // 1 to 4: with a driver, the first battle is that trial, started as the trial hall does
    uint64_t Seed = 0;  // 0: the window seeds from the device clock, the screenshot from DefaultSeed
    // Player: offers wait for a key or a click; First or Random answer them at once.
    Main::Fight::PickPolicy Pick = Main::Fight::PickPolicy::Player;
    // A screen template opened over the scene instead of a battle (a modal, or a panel when its name
    // ends in "Panel"); empty: the battle.
    std::string Open;
    // Tooling: "Start" stops in the start scene with the start button shown; "Game" passes the start
    // screen by itself (consent given, login and compliance as the store stand-in answers) to the main
    // screen; empty: the person at the window passes it (`Open` passes it by itself).
    std::string Scene;
    static constexpr uint64_t DefaultSeed = 20261229;
};

// Plays levels inside the window: started once the scene is built, stepped every frame, told of keys,
// the pointer and focus. What it shows is the game's own screens.
class IBattleDriver {
public:
    virtual ~IBattleDriver() = default;
    // The first level and seed (see GameOptions) and how offers are answered.
    virtual void Start(const GameOptions& options) = 0;
    // One frame of realDeltaSeconds; the driver steps the engine's frame loop.
    virtual void Step(double realDeltaSeconds) = 0;
    // True when the driver used the key (it is then not passed on).
    virtual bool OnKey(eng::Key key) = 0;
    // The left button on the reference screen (pixels, y up) where nothing above the field took it;
    // true when used.
    virtual bool OnPointer(PointerPhase phase, eng::Vector2 position) = 0;
    // Application focus; losing it saves the player record.
    virtual void OnFocus(bool hasFocus) = 0;
};

class WindowGame {
public:
    // Order of the field among the input's pointer listeners: after the user interface and the world.
    static constexpr int FieldOrder = 150;

    WindowGame() = default;
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;
    ~WindowGame();

    // Installs the driver made by this factory, when one is set (null: the scene alone).
    static void SetDriverFactory(std::function<std::unique_ptr<IBattleDriver>()> factory);

    // With a trial: tables, components and the scene "Game"; false (logged, naming the template) when the
    // scene lacks its map, its camera, its canvas or the canvas's event system. Without: the start-up hooks
    // and the scene "Start"; false when it has no start screen.
    bool Start(const GameOptions& options);
    // The tooling's stop is reached: the start button shown ("Start"), the main screen started with the
    // screen to open opened ("Game", `Open`), or `--level`'s battle running. Always true with a trial or for
    // the person's own start.
    bool Arrived() const;
    // A tooling step failed (the screen to open could not be opened, `--level`'s battle could not start,
    // or the game scene is incomplete).
    bool Failed() const { return _failed; }
    // Empty when path can be opened as a screen: a resource path under "Prefabs/" (no "..", no
    // backslash) of an existing template, or a tab of the main screen ("WeaponTab"); else why not.
    static std::string CheckScreenPath(const std::string& path);
    // One frame: the driver's, else the engine's frame loop alone.
    void Step(double realDeltaSeconds);
    // A key went down: the driver's first, then the engine's input (Esc is the back key there).
    void KeyDown(eng::Key key);
    // Application focus, sent to the engine's components; the driver hears it from there.
    void Focus(bool hasFocus);
    IBattleDriver* Driver() const { return _driver.get(); }

private:
    bool StartScene(const GameOptions& options);
    // The window's focus relay and the field's pointer listener.
    void ListenToField();
    // `--level`'s tooling on the main screen: selects the level's card and presses the level tab's start
    // (or keeps a first launch of that level); empty when its battle runs, else why not.
    std::string PressLevel(int level);
    // The tooling's pass through the start screen, and what it does on the main screen.
    void Tooling();
    std::unique_ptr<IBattleDriver> _driver;
    std::string _screen;  // the screen opened instead of a battle
    int _fieldListener = 0;
    enum class Pass { None, StopAtStart, ToMain };
    Pass _pass = Pass::None;
    bool _startPath = false;
    bool _gameChecked = false;
    bool _opened = false;
    int _level = 0;  // `--level`: the level the tooling starts from the level tab
    bool _levelPressed = false;
    uint64_t _seed = 0;  // `--seed` (0: the device clock's)
    bool _failed = false;
};

}  // namespace win
