#pragma once
// A started battle (the shell fixture's: hero of attack 100, standing zombies, a probe group first that
// turns critical hits off and records every hit) with crystal groups of the registered classes added
// after the probe, and a wall of 1000 health at half.
#include <functional>
#include <memory>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/JingShiInst.h"
#include "game/skillshell/ShellFixture.h"

namespace crystallogic {

using namespace Main::Fight;

class CrystalLogicTest : public shell::FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        M->HouseHealtherInst->HealthMax = 1000;
        M->HouseHealtherInst->Health = 500;
    }

    // A group of the class registered for dataId with these summed parameters (and member crystals, which
    // the wall-loss kinds read), appended to the battle's groups.
    std::shared_ptr<JingShiCombineInst> Socket(int dataId, std::vector<float> params,
                                               std::vector<JingShiInstPtr> members = {}) {
        auto g = std::make_shared<JingShiCombineInst>();
        g->DataId = dataId;
        g->Params = std::move(params);
        g->MergeInsts = std::move(members);
        g->JingShiModifier = SkillFactory::JingShiModifier(dataId);
        M->JingShiCombineInstList.push_back(g);
        return g;
    }
    // A hit of a skill row (0: no row) from the hero on the unit, shaped by `shape`, through the whole
    // pipeline.
    DamageContext& HitWith(const ZombieInstPtr& z, int row, float damage = 10,
                           const std::function<void(DamageContext&)>& shape = {}) {
        auto hit = row ? std::make_shared<DamageContext>(Base::Util::TablesUtil::Tables().TbSkill().Get(row),
                                                         M->RoleHealtherInst, damage)
                       : std::make_shared<DamageContext>(0, M->RoleHealtherInst, damage);
        if (shape) shape(*hit);
        Hits.push_back(hit);
        Unit(z).Damage(*hit);
        return *hit;
    }
    HouseController& Wall() { return House(); }
    int WallHealth() const { return M->HouseHealtherInst->Health; }

    std::vector<std::shared_ptr<DamageContext>> Hits;  // kept for the test to read back
};

}  // namespace crystallogic
