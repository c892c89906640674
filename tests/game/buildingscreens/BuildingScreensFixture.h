#pragma once
// The fortress buildings' screens on the real main screen, templates and tables, with the record's clock
// fixed (moved by the test) in the zone UTC+8: helpers to set stocks, open second panels and find the
// live children of a list.
#include <string>
#include <vector>

#include "Main/UI/MainPanel.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/time/Clock.h"
#include "game/itemscreens/ItemScreensFixture.h"

namespace buildingscreens {

class BuildingScreensTest : public itemscreens::ItemScreensTest {
protected:
    static constexpr const char* Zone = "<+08>-8";

    void SetUp() override {
        eng::Clock::SetZone(Zone);
        Now = Local(12, 10);
        _clock = RecordHooks::SetClock([] { return Now; });
        ItemScreensTest::SetUp();
    }
    void TearDown() override {
        ItemScreensTest::TearDown();
        RecordHooks::SetClock(_clock);
        eng::Clock::SetZone("");
    }

    // Unix seconds of a local time in March 2024 (UTC+8).
    static int64_t Local(int day, int hour, int minute = 0, int second = 0) {
        return eng::Clock::FromLocal(2024, 3, day, hour, minute, second);
    }
    static void SetStock(int materialId, int num) {
        const int have = Record().MaterialNum(materialId);
        if (have < num) Record().AddMaterial(materialId, num - have);
        if (have > num) Record().CostMaterial(materialId, have - num);
    }
    template <class T>
    T* OpenSecond(const char* path) {
        eng::GameObject* go = GM::MainPanel::ShowSecondPanel(path);
        Frames(1);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Children not waiting for their end-of-frame destruction.
    static std::vector<eng::GameObject*> Live(eng::GameObject* go) {
        std::vector<eng::GameObject*> out;
        for (int i = 0; go && i < go->GetTransform().ChildCount(); ++i)
            if (!ChildAt(go, i)->IsDestroying()) out.push_back(ChildAt(go, i));
        return out;
    }

    static inline int64_t Now = 0;

private:
    RecordHooks::Clock _clock = nullptr;
};

}  // namespace buildingscreens
