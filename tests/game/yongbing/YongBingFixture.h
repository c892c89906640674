#pragma once
// Mercenary tests: a battle with the shipped tables and templates, the hero's attack at 1000, units placed
// as a battle places them and zombies that stand still with health enough for any test, counting hits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Fight/YongBing/YongBingAttack.h"
#include "Main/Fight/YongBing/YongBingComponents.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "Save/YongBingInst.h"
#include "support/FightFixture.h"

namespace yongbing {

using namespace Main::Fight;

inline YongBingInst Merc(int id, int quality, YongBingUpPosEnum pos = YongBingUpPosEnum::Left) {
    YongBingInst inst(id);
    inst.Quality = quality;
    inst.QualityStar = 0;
    inst.UpPos = pos;
    return inst;
}

class YongBingTest : public fight::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        M->RoleHealtherInst->Attack = 1000;
    }

    // A zombie that stands still, with health enough for any test, counting its hits.
    ZombieInstPtr Stand(eng::Vector3 pos, int kind = 1) {
        ZombieInstPtr z = Spawn(*M, kind, pos);
        z->HealthMax = z->Health = 1000000000;
        Controller(*z).SetStopMove("test", true);
        auto counter = std::make_shared<fight::HitCounter>();
        z->SkillHandlers.push_back(counter);
        Counters.push_back(counter);
        return z;
    }
    static HealtherController& Controller(const Healther& h) {
        return *h.Transform->GetComponent<HealtherController>();
    }
    int Hits(size_t i) const { return Counters[i]->Hits; }

    // A unit of the kind placed as a battle places it, with its attack stopped until Go().
    YongBingAttack& Place(int id, int quality, YongBingUpPosEnum pos = YongBingUpPosEnum::Left) {
        auto record = PlaceYongBing(Merc(id, quality, pos));
        EXPECT_TRUE(record);
        return *record->Transform->GetComponent<YongBingAttack>();
    }

    FightManager* M = nullptr;
    std::vector<std::shared_ptr<fight::HitCounter>> Counters;
};

// A table row's field changed for one test, restored at its end.
template <class T>
class Patch {
public:
    Patch(T& field, T value) : _field(field), _kept(field) { field = value; }
    ~Patch() { _field = _kept; }
    Patch(const Patch&) = delete;
    Patch& operator=(const Patch&) = delete;

private:
    T& _field;
    T _kept;
};

}  // namespace yongbing
