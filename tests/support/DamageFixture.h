#pragma once
// The units fixture with a battle that records the floating texts of hits, a hero weapon whose critical
// chance the test sets, and fighters of every kind of record.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Save/HousePartInst.h"
#include "Save/WeaponInst.h"
#include "support/UnitsFixture.h"

namespace damage {

using namespace Main::Fight;
using units::RecordingController;

// A record that answers the zombie or hero kind test.
class KindRecord : public Healther {
public:
    bool Zombie = false, Role = false;
    bool IsZombieRecord() const override { return Zombie; }
    bool IsRoleRecord() const override { return Role; }
};
enum class Kind { Plain, Zombie, Role };

// One floating text of a hit as the battle was handed it.
struct Shown {
    std::string What;  // "number", "text" or "textEx"
    eng::Vector3 Pos;
    std::string Text;  // translation id
    int Number = 0;
    bool Baoji = false;
    eng::Color Colour;
    float FontSize = 0;
    bool Up = false;
};

class DamageBattle : public units::TestBattle {
public:
    std::shared_ptr<const ::WeaponInst> RoleWeaponInst() const override { return Weapon; }
    const std::vector<std::shared_ptr<HousePartInst>>& HousePartInsts() const override { return Parts; }
    void ShowDamageNumber(const eng::Vector3& pos, int damage, bool isBaoji) override {
        Shown s;
        s.What = "number", s.Pos = pos, s.Number = damage, s.Baoji = isBaoji;
        Add(s);
    }
    void ShowDamageText(const eng::Vector3& pos, const std::string& textId, bool isBaoji) override {
        Shown s;
        s.What = "text", s.Pos = pos, s.Text = textId, s.Baoji = isBaoji;
        Add(s);
    }
    void ShowDamageTextEx(const eng::Vector3& pos, const std::string& textId, const eng::Color& colour, float size,
                          bool up) override {
        Shown s;
        s.What = "textEx", s.Pos = pos, s.Text = textId, s.Colour = colour, s.FontSize = size, s.Up = up;
        Add(s);
    }

    std::shared_ptr<const ::WeaponInst> Weapon;
    std::vector<std::shared_ptr<HousePartInst>> Parts;
    std::vector<Shown> Texts;
    std::vector<std::string>* Log = nullptr;  // also notes each text here when set

private:
    void Add(const Shown& s) {
        Texts.push_back(s);
        if (Log) Log->push_back(s.What == "number" ? "number" : s.What + " " + s.Text);
    }
};

// The current weapon's skill: sets the critical chance (100: always, -1: never).
class CritSkill : public WeaponSkill {
public:
    float Chance = -1;
    void OnModifyBaoJi(FloatNumeric& value) override { value.SetBase(Chance); }
};

struct Fighter {
    eng::GameObject* Object = nullptr;
    HealtherController* C = nullptr;
    std::shared_ptr<KindRecord> Rec;
    template <class T>
    T& As() const {
        return *static_cast<T*>(C);
    }
};

class DamageTest : public units::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Crit = std::make_shared<CritSkill>();
        SkillFactory::RegisterWeaponSkill(B.WeaponId(), Crit);
    }

    // A unit with an "Effect" child (and a "Skin" one), its record of the kind and controller C.
    template <class C = RecordingController>
    Fighter Make(int health, const std::string& id, Kind kind = Kind::Plain, const std::string& skeletonPath = "") {
        Fighter f;
        f.Object = eng::GameObject::Create(id);
        eng::GameObject::Create(HealtherController::EffectChild, &f.Object->GetTransform());
        auto* skin = eng::GameObject::Create(HealtherController::SkinChild, &f.Object->GetTransform());
        if (!skeletonPath.empty()) skin->AddComponent<eng::SkeletonAnimation>()->Initialize(skeletonPath);
        f.Rec = std::make_shared<KindRecord>();
        f.Rec->Id = id;
        f.Rec->HealthMax = f.Rec->Health = health;
        f.Rec->Transform = f.Object;
        f.Rec->Zombie = kind == Kind::Zombie;
        f.Rec->Role = kind == Kind::Role;
        auto* c = f.Object->AddComponent<C>();
        c->healther = f.Rec;
        f.C = c;
        return f;
    }
    // A record without a scene object (an attacker whose unit is gone, or never had one).
    static std::shared_ptr<KindRecord> Record(Kind kind) {
        auto r = std::make_shared<KindRecord>();
        r->Zombie = kind == Kind::Zombie;
        r->Role = kind == Kind::Role;
        return r;
    }
    // The hero's weapon with the given critical chance.
    void ArmWeapon(float chance) {
        B.Weapon = std::make_shared<::WeaponInst>(1);
        Crit->Chance = chance;
    }
    std::vector<Shown> Numbers() const {
        std::vector<Shown> out;
        for (const auto& s : B.Texts)
            if (s.What == "number") out.push_back(s);
        return out;
    }

    DamageBattle B;
    std::shared_ptr<CritSkill> Crit;
};

}  // namespace damage
