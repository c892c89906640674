#pragma once
// The shared fixture of screen tests: the real "Game" scene canvas (with "Match" and "Talk"; a fixture
// may pick "Start" instead through Scene()) and its
// screen manager, the real templates and tables, a fresh player record in a temporary data folder,
// in-memory settings, spies on sounds, toasts and opened addresses, and pointer helpers by child path.
// Time: Advance steps real frames (1/60 s); SetTimeScale drives the scaled clock (0 stops it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace support {

class UiScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene loaded by SetUp.
    virtual const char* Scene() const;
    // True: the level tab's first launch is left to run (the setting "FirstLevel" unset).
    virtual bool FirstLaunch() const { return false; }
    // Destroys the scene's first screen ("Match/MainPanel"), for tests of the canvas without it.
    void RemoveMainScreen();

    Base::UI::CanvasUi& Canvas();
    // The object at a slash path under the canvas ("Match/MainPanel/Top"), or null.
    eng::GameObject* At(const std::string& path);

    // Real seconds of 1/60 s frames (scaled time follows the time scale).
    static void Advance(double realSeconds);
    static void Frames(int n = 1);
    static void SetTimeScale(float scale);

    // Pointer by child path under the canvas, or on an object; false (logged) when it is missing. Each
    // runs one frame so that the event is delivered.
    bool Click(const std::string& path);
    bool Click(eng::GameObject* object);
    bool Press(const std::string& path);
    bool Press(eng::GameObject* object);
    bool Release(const std::string& path);
    bool Release(eng::GameObject* object);
    bool Drag(const std::string& path, eng::Vector2 by, int steps = 4);
    // A tap at a screen point.
    static void TapAt(eng::Vector2 screen);

    // Sound requests seen ("id" each), toasts shown, addresses opened.
    std::vector<std::string> Sounds;
    std::vector<std::string> Toasts;
    std::vector<std::string> OpenedUrls() const;
    int SoundCount(const std::string& id) const;

    TempDirs Dirs;
    LogCapture Logs;

private:
    bool PointAt(eng::GameObject* object, eng::Vector2& screen);
};

}  // namespace support
