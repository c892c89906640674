// The crystals whose effect another part of the battle reads: each reader finds the battle's group by data
// id (its class implements no hook), and without the group reads nothing.
#include <gtest/gtest.h>

#include <functional>

#include "CrystalLogicFixture.h"
#include "Main/Fight/Skill/SkillHeiDongSmall.h"
#include "Main/Fight/Skill/SkillJjjg.h"
#include "Main/Fight/Skill/SkillXf.h"
#include "Main/Fight/Skill/SkillXzdj.h"
#include "Main/Fight/ZombieSkill/Zombie51SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie66SkillHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace crystallogic {
namespace {

// Reads one number per crystal three times: without its group, with it, and with the same group
// under a foreign data id. The middle answer must differ from the first, and the last must equal
// the first. Each table entry holds a function that builds the scene its reader needs and reduces
// the outcome to a float, with -1 for a blade or beam that could not be made. The functions
// receive the base fixture and some cast it to the derived one for its public helpers, so they may
// only be called with a ReaderTest.
struct Reader {
    int Id;
    const char* What;
    std::function<float(CrystalLogicTest&)> Read;
};

class ReaderTest : public CrystalLogicTest {
public:
    using CrystalLogicTest::Learned;
    using CrystalLogicTest::Socket;
    using CrystalLogicTest::Unit;
    using CrystalLogicTest::Zombie;
    FightManager* Manager() { return M; }
};

std::vector<Reader> Readers() {
    return {
        {171, "the small black hole's blast factor",
         [](CrystalLogicTest&) { return SkillHeiDongSmall::CrystalParam(); }},
        {190, "the small whirlwinds' interval",
         [](CrystalLogicTest& t) {
             return SkillXf::SmallXfCrystal(static_cast<ReaderTest&>(t).Manager()->JingShiCombineInsts()).Interval;
         }},
        {213, "the small blade's bonus after two aims",
         [](CrystalLogicTest& t) {
             static_cast<ReaderTest&>(t).Learned(13000);
             eng::GameObject* o = SkillBehaviour::Instantiate(SkillXzdj::TemplatePath, {0, 0, 0});
             auto* blade = o ? o->GetComponent<SkillXzdj>() : nullptr;
             if (!blade) return -1.0f;
             eng::Engine::RunFrames(1);
             blade->RandomTarget();
             blade->RandomTarget();
             const float bonus = blade->DamageAddPct();
             // Removed before returning, since this function runs three times and should start
             // from a new blade each time.
             eng::Object::Destroy(o);
             return bonus;
         }},
        {216, "second beams of a continuous laser",
         [](CrystalLogicTest& t) {
             auto& r = static_cast<ReaderTest&>(t);
             r.Learned(15000);
             r.Zombie({0, -3, 0});
             r.Zombie({2, -2, 0});
             if (!SkillJjjg::Launch(0)) return -1.0f;
             auto beams = eng::FindObjectsOfType<SkillJjjg>();
             const float n = beams.empty() ? -1.0f : static_cast<float>(beams.back()->SecondJjjgs().size());
             // Clears all the beams found, so the next read does not count one left from this
             // read.
             for (auto* b : beams) eng::Object::Destroy(b->GetGameObject());
             return n;
         }},
        {226, "a reviver that will not revive",
         [](CrystalLogicTest& t) {
             auto& r = static_cast<ReaderTest&>(t);
             ZombieInstPtr z = r.Zombie({0, 2, 0});
             Zombie51SkillHandler reviver;
             reviver.OnInit(r.Unit(z));
             return z->IsAddExp ? 1.0f : 0.0f;
         }},
        {235, "the protection against boss 66", [](CrystalLogicTest&) { return Zombie66SkillMono::Protection(); }},
    };
}

TEST_F(ReaderTest, EachReaderFindsItsCrystalsGroupByDataId) {
    for (const Reader& r : Readers()) {
        // Cuts the list back to its first entry, so a group added for the previous reader cannot
        // affect the reading without one.
        M->JingShiCombineInstList.resize(1);
        const float without = r.Read(*this);
        auto g = Socket(r.Id, {1.0f, 0.5f});
        const float with = r.Read(*this);
        EXPECT_NE(with, without) << r.Id << ": " << r.What;
        // Also catches the -1 of a failed setup, which could otherwise pass as a reading.
        EXPECT_GE(without, 0) << r.Id << ": " << r.What;
        // The class itself answers no hook: a group of another id reads as none.
        g->DataId = 5;
        // The group is still in place with its parameters and class; only the id has changed, so
        // the id alone decides whether it is found.
        EXPECT_EQ(r.Read(*this), without) << r.Id << ": " << r.What;
    }
}

}  // namespace
}  // namespace crystallogic
