#pragma once
// Turrets mounted from the record's slots on a battle with still zombies, and where their parts are.
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {

class TurretTest : public HouseEquipTest {
protected:
    // A battle with device id of quality 1 in the slot; the turret's device component.
    template <class T>
    T* Mount(int dataId, HousePartEnum part = HousePartEnum::RightPaoTa) {
        Put(part, dataId, 1);
        M = &StartMounted(1000);
        for (T* device : eng::FindObjectsOfType<T>(true))
            if (device->IsLeft() == (part == HousePartEnum::LeftPaoTa)) return device;
        return nullptr;
    }
    // A zombie of kind 1 standing still at pos with much health, counting its hits.
    ZombieInstPtr Still(eng::Vector3 pos, std::shared_ptr<fight::HitCounter>* hits = nullptr, int health = 1000000) {
        ZombieInstPtr z = Spawn(*M, 1, pos);
        Unit(z).SetStopMove("test", true);
        Unit(z).SetStopAttack("test", true);
        z->Health = z->HealthMax = health;
        if (hits) {
            *hits = std::make_shared<fight::HitCounter>();
            z->SkillHandlers.push_back(*hits);
        }
        return z;
    }
    static double Now() { return eng::Time::ScaledTime(); }
    // Runs in physics steps until done() or seconds pass; the time it took.
    static double RunUntil(const std::function<bool()>& done, double seconds = 10) {
        const double start = Now();
        while (!done() && Now() - start < seconds) Run(0.02);
        return Now() - start;
    }
    static eng::Vector3 PosOf(const ZombieInstPtr& z) { return z->Transform.Get()->GetTransform().Position(); }
    static bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

    FightManager* M = nullptr;
};

}  // namespace houseequip
