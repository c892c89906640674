// Crystals that look only at the struck unit or the hit's flags act on the player's side's hits, never on
// a zombie's hit on the wall.
#include "Main/Fight/Effect/EffectModifer.h"
#include "game/crystals/CrystalFixture.h"

namespace crystals {
namespace {

class Negative : public EffectModifer {
public:
    bool IsNegative() override { return true; }
};

TEST_F(CrystalTest, AZombiesHitOnTheWallIsUnchangedByCrystalsNinetyFourOneAndTwentyOne) {
    ArmWeapon(-1);
    for (int id : {94, 1, 21}) {
        B.Crystals = {Group(id, {0.5f})};
        Fighter wall = Make(100000, "House");
        wall.C->AddEffect("slow", 30, std::make_shared<Negative>());
        auto attacker = Record(Kind::Zombie);
        DamageContext zombieHit(0, attacker, 50);
        zombieHit.SetFromExplosion();
        wall.C->Damage(zombieHit);
        EXPECT_EQ(wall.Rec->Health, 100000 - 50) << id;

        Fighter zombie = Make(100000, "Z", Kind::Zombie);
        zombie.C->AddEffect("slow", 30, std::make_shared<Negative>());
        auto device = Record(Kind::Plain);
        DamageContext deviceHit(0, device, 50);
        deviceHit.SetFromExplosion();
        zombie.C->Damage(deviceHit);
        const int gained = id == 94 ? 4000 : 25;
        EXPECT_EQ(zombie.Rec->Health, 100000 - 50 - gained) << id;
        eng::Object::Destroy(wall.Object);
        eng::Object::Destroy(zombie.Object);
    }
}

}  // namespace
}  // namespace crystals
