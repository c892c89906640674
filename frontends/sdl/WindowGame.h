#pragma once
// The window's game: builds the game scene, steps the engine's frame loop and hands keys to a battle
// driver when one is plugged in (the seam where the playing of a level goes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Keys.h"

namespace win {

// Plays levels inside the window: started once the scene is built, told of keys, asked for overlay lines.
class IBattleDriver {
public:
    virtual ~IBattleDriver() = default;
    virtual void Start(int level, uint64_t seed) = 0;
    // True when the driver used the key (it is then not passed on).
    virtual bool OnKey(eng::Key key) = 0;
    // Lines of the plain text overlay (wave, wall, hero level, bullets, speed, offers, result).
    virtual std::vector<std::string> Overlay() const = 0;
};

struct GameOptions {
    int Level = 0;      // 0: the player's next level
    uint64_t Seed = 20261229;
};

class WindowGame {
public:
    // Installs the driver made by this factory, when one is set (null: the scene alone).
    static void SetDriverFactory(std::function<std::unique_ptr<IBattleDriver>()> factory);

    // Tables, components, the game scene and the seed; false (logged) when the scene cannot be built.
    bool Start(const GameOptions& options);
    // A key went down: the driver's first, then the engine's input.
    void KeyDown(eng::Key key);
    std::vector<std::string> Overlay() const;
    IBattleDriver* Driver() const { return _driver.get(); }

private:
    std::unique_ptr<IBattleDriver> _driver;
};

}  // namespace win
