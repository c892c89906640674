#pragma once
// The house build screen and the house-device modals on the real main screen: helpers to own devices
// at a level, unlock parts with or without a device, set stocks and find the open modals.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "Save/HousePartInst.h"
#include "game/itemscreens/ItemScreensFixture.h"

namespace housescreens {

class HouseScreensTest : public itemscreens::ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        // The device previews come from the devices' modifiers, as the application's start registers them.
        Main::Fight::SkillFactory::Init();
    }
    // A device in the bag at that level (its attack and health stepped as levelling does), not new.
    static HouseEquipInstPtr Own(int dataId, int quality, int level = 0, std::vector<int> skills = {1, 2}) {
        auto d = std::make_shared<HouseEquipInst>(dataId, quality);
        d->Id = "device-" + std::to_string(++_nextId);
        while (d->Level < level && d->LevelUp()) {}
        d->SkillIds = std::move(skills);
        Record().HouseEquipInsts.push_back(d);
        return d;
    }
    // Exactly these parts unlocked, each empty.
    static void Unlock(std::initializer_list<HousePartEnum> parts) {
        Record().HousePartInsts.clear();
        for (HousePartEnum p : parts) Record().HousePartInsts.push_back(std::make_shared<HousePartInst>(p));
    }
    static HousePartInst& Part(HousePartEnum p) {
        for (auto& slot : Record().HousePartInsts)
            if (slot->Part == p) return *slot;
        throw std::runtime_error("part not unlocked");
    }
    // A device mounted on an unlocked part (taken from the bag).
    static HouseEquipInstPtr Mount(HousePartEnum p, int dataId, int quality = 1) {
        HouseEquipInstPtr d = Own(dataId, quality);
        Part(p).Equip(d);
        return d;
    }
    static void SetStock(int materialId, int num) {
        const int have = Record().MaterialNum(materialId);
        if (have < num) Record().AddMaterial(materialId, num - have);
        if (have > num) Record().CostMaterial(materialId, have - num);
    }
    static bool InBag(const HouseEquipInstPtr& d) {
        const auto& bag = Record().HouseEquipInsts;
        return std::find(bag.begin(), bag.end(), d) != bag.end();
    }
    // Live children (not waiting for their end-of-frame destruction).
    static int LiveChildren(eng::GameObject* go) {
        int n = 0;
        for (int i = 0; go && i < go->GetTransform().ChildCount(); ++i)
            n += go->GetTransform().GetChild(i)->GetGameObject()->IsDestroying() ? 0 : 1;
        return n;
    }

private:
    static inline int _nextId = 0;
};

}  // namespace housescreens
