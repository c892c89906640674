#pragma once
// The fortress tab on the real main screen with a fixed game clock: helpers to set building records,
// open and leave the tab, find the map and its buildings, and tap world objects through the camera.
#include <string>

#include "Base/UI/UiSound.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/YaoSai.h"
#include "Main/UI/YaoSaiTabPanel.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/housescreens/HouseScreensFixture.h"

namespace yaosai {

using GM::YaoSai;
using B = BuildTypeEnum;

class YaoSaiTest : public housescreens::HouseScreensTest {
protected:
    static constexpr int64_t Start = 1767009600;  // 2025-12-29 12:00:00 UTC
    static inline int64_t Now = Start;
    static int64_t Clock() { return Now; }

    void SetUp() override {
        Now = Start;
        _clock = RecordHooks::SetClock(&Clock);
        HouseScreensTest::SetUp();
        eng::Settings::SetInt(GM::YaoSaiTabPanel::HelpKey, 1);
        eng::Random::Shared().Seed(7);
    }
    void TearDown() override {
        HouseScreensTest::TearDown();
        RecordHooks::SetClock(_clock);
    }

    static BuildInst& Build(B type) { return *Record().BuildInst(static_cast<int>(type)); }
    // Finished at its default place.
    static BuildInst& Finished(B type) {
        BuildInst& b = Build(type);
        b.IsBuild = true;
        b.BuildStartTime = Now - 7200;
        b.BuildTime = 3600;
        b.LastGenTime = b.BuildStartTime + b.BuildTime;
        const eng::Vector3 p = RecordLookups::BuildDefaultPos(type);
        b.PosX = p.X;
        b.PosY = p.Y;
        return b;
    }
    // Under construction with secondsLeft to go.
    static BuildInst& Building(B type, int64_t secondsLeft) {
        BuildInst& b = Finished(type);
        b.IsBuild = false;
        b.BuildTime = 3600;
        b.BuildStartTime = Now + secondsLeft - b.BuildTime;
        b.LastGenTime = 0;
        return b;
    }

    GM::YaoSaiTabPanel* Tab() {
        eng::GameObject* go = At("Match/MainPanel/YaoSaiTab/Content");
        return go ? go->GetComponent<GM::YaoSaiTabPanel>() : nullptr;
    }
    // Shows the fortress tab and runs a frame (the map's Start).
    YaoSai* Open() {
        EXPECT_TRUE(GM::MainPanel::OpenTab("YaoSaiTab"));
        Frames(1);
        return Map();
    }
    void Leave() {
        EXPECT_TRUE(GM::MainPanel::OpenTab("WeaponTab"));
        Frames(1);
    }
    static YaoSai* Map() {
        YaoSai* map = eng::FindObjectOfType<YaoSai>();
        return map && !map->GetGameObject()->IsDestroying() ? map : nullptr;
    }
    static eng::GameObject* Object(B type) { return Map() ? Map()->BuildObject(type) : nullptr; }
    static eng::GameObject* Part(B type, const std::string& path) { return Under(Object(type), path); }

    // The screen point of a world point.
    static eng::Vector2 ScreenOf(eng::Vector3 world) { return eng::Camera::Main()->WorldToScreenPoint(world).XY(); }
    // A tap on a building's tap area (the centre of its collider).
    void TapBuild(B type) {
        auto* click = Part(type, "Click")->GetComponent<eng::Collider2D>();
        TapAt(ScreenOf(click->GetBounds().Center));
    }
    // The pointer moved to a world point (no press), then a frame.
    static void PointTo(eng::Vector3 world) {
        eng::Input::PointerMove(ScreenOf(world));
        Frames(1);
    }
    int64_t Stamina() { return Record().MaterialNum(MaterialInst::ID_TILI); }

private:
    RecordHooks::Clock _clock = nullptr;
};

}  // namespace yaosai
