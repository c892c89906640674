#pragma once
// The save fixture (real shipped tables, a fresh data folder) plus a new player record and seeded
// shared generators.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Main/Fight/Skill/SkillFactory.h"
#include "engine/core/Random.h"
#include "support/SaveFixture.h"

class ItemsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        eng::Random::Shared().Seed(20240305);
        eng::SeedGuids(7);
        R = &GameRuntimeData::CreateNew();
    }

    static const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

    // The first crystal row that fits that slot and has a single value at quality 1.
    static int CrystalOfSlot(int slot) {
        for (const auto& row : T().TbJingShi().DataList())
            if (row.EquipType == slot && !row.Quality1.empty()) return row.Id;
        ADD_FAILURE() << "no crystal for slot " << slot;
        return 0;
    }
    // n new crystals of one kind granted to the bag.
    std::vector<JingShiInstPtr> GrantCrystals(int dataId, int n, int quality = 1) {
        std::vector<JingShiInstPtr> list;
        for (int i = 0; i < n; ++i) list.push_back(std::make_shared<JingShiInst>(dataId, quality));
        R->AddJingShis(list);
        return list;
    }

    GameRuntimeData* R = nullptr;
};
