#pragma once
// A started battle for the shell, missile, lightning and chain families: a hero of attack 100, a wall
// that does not fall, standing zombies with their resistances cleared, learned skills with picks and
// permanent levels, and a probe crystal group that turns critical hits off and records every hit.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "support/SkillFixture.h"

namespace shell {

using namespace Main::Fight;

// One hit as the crystals see it: after the skill hooks and resistances, before armour and defence.
struct Hit {
    std::string Target;
    int Source = 0;
    bool Explosion = false, JianShe = false;
    float Damage = 0;
    std::shared_ptr<DamageFromContext> From;
};

// A crystal group's hooks: no critical hits, every hit recorded, optional answers to the launch-count and
// hit hooks.
class Probe : public JingShiModifier {
public:
    std::vector<Hit> Hits;
    std::function<void(const cfg::CfgSkill&, Healther&)> HitHook;
    std::map<int, float> LaunchNumAdd;  // by skill row
    void OnModifyBaoji(JingShiCombineInst&, FloatNumeric& chance) override { chance.SetBase(-1000); }
    void OnModifyDamage(JingShiCombineInst&, DamageContext& hit) override {
        auto to = hit.To.lock();
        Hits.push_back({to ? to->Id : "", hit.SourceSkillId, hit.IsExplosion, hit.IsJianShe, hit.Damage.Update(),
                        hit.FromContext});
    }
    void OnModifyLaunchNum(JingShiCombineInst&, const cfg::CfgSkill& skill, FloatNumeric& n) override {
        if (auto it = LaunchNumAdd.find(skill.Id); it != LaunchNumAdd.end()) n.AddBase(it->second);
    }
    float Prop = -1;  // when >= 0, every chance asked of the crystals becomes this
    void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill*, FloatNumeric& chance) override {
        if (Prop >= 0) chance.SetBase(Prop);
    }
    void OnHit(JingShiCombineInst&, const cfg::CfgSkill& skill, Healther& target) override {
        if (HitHook) HitHook(skill, target);
    }
    // Hits on the unit, optionally only those of one source row.
    std::vector<Hit> On(const Healther& unit, int source = 0) const {
        std::vector<Hit> out;
        for (auto& h : Hits)
            if (h.Target == unit.Id && (source == 0 || h.Source == source)) out.push_back(h);
        return out;
    }
    int Count(const Healther& unit, int source = 0) const { return static_cast<int>(On(unit, source).size()); }
};

class FamilyTest : public skill::SkillTest {
protected:
    static constexpr float HeroAttack = 100;

    void SetUp() override {
        SkillTest::SetUp();
        M->RoleHealtherInst->Attack = HeroAttack;
        M->HouseHealtherInst->HealthMax = M->HouseHealtherInst->Health = 100000000;
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = P;
        M->JingShiCombineInstList.push_back(group);
    }

    // A standing zombie of a plain kind (7) at a local position under the fight manager (world, while it
    // stands at the origin), with the given health, no abilities and no resistances.
    ZombieInstPtr Zombie(eng::Vector3 pos, int health = 100000000) {
        ZombieInstPtr z = Spawn(*M, 7, pos);
        z->SkillHandlers.clear();
        z->HealthMax = z->Health = health;
        z->Defense = 0;
        z->gunProof = z->fireProof = z->iceProof = z->windProof = z->electricProof = z->energyProof = z->physicalProof =
            z->blastProof = 0;
        Unit(z).SetStopMove("test", true);
        Unit(z).SetStopAttack("test", true);
        return z;
    }
    static HealtherController& Unit(const HealtherPtr& h) {
        return *h->Transform.Get()->GetComponent<HealtherController>();
    }
    static eng::Vector3 Pos(const HealtherPtr& h) { return h->Transform.Get()->GetTransform().Position(); }

    // The main skill learned without a trigger, with its picks (nothing fires by itself).
    SkillChooseInfo& Learned(int mainId, const std::map<int, int>& picks = {}) {
        SkillChooseInfo* info = M->SkillChooseInfo(mainId);
        if (!info) {
            M->SkillChooseInfos.emplace_back(mainId, std::make_unique<SkillChooseInfo>(mainId));
            info = M->SkillChooseInfos.back().second.get();
        }
        for (auto& [id, n] : picks) info->SubIdToNum[id] = n;
        return *info;
    }
    // The player's permanent level of a main skill.
    static void SetLevel(int mainId, int level) {
        auto& record = GameRuntimeData::Instance();
        if (auto inst = record.Skill(mainId)) {
            inst->Level = level;
            return;
        }
        auto inst = std::make_shared<SkillInst>(mainId);
        inst->Level = level;
        record.SkillInsts.push_back(inst);
    }
    // The live components of a kind under the fight manager.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (T* t : M->GetGameObject()->GetComponentsInChildren<T>())
            if (!t->IsDestroying()) out.push_back(t);
        return out;
    }

    std::shared_ptr<Probe> P = std::make_shared<Probe>();
};

}  // namespace shell
