#pragma once
// A battle with the drone out, zombies held in place, and hits counted by the skill row they came from.
#include <map>
#include <memory>
#include <vector>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/Random.h"
#include "support/FightFixture.h"

namespace lasers {

using namespace Main::Fight;

// One hit as it left the damage pipeline.
struct Hit {
    int Source;
    bool CanSplit;
    float PctAdd;
};

// Records the hits a zombie takes, whatever their source.
class HitLog : public ISkillHandler {
public:
    std::vector<Hit> Hits;
    void OnReduceHealth(HealtherController&, DamageContext& hit) override {
        Hits.push_back({hit.SourceSkillId, hit.CanSplit, hit.Damage.pctAdd});
    }
    int Count(int source) const {
        int n = 0;
        for (const Hit& h : Hits) n += h.Source == source;
        return n;
    }
};

// A crystal group whose hook adds to every EffectValue.
class EffectValueCrystal : public JingShiModifier {
public:
    explicit EffectValueCrystal(float add) : Add(add) {}
    void OnModifyEffectValue(JingShiCombineInst&, const cfg::CfgSkill&, FloatNumeric& value) override {
        value.AddBase(Add);
    }
    float Add;
};

// Live components of a kind, in creation order.
template <class T>
std::vector<T*> All() {
    std::vector<T*> out;
    for (T* t : eng::FindObjectsOfType<T>(true))
        if (!t->GetGameObject()->IsDestroying()) out.push_back(t);
    return out;
}

class LaserTest : public fight::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        M->RoleHealtherInst->Attack = 100;
        M->RoleHealtherInst->BulletNum = 0;  // the gun stays quiet
        Run(0.05);
        M->ShowWuRenJi();
        Run(0.05);
    }

    // The player's permanent level of a main skill.
    static void SetLevel(int skillId, int level) {
        auto& record = GameRuntimeData::Instance();
        for (auto& skill : record.SkillInsts)
            if (skill && skill->DataId == skillId) {
                skill->Level = level;
                return;
            }
        auto skill = std::make_shared<SkillInst>(skillId);
        skill->Level = level;
        record.SkillInsts.push_back(skill);
    }

    // The main skill learned with these picks, without a firing loop.
    SkillChooseInfo& Learned(int mainId, std::initializer_list<int> picks = {}) {
        SkillChooseInfo* entry = M->SkillChooseInfo(mainId);
        if (!entry) {
            M->SkillChooseInfos.emplace_back(mainId, std::make_unique<SkillChooseInfo>(mainId));
            entry = M->SkillChooseInfos.back().second.get();
        }
        for (int id : picks) ++entry->SubIdToNum[id];
        return *entry;
    }

    // A firing loop on the learned state, as the battle starts it.
    SkillTrigger& StartTrigger(SkillChooseInfo& entry) {
        eng::GameObject* o = eng::GameObject::Create(SkillTrigger::ObjectName(entry.Id), &M->GetTransform());
        auto* trigger = o->AddComponent<SkillTrigger>();
        trigger->StartTrigger(entry, 0);
        return *trigger;
    }

    // A zombie of kind 1 held at pos (it does not walk) with a hit log.
    ZombieInstPtr Zombie(float x, float y, int health = 1000000) {
        ZombieInstPtr z = Spawn(*M, 1, {x, y, 0});
        z->HealthMax = z->Health = health;
        z->Armor = 0;
        auto log = std::make_shared<HitLog>();
        z->SkillHandlers.push_back(log);
        Logs_[z.get()] = log;
        Controller(*z).SetStopMove("test", true);
        return z;
    }
    HitLog& Hits(const ZombieInstPtr& z) { return *Logs_.at(z.get()); }
    static HealtherController& Controller(const Healther& z) {
        return *z.Transform.Get()->GetComponent<HealtherController>();
    }
    static void MoveTo(const ZombieInstPtr& z, float x, float y) {
        z->Transform.Get()->GetTransform().SetLocalPosition({x, y, 0});
    }
    void Kill(const ZombieInstPtr& z) {
        DamageContext hit(0, M->RoleHealtherInst, 1e7f);
        hit.SetDirectKill();
        Controller(*z).Damage(hit);
    }
    void MakeElite(const ZombieInstPtr& z) { M->JingYingBossZombieInsts.push_back(z); }
    void AddCrystal(int dataId, std::shared_ptr<JingShiModifier> modifier, float param = 0) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->DataId = dataId;
        group->Params = {param};
        group->JingShiModifier = std::move(modifier);
        M->JingShiCombineInstList.push_back(group);
    }
    RoleJiGuangQi& Drone() { return *M->WuRenJi.Get()->GetComponent<RoleJiGuangQi>(); }

    FightManager* M = nullptr;
    std::map<const Healther*, std::shared_ptr<HitLog>> Logs_;
};

}  // namespace lasers
