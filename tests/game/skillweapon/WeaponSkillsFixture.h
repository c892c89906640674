#pragma once
// The weapon skills' fixture: the gun-line fixture with the weapon, its unlock flags, seeded draws, marked
// gun hits and a clean field.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Main/Fight/BulletUserData.h"
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingMono.h"
#include "support/GunLineFixture.h"

namespace fight {

#define HOOK(name) [](SkillModifier& m, SkillChooseInfo& c, FloatNumeric& v) { m.name(c, v); }

class WeaponSkillsTest : public GunLineTest {
protected:
    // The player's current weapon and the hero's, with the given unlock flags.
    void Arm(int weapon, bool s1 = false, bool s2 = false, bool s3 = false) {
        auto& data = GameRuntimeData::Instance();
        data.WeaponUnlock(weapon);
        data.WeaponId = weapon;
        HeroCtl->InitWeapon(weapon);
        Hero->IsWeaponSkill1Unlock = s1;
        Hero->IsWeaponSkill2Unlock = s2;
        Hero->IsWeaponSkill3Unlock = s3;
    }
    WeaponSkill& Skill() { return SkillFactory::WeaponSkill(); }
    // Seeds the battle's generator so that its next draws pass the probe.
    void SeedDraws(const std::function<bool(eng::Random&)>& probe) {
        for (uint64_t seed = 1; seed < 200000; ++seed) {
            eng::Random copy(seed);
            if (probe(copy)) {
                M->Random().Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }
    void NextIntDraw(int value) {
        SeedDraws([value](eng::Random& r) { return r.Range(0, 100) == value; });
    }
    void MarkedGunHit(const Target& t, BulletUserDataPtr data, float amount = 1) {
        DamageContext hit(14000, Hero, amount);
        hit.SetWeaponInst(Hero->WeaponInst());
        hit.userData = std::move(data);
        t.Ctl().Damage(hit);
    }
    void Kill(const Target& t, HealtherPtr from) {
        DamageContext hit(0, from, 1e8f);
        t.Ctl().Damage(hit);
    }
    HealtherController& HouseCtl() {
        return *M->HouseHealtherInst->Transform.Get()->GetComponent<HealtherController>();
    }
    static eng::Vector3 At(const Target& t) { return t.Z->Transform.Get()->GetTransform().LocalPosition(); }
    static std::vector<WeaponJiMono*> Chickens() { return eng::FindObjectsOfType<WeaponJiMono>(false); }
    void ClearAll() {
        for (auto* c : Chickens()) eng::Object::Destroy(c->GetGameObject());
        for (auto* g : eng::FindObjectsOfType<WeaponYouLingMono>(false)) eng::Object::Destroy(g->GetGameObject());
        ClearField();
    }
};

}  // namespace fight
