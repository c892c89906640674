#pragma once
// A battle with devices from the player record's slots, mounted as a normal level mounts them; device
// parameter texts changed for one test; small device components to try the bases on.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gen/CfgHouseEquip.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipRefreshMono.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillTriggerBase.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "Save/HousePartInst.h"
#include "engine/physics/Layers.h"
#include "support/FightFixture.h"

namespace houseequip {

using namespace Main::Fight;
using fight::FightTest;
using GM::HouseEquipSkillColliderTrigger;

// A trigger-area device that counts its actions.
class CountingArea : public HouseEquipSkillColliderTrigger {
public:
    int Fired = 0;
    void OnCoolDownTrigger() override { ++Fired; }
};

// A trigger zone that counts its starts and re-arms after ReArm seconds.
class CountingZone : public GM::HouseEquipSkillTriggerBase {
public:
    int Fired = 0;
    float ReArm = 1;

protected:
    float OnTrigger() override {
        ++Fired;
        return ReArm;
    }
};

// Lays one row object per refresh and counts the refreshes.
class CountingRefresh : public GM::HouseEquipRefreshMono {
public:
    int Refreshes = 0;

protected:
    void OnRefresh() override {
        ++Refreshes;
        eng::GameObject::Create("Row" + std::to_string(Refreshes), &GetTransform());
    }
};

// A turret kind mounting the test turret template.
class TestTurretModifier final : public GM::HouseEquipPaoTaModifier {
public:
    std::string TemplateName() const override { return "TestTurret"; }
};

class HouseEquipTest : public FightTest {
protected:
    void TearDown() override {
        for (auto& [field, text] : _savedTexts) *field = text;
        _savedTexts.clear();
        FightTest::TearDown();
    }

    // A new device of the record in the slot part (replacing what the slot held).
    static HouseEquipInstPtr Put(HousePartEnum part, int dataId, int quality, std::vector<int> affixes = {}) {
        auto& record = GameRuntimeData::Instance();
        std::shared_ptr<HousePartInst> slot;
        for (auto& s : record.HousePartInsts)
            if (s && s->Part == part) slot = s;
        if (!slot) {
            slot = std::make_shared<HousePartInst>(part);
            record.HousePartInsts.push_back(slot);
        }
        auto device = std::make_shared<HouseEquipInst>(dataId, quality);
        device->SkillIds = std::move(affixes);
        slot->EquipInst = device;
        return device;
    }
    static std::shared_ptr<HousePartInst> Slot(HousePartEnum part) {
        for (auto& s : GameRuntimeData::Instance().HousePartInsts)
            if (s && s->Part == part) return s;
        return nullptr;
    }

    // A battle whose mode mounts every filled slot of the record, in the record's order; hero attack set.
    FightManager& StartMounted(float heroAttack = 1000) {
        Mode->OnInitHook = [] {
            FightManager* m = FightManager::Instance();
            for (auto& part : GameRuntimeData::Instance().HousePartInsts)
                if (part && part->EquipInst) m->HousePartInstList.push_back(part);
        };
        FightManager& m = Start();
        m.RoleHealtherInst->Attack = heroAttack;
        return m;
    }

    // The parameter text of a device kind at a quality, for this test only.
    void SetParam(int dataId, int quality, const std::string& text) {
        const auto& row = Base::Util::TablesUtil::Tables().TbHouseEquip().Get(dataId);
        auto* field = const_cast<std::string*>(row.StringField("Quality" + std::to_string(quality)));
        ASSERT_NE(field, nullptr);
        if (!_savedTexts.count(field)) _savedTexts[field] = *field;
        *field = text;
    }

    // A device object of component T with a trigger circle of radius on layer "Skill", bound to equip.
    template <class T>
    T* MakeDevice(const char* name, HouseEquipInst& equip, eng::Vector3 pos, float radius = 1, bool fromFight = true) {
        FightManager* m = FightManager::Instance();
        eng::GameObject* o = eng::GameObject::Create(name, m ? &m->GetTransform() : nullptr);
        o->SetLayer(eng::Layers::NameToLayer("Skill"));
        o->GetTransform().SetLocalPosition(pos);
        auto* circle = o->AddComponent<eng::CircleCollider2D>();
        circle->SetIsTrigger(true);
        circle->SetRadius(radius);
        T* device = o->AddComponent<T>();
        if constexpr (std::is_base_of_v<GM::HouseEquipSkillBase, T>)
            device->Set(equip, fromFight);
        else
            device->Set(equip);
        return device;
    }

    static HealtherController& Unit(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<HealtherController>();
    }

private:
    std::map<std::string*, std::string> _savedTexts;
};

}  // namespace houseequip
