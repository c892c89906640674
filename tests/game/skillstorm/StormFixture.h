#pragma once
// A quiet battle (no waves) with the storm family's skills learned at a chosen permanent level and picks,
// without their triggers, and zombies that stand still with plenty of health.
#include <map>
#include <memory>
#include <vector>

#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/Scene.h"
#include "support/FightFixture.h"

namespace storm {

using namespace Main::Fight;

class StormTest : public fight::FightTest {
protected:
    // The learned state of a main skill at a permanent level, with its picks; no trigger.
    SkillChooseInfo& Learn(FightManager& m, int id, int level, std::map<int, int> picks = {}) {
        auto inst = std::make_shared<SkillInst>(id);
        inst->Level = level;
        auto& owned = GameRuntimeData::Instance().SkillInsts;
        std::erase_if(owned, [id](const SkillInstPtr& s) { return s && s->DataId == id; });
        owned.push_back(inst);
        auto info = std::make_unique<SkillChooseInfo>(id);
        info->SubIdToNum = std::move(picks);
        SkillChooseInfo* raw = info.get();
        m.SkillChooseInfos.emplace_back(id, std::move(info));
        return *raw;
    }
    // A zombie of kind 2 (or kind) held in place at pos.
    ZombieInstPtr Dummy(FightManager& m, eng::Vector3 pos, int kind = 2) {
        ZombieInstPtr z = Spawn(m, kind, pos);
        z->Transform.Get()->GetTransform().SetLocalPosition(pos);
        z->HealthMax = z->Health = 100000000;
        Unit(z).SetStopMove("test", true);
        return z;
    }
    static HealtherController& Unit(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<HealtherController>();
    }
    static int Lost(const ZombieInstPtr& z) { return z->HealthMax - z->Health; }
    // Live objects carrying T.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* t : eng::FindObjectsOfType<T>())
            if (!t->IsDestroying() && !t->GetGameObject()->IsDestroying()) out.push_back(t);
        return out;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::Step(0.02);
    }
};

}  // namespace storm
