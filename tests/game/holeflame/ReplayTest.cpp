#include <sstream>
#include <string>

#include "engine/core/Random.h"

#include "HoleFlameFixture.h"
#include "Main/Fight/Skill/SkillHeiDong.h"
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"

namespace holeflame {
namespace {

class ReplayTest : public HoleFlameTest {
protected:
    // Both skills learned through the offers with their chance-driven picks, walking zombies, 20 s of
    // battle; what is left of every zombie.
    std::string Play() {
        // Unit ids order the units a skill object holds, so they repeat too (as the battle driver does).
        eng::SeedGuids(7);
        eng::Random::Shared().Seed(7);
        std::vector<Unit> zombies;
        for (int i = 0; i < 8; ++i) {
            Unit z =
                Zombie(i % 2 ? 2 : 4, {-4.0f + static_cast<float>(i), -4.0f + 0.5f * static_cast<float>(i), 0}, 3000);
            z.C().SetStopMove("test", false);
            zombies.push_back(z);
        }
        M->ChooseSkill(6000, 0);
        for (int pick : {6005, 6006, 6010, 6011, 6013}) M->ChooseSkill(pick, 0);
        M->ChooseSkill(12000, 0);
        for (int pick : {12003, 12004, 12007, 12008}) M->ChooseSkill(pick, 0);
        Run(20);
        std::ostringstream out;
        for (const Unit& z : zombies) {
            out << z.Record->Health << (z.Record->IsDead ? " dead" : "");
            if (z.Controller) out << " at " << z.Pos().X << "," << z.Pos().Y;
            out << " hits " << z.Log->Hits.size() << "; ";
        }
        return out.str();
    }
};

TEST_F(ReplayTest, TheSameSeedGivesTheSameBattle) {
    const std::string first = Play();
    TearDown();
    SetUp();
    EXPECT_EQ(Play(), first);
    EXPECT_NE(first.find("hits"), std::string::npos);
}

}  // namespace
}  // namespace holeflame
