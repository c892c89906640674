#pragma once
// A running battle with a hero, zombies that stand still, learned skill states without triggers (the
// objects under test are made by hand) and a crystal group that changes nothing but records every hit the
// hero's skills deal once the skill hooks have run, and can set a skill row's speed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/time/Time.h"
#include "support/FightFixture.h"

namespace chariotplane {

using namespace Main::Fight;

struct Hit {
    std::string Target;  // the unit's id
    int Source = 0;      // the hit's source skill id
    float PctAdd = 0;    // the PctAdd bucket after the skill hooks
    bool Knockback = false;
    bool Pjd = false;  // the source's armour-break flag
    bool DirectKill = false;
    double At = 0;  // scaled time
};

class Spy : public JingShiModifier {
public:
    void OnModifyDamage(JingShiCombineInst&, DamageContext& hit) override {
        auto to = hit.To.lock();
        Hits.push_back({to ? to->Id : "", hit.SourceSkillId, hit.Damage.pctAdd, hit.Defeat.has_value(),
                        hit.FromContext && hit.FromContext->BoolValue("pjd"), hit.IsDirectKill,
                        eng::Time::ScaledTime()});
    }
    void OnModifySkillMoveSpeed(JingShiCombineInst&, const cfg::CfgSkill& skill, FloatNumeric& value) override {
        if (auto it = Speeds.find(skill.Id); it != Speeds.end()) value.SetBase(it->second);
    }
    // The hits on one unit (of one source when given), in order.
    std::vector<Hit> On(const ZombieInstPtr& unit, int source = 0) const {
        std::vector<Hit> out;
        for (const Hit& h : Hits)
            if (h.Target == unit->Id && (source == 0 || h.Source == source)) out.push_back(h);
        return out;
    }

    std::vector<Hit> Hits;
    std::map<int, float> Speeds;  // skill row id -> speed
};

class ChariotPlaneTest : public fight::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = Recorder;
        M->JingShiCombineInstList.push_back(group);
    }

    // The learned state of a main skill with these picks, at this permanent level; no trigger.
    SkillChooseInfo& Learn(int mainId, std::map<int, int> picks = {}, int level = 1) {
        if (level > 1) SetLevel(mainId, level);
        M->SkillChooseInfos.emplace_back(mainId, std::make_unique<SkillChooseInfo>(mainId));
        SkillChooseInfo& info = *M->SkillChooseInfos.back().second;
        info.SubIdToNum = std::move(picks);
        return info;
    }

    // The player's permanent level of a main skill (its record made when missing).
    static void SetLevel(int mainId, int level) {
        GameRuntimeData& record = GameRuntimeData::Instance();
        for (auto& inst : record.SkillInsts)
            if (inst->DataId == mainId) {
                inst->Level = level;
                return;
            }
        auto inst = std::make_shared<SkillInst>(mainId);
        inst->Level = level;
        record.SkillInsts.push_back(inst);
    }

    // A zombie of a kind standing still at a local position, with plenty of health and no abilities.
    ZombieInstPtr Stand(int kind, eng::Vector3 pos, int health = 100000000) {
        ZombieInstPtr z = Spawn(*M, kind, pos);
        eng::GameObject* o = z->Transform.Get();
        o->GetTransform().SetLocalPosition(pos);
        z->Health = z->HealthMax = health;
        z->SkillHandlers.clear();
        Unit(z).SetStopMove("test", true);
        return z;
    }
    static HealtherController& Unit(const ZombieInstPtr& z) {
        return *z->Transform.Get()->GetComponent<HealtherController>();
    }
    static void MoveTo(const ZombieInstPtr& z, eng::Vector3 pos) {
        z->Transform.Get()->GetTransform().SetLocalPosition(pos);
    }

    FightManager* M = nullptr;
    std::shared_ptr<Spy> Recorder = std::make_shared<Spy>();
};

}  // namespace chariotplane
