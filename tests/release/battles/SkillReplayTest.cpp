// A headless level with every learned skill firing homing bullets replays identically from its seed:
// the targets, the homing curves and the firing cycle draw only from the battle's generators.
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillBulletBase.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "support/SkillFixture.h"

namespace skill {
namespace {

// A homing shot of the launching skill's row.
class HomingShot : public SkillBulletBase {
public:
    // Carries the row into the next shot's constructor, because AddComponent builds the component
    // without arguments.
    static inline int NextRow = 2000;
    int SkillId() const override { return _row; }

private:
    // Copied once at construction, so a later launch by another skill does not change the row of a
    // shot already in flight.
    int _row = NextRow;
};

// One launcher serves all the ids registered in Play and tells them apart by the trigger's
// SkillId. It returns false before creating anything when there is no target or no battle.
bool LaunchHoming(SkillTrigger& trigger, int, int) {
    ZombieInstPtr target = trigger.RandomAnywhere();
    FightManager* fm = FightManager::Instance();
    if (!target || !fm) return false;
    auto* object = eng::GameObject::Create("Shot", &fm->GetTransform());
    object->SetLayer(GM::GameLayers::Skill);
    auto* collider = object->AddComponent<eng::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.3f);
    collider->SetExcludeLayers(
        eng::Layers::GetMask({"House", "Player", "PlayerBody", "Bullet", "BulletToPlayer", "Skill"}));
    object->GetTransform().SetPosition(fm->RoleHealtherInst ? fm->RoleHealtherInst->QiangKouPos
                                                            : eng::Vector3{0, -9, 0});
    // Has to precede AddComponent below, since _row reads NextRow while the component is being
    // constructed.
    HomingShot::NextRow = trigger.SkillId();
    object->AddComponent<HomingShot>()->SetTrackMove(target);
    return true;
}

class ReplayTest : public fight::FightTest {
protected:
    BattleReport Play(uint64_t seed) {
        // The list leaves out 14000, the id that the test also keeps out of its skill damage sum.
        for (int id : {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 15000})
            SkillTrigger::RegisterLaunch(id, &LaunchHoming);
        eng::Settings::SetInt("TipWalk", 1);
        // Reseeding on each call makes a second Play start from the same generator state instead
        // of where the first one stopped.
        BattleDriver::SeedAll(seed);
        BattleDriver driver;
        BattleOptions o;
        o.LevelId = 1;
        o.Seed = seed;
        o.MaxSeconds = 1500;
        return driver.Play(o);
    }
};

TEST_F(ReplayTest, ASeededBattleWithSkillsLearnedReplaysIdentically) {
    const BattleReport a = Play(11);
    // The fixture is cycled by hand so that the second battle gets a fresh engine. The save is
    // deleted before SetUp, or progress stored by the first battle could alter the second.
    TearDown();
    eng::SaveFile::Delete(GameRuntimeData::SaveId);
    SetUp();
    const BattleReport b = Play(11);
    ASSERT_TRUE(a.Finished);
    int64_t skillDamage = 0;
    // Damage of 14000 is skipped, otherwise it alone could satisfy the check below while no
    // launched shot ever hit.
    for (auto& s : a.Skills)
        if (s.Id != 14000) skillDamage += s.TotalDamage;
    EXPECT_GT(skillDamage, 0) << "the learned skills fired and hit";
    EXPECT_EQ(a.Events, b.Events);
    EXPECT_EQ(a.Kills, b.Kills);
    EXPECT_EQ(a.Result, b.Result);
    EXPECT_EQ(a.SimSeconds, b.SimSeconds);
    // A fatal check, because the loop indexes b.Skills by the size of a.Skills.
    ASSERT_EQ(a.Skills.size(), b.Skills.size());
    for (size_t i = 0; i < a.Skills.size(); ++i) {
        EXPECT_EQ(a.Skills[i].Id, b.Skills[i].Id);
        EXPECT_EQ(a.Skills[i].TotalDamage, b.Skills[i].TotalDamage) << a.Skills[i].Id;
    }
}

}  // namespace
}  // namespace skill
