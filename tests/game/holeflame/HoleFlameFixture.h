#pragma once
// A running battle with the shipped skill templates, a hero of attack 100, zombies that stand still and
// log their hits, skills learned with chosen picks and permanent level, and crystal groups made to order.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "support/FightFixture.h"

namespace holeflame {

using namespace Main::Fight;

// Adds a fixed amount to every chance a skill asks the crystals about (+1000: sure, -1000: never).
class ChanceCrystal : public JingShiModifier {
public:
    explicit ChanceCrystal(float add) : Add(add) {}
    void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill*, FloatNumeric& chance) override {
        chance.AddModifier(ModifierType::Add, Add);
    }
    float Add;
};

// Every hit the unit takes as it reaches the unit's handlers; chosen rows are refused, mines defused.
class HitLog : public ISkillHandler {
public:
    struct Hit {
        int SkillId;
        float Damage;
        float PctAdd;
        DamageTypeEnum Type;
        bool IsExplosion;
    };
    void OnModifyDamage(HealtherController&, DamageContext& ctx) override {
        FloatNumeric damage = ctx.Damage;
        Hits.push_back({ctx.SourceSkillId, damage.Update(), ctx.Damage.pctAdd, ctx.DamageType, ctx.IsExplosion});
        if (Refused.count(ctx.SourceSkillId)) ctx.IsIgnore = true;
    }
    bool OnPrevDiLeiExplosion(HealtherController&) override { return Defuse; }
    int Count(int skillId) const {
        return static_cast<int>(
            std::count_if(Hits.begin(), Hits.end(), [&](const Hit& h) { return h.SkillId == skillId; }));
    }
    std::vector<Hit> Hits;
    std::set<int> Refused;
    bool Defuse = false;
};

class HoleFlameTest : public fight::FightTest {
protected:
    struct Unit {
        ZombieInstPtr Record;
        eng::Handle<ZombieController> Controller;
        std::shared_ptr<HitLog> Log;
        ZombieController& C() const { return *Controller.Get(); }
        eng::Vector3 Pos() const { return Controller.Get()->GetTransform().Position(); }
    };

    void SetUp() override {
        FightTest::SetUp();
        ASSERT_NE(Base::Util::AudioManager::Create(), nullptr);
        M = &Start();
        M->RoleHealtherInst->Attack = 100;
    }

    // The learned state of a main skill with these picks, at this permanent level; no trigger.
    SkillChooseInfo& Learn(int mainId, std::map<int, int> picks = {}, int level = 1) {
        SetLevel(mainId, level);
        M->SkillChooseInfos.emplace_back(mainId, std::make_unique<SkillChooseInfo>(mainId));
        SkillChooseInfo& info = *M->SkillChooseInfos.back().second;
        info.SubIdToNum = std::move(picks);
        return info;
    }
    static void SetLevel(int mainId, int level) {
        auto& skills = GameRuntimeData::Instance().SkillInsts;
        for (auto& s : skills)
            if (s && s->DataId == mainId) {
                s->Level = level;
                return;
            }
        auto inst = std::make_shared<SkillInst>(mainId);
        inst->Level = level;
        skills.push_back(inst);
    }
    void AddCrystal(int dataId, std::shared_ptr<JingShiModifier> modifier, std::vector<float> params = {}) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->DataId = dataId;
        group->Params = std::move(params);
        group->JingShiModifier = std::move(modifier);
        M->JingShiCombineInstList.push_back(group);
    }
    // A zombie of kind at pos with a hit log and no abilities of its own; it does not walk.
    Unit Zombie(int kind, eng::Vector3 pos, int health = 1000000) {
        ZombieInstPtr z = Spawn(*M, kind, pos);
        z->SkillHandlers.clear();
        auto log = std::make_shared<HitLog>();
        z->SkillHandlers.push_back(log);
        z->Health = z->HealthMax = health;
        auto* c = z->Transform.Get()->GetComponent<ZombieController>();
        c->SetStopMove("test", true);
        return {z, eng::Handle<ZombieController>(c), log};
    }
    template <class T>
    T* Place(const char* path, eng::Vector3 pos) {
        eng::GameObject* o = SkillBehaviour::Instantiate(path, pos);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* t : eng::FindObjectsOfType<T>(true))
            if (!t->IsDestroying()) out.push_back(t);
        return out;
    }
    static const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }

    FightManager* M = nullptr;
};

}  // namespace holeflame
