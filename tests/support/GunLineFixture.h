#pragma once
// The gun-line fixture: a started battle with the hero armed, standing test zombies that log every hit
// landing on them, the gun's hits as its bullets make them, and the line's picks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillWeapon14006.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "support/FightFixture.h"

namespace fight {

using Picks = std::map<int, int>;

// Notes every hit that lands on the unit (after every hook), and may veto jumps off it.
class HitLog : public ISkillHandler {
public:
    struct Hit {
        int Source;
        float Base, PctAdd;
        std::optional<float> Defeat;
        bool Baoji = false;
        DamageTypeEnum Type = DamageTypeEnum::None;
        float DelayDestory = 0;
    };
    std::vector<Hit> Hits;
    bool VetoEjection = false;
    void OnReduceHealth(HealtherController&, DamageContext& hit) override {
        std::optional<float> defeat;
        if (hit.Defeat) defeat = FloatNumeric(*hit.Defeat).Update();
        Hits.push_back({hit.SourceSkillId, hit.Damage.baseValue, hit.Damage.pctAdd, defeat, hit.IsBaoji, hit.DamageType,
                        hit.DelayDestoryTime});
    }
    bool OnPrevEjection(HealtherController&) override { return VetoEjection; }
    int Count(int source) const {
        int n = 0;
        for (const Hit& h : Hits) n += h.Source == source;
        return n;
    }
};

class GunLineTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        M = &Start();
        M->HouseHealtherInst->HealthMax = M->HouseHealtherInst->Health = 100000;
        Hero = M->RoleHealtherInst;
        HeroCtl = Hero->Transform.Get()->GetComponent<RoleController>();
        HeroCtl->InitWeapon(GameRuntimeData::Instance().WeaponId);
    }

    SkillChooseInfo& Line() { return *M->SkillChooseInfo(14000); }
    void SetPicks(const Picks& picks) { Line().SubIdToNum = picks; }
    static const cfg::CfgSkill& SkillRow(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }
    static const cfg::CfgWeapon& WeaponRow(int id) { return Base::Util::TablesUtil::Tables().TbWeapon().Get(id); }

    struct Target {
        ZombieInstPtr Z;
        std::shared_ptr<HitLog> Log;
        HealtherController& Ctl() const { return *Z->Transform.Get()->GetComponent<HealtherController>(); }
    };
    // A standing zombie of kind 1 with no defence and no armour.
    Target Place(eng::Vector3 pos, int health = 1000000) {
        auto z = std::make_shared<ZombieInst>(Row(1), 1, Mode.get());
        auto tpl = eng::Templates::Load("Prefabs/Fight/Zombie/1");
        M->CreateZombie(z, pos, tpl.get(), false);
        z->InitSpeed = z->FinalSpeed = 0;
        z->HealthMax = z->Health = health;
        z->Defense = 0;
        z->Armor = 0;
        auto log = std::make_shared<HitLog>();
        z->SkillHandlers.push_back(log);
        return {z, log};
    }
    // A hit of the hero's gun as its bullets make it, from the given source row.
    void GunHit(const Target& t, int source = 14000, float amount = 1) {
        DamageContext hit(source, Hero, amount);
        hit.SetWeaponInst(Hero->WeaponInst());
        t.Ctl().Damage(hit);
    }
    void ClearField() {
        for (auto* b : eng::FindObjectsOfType<WeaponBullet>(false)) b->Finish();
        for (auto* m : eng::FindObjectsOfType<SkillWeapon14006>(false)) eng::Object::Destroy(m->GetGameObject());
        for (auto& z : M->ZombieInsts)
            if (auto* o = z->Transform.Get()) eng::Object::Destroy(o);
        M->ZombieInsts.clear();
        Run(0.05);
    }
    static size_t Flying() { return eng::FindObjectsOfType<WeaponBullet>(false).size(); }
    float Value(float base, const SkillFactory::ModifierHook& hook) {
        return SkillFactory::CallModifierValue(base, &Line(), hook);
    }

    FightManager* M = nullptr;
    RoleInstPtr Hero;
    RoleController* HeroCtl = nullptr;
};

}  // namespace fight
