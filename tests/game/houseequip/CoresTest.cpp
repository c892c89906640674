// The cores, the battlement and the wall's damage states, previews, and mounting a device whose
// parameters do not parse.
#include "Gen/HouseEquipParamReads.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/HouseEquip/HouseEquip7Modifier.h"
#include "Main/Fight/HouseEquip/HouseEquipHeXinModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipPaoTaController.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {
namespace {

class CoresTest : public HouseEquipTest {};

TEST_F(CoresTest, CoreTwentyOneShieldsTheHouseWithAShareOfItsHealth) {
    // The device goes into its slot before the battle starts, because mounting reads the slots at
    // the start.
    Put(HousePartEnum::HeXin, 21, 3);  // 10%
    FightManager& m = StartMounted();
    // The share is rounded half to even, so a product of 100.5 would give a shield of 100.
    EXPECT_EQ(m.HouseHealtherInst->Shield, RoundHalfEven(0.1 * m.HouseHealtherInst->HealthMax));
    EXPECT_NE(House().GetTransform().TryFind("FightData/HouseEquip21"), nullptr);
}

TEST_F(CoresTest, CoreTwentyTwoRepairsTheHouseEveryPeriodAndNotBefore) {
    Put(HousePartEnum::HeXin, 22, 1);  // every 9 s, 60 health
    FightManager& m = StartMounted();
    ASSERT_NE(m.GetTransform().TryFind("HouseEquip22"), nullptr);
    // Makes room for the repairs; at full health they could not be seen.
    m.HouseHealtherInst->Health -= 500;
    const int low = m.HouseHealtherInst->Health;
    // Just short of the 9 s period. The next two checks are at 9.1 and 18.1 s, after the first and
    // the second repair.
    Run(8.9);
    EXPECT_EQ(m.HouseHealtherInst->Health, low);
    Run(0.2);
    EXPECT_EQ(m.HouseHealtherInst->Health, low + 60);
    Run(9);
    EXPECT_EQ(m.HouseHealtherInst->Health, low + 120);
}

TEST_F(CoresTest, CoreTwentyThreeReboundsAZombieShotWithItsChance) {
    struct Case {
        const char* Text;
        int Rebounds;  // of 40 shots, on the battle's seeded draws
    };
    // The two ends of the chance make the result certain, so the test does not depend on how the
    // seeded draws fall.
    for (const Case& c : {Case{"0%", 0}, Case{"100%", 40}}) {
        SCOPED_TRACE(c.Text);
        // The text is changed before the battle starts, since the device parses it when it is
        // mounted.
        SetParam(23, 2, c.Text);
        Put(HousePartEnum::HeXin, 23, 2);
        FightManager& m = StartMounted();
        ASSERT_EQ(m.HouseHealtherInst->SkillHandlers.size(), 1u);
        ZombieInstPtr thrower = Spawn(m, 3, {0, 8, 0});
        auto* wall = House().GetGameObject()->GetComponent<eng::Collider2D>();
        int rebounds = 0;
        for (int i = 0; i < 40; ++i) {
            const int before = m.HouseHealtherInst->Health;
            auto* shot = eng::GameObject::Create("shot", &m.GetTransform())->AddComponent<ZombieBullet>();
            shot->Set(thrower);
            // The contact is called by hand, so the shot needs no flight and the 40 draws follow
            // each other without time passing.
            shot->OnTriggerEnter2D(*wall);
            // Both signs are needed: an untouched wall shows that the shot did not land, and a
            // shot not being destroyed shows that it was not simply used up.
            if (m.HouseHealtherInst->Health == before && !shot->GetGameObject()->IsDestroying()) ++rebounds;
        }
        EXPECT_EQ(rebounds, c.Rebounds);
        // The battle is removed and given time to go, so that the next case mounts its core on a
        // fresh one.
        eng::Object::Destroy(m.GetGameObject());
        Run(0.05);
    }
}

TEST_F(CoresTest, TheBattlementStrikesBackOnlyAtALivingZombieThatHitTheWall) {
    Put(HousePartEnum::JiGuan, 7, 1);  // 40 % of a device hit
    FightManager& m = StartMounted(1000);
    ASSERT_NE(m.GetTransform().TryFind("HouseEquip7"), nullptr);
    ZombieInstPtr striker = Spawn(m, 1, {0, -7, 0});
    ZombieInstPtr bystander = Spawn(m, 1, {2, -7, 0});
    const int full = striker->Health;
    // A blow of 1 is enough, as the answer is worked out from the attack value of 1000 and not
    // from the damage taken.
    DamageContext strike(0, striker, 1);
    House().Damage(strike);
    EXPECT_NEAR(full - striker->Health, 100, 3);  // 1000 x 0.25 x 0.4, varied by the hero's 1 to 3 %
    // The answer goes to the zombie named in the blow and not to others near the wall.
    EXPECT_EQ(bystander->Health, full);
    // Not the hero's hit, not a dead zombie's.
    DamageContext hero(0, m.RoleHealtherInst, 1);
    House().Damage(hero);
    // Marked dead by hand with health to spare, so a strike at it would still show as lost health.
    striker->IsDead = true;
    // Read again here so that the last blow is measured on its own, apart from the first answer.
    const int now = striker->Health;
    DamageContext late(0, striker, 1);
    House().Damage(late);
    EXPECT_EQ(striker->Health, now);
    EXPECT_EQ(bystander->Health, full);
}

TEST_F(CoresTest, TheCoreIconAndTheBattlementFollowTheWallsStateAtItsExactSteps) {
    Put(HousePartEnum::HeXin, 20, 1);
    Put(HousePartEnum::JiGuan, 7, 1);
    FightManager& m = StartMounted();
    eng::Transform* icon = House().GetTransform().TryFind("FightData/HouseEquip20");
    eng::Transform* battlement = m.GetTransform().TryFind("HouseEquip7");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(battlement, nullptr);
    EXPECT_EQ(icon->GetGameObject()->GetComponent<eng::SpriteRenderer>()->Sprite().Path, "IconHE/20");
    auto& house = *m.HouseHealtherInst;
    // With a maximum of 1000 a step's health reads as tenths of a percent: 800 is 80 %, and 201 is
    // the last value above the 20 % limit.
    house.HealthMax = 1000;
    struct Step {
        int Health;
        float IconY, Tilt, BattlementY;
    };
    // Exactly 80 and 50 % are the lower states, exactly 20 % drops the icon; healing above 80 % lifts it.
    for (Step s : {Step{800, -7.4f, 0, -6.85f}, Step{500, -7.4f, 0, -6.85f}, Step{201, -7.4f, 0, -6.85f},
                   Step{200, -8.1f, 8, -7.65f}, Step{150, -8.1f, 8, -7.65f}, Step{801, -7.4f, 0, -6.85f}}) {
        SCOPED_TRACE(s.Health);
        // AddHealth takes a difference, which is negative for damage. The steps run on one house
        // in order, and the last goes from 150 to 801 in a single call, so crossing several limits
        // at once must lift the icon as well.
        House().AddHealth(s.Health - house.Health);
        ASSERT_EQ(house.Health, s.Health);
        EXPECT_FLOAT_EQ(icon->LocalPosition().Y, s.IconY);
        // Below the limit the icon drops by 0.7 and tilts by 8 degrees while the battlement drops
        // by 0.8, and both must return to their exact first places.
        EXPECT_FLOAT_EQ(icon->LocalRotation(), s.Tilt);
        EXPECT_FLOAT_EQ(battlement->LocalPosition().Y, s.BattlementY);
    }
}

class PreviewTest : public HouseEquipTest {};

// Names of the children of t, recursively, with a mark for each enabled collider and controller.
std::vector<std::string> Picture(const eng::Transform& t, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (int i = 0; i < t.ChildCount(); ++i) {
        eng::Transform* c = t.GetChild(i);
        // Parents are listed before their children, and the prefix carries the parent's marks, so
        // a controller on a turret appears in the lines of its parts as well.
        std::string line = prefix + c->GetGameObject()->Name();
        for (auto* collider : c->GetGameObject()->GetComponents<eng::Collider2D>())
            if (collider->Enabled()) line += " +collider";
        if (c->GetGameObject()->GetComponent<HealtherController>()) line += " +controller";
        out.push_back(line);
        for (auto& sub : Picture(*c, line + "/")) out.push_back(sub);
    }
    return out;
}

TEST_F(PreviewTest, APreviewTwiceAfterClearingShowsTheSamePictureWithoutCollidersOrControllers) {
    // Device 8 gets the fixture's simple turret, so the expected picture does not depend on a real
    // turret's template.
    SkillFactory::RegisterHouseEquipModifier(8, std::make_shared<TestTurretModifier>());
    Put(HousePartEnum::LeftPaoTa, 8, 2, {2});
    Put(HousePartEnum::HeXin, 21, 2);
    Put(HousePartEnum::JiGuan, 7, 2);
    eng::GameObject* parent = eng::GameObject::Create("HouseEquips");
    auto show = [&] {
        // Counts down from the last child, so the indexes still to come stay valid even if a child
        // leaves the list at once.
        for (int i = parent->GetTransform().ChildCount() - 1; i >= 0; --i)
            eng::Object::Destroy(parent->GetTransform().GetChild(i)->GetGameObject());
        // Lets the destruction finish. Otherwise the old devices could still be children and the
        // second picture would list them next to the new ones.
        Run(0.02);
        // Goes through the same mounting call as a battle, with an offset of 16 and the flag that
        // marks it as not a fight.
        for (auto& slot : GameRuntimeData::Instance().HousePartInsts)
            if (slot->EquipInst)
                SkillFactory::HouseEquipModifier(slot->EquipInst->DataId)
                    ->OnInitFight(*slot, *slot->EquipInst, &parent->GetTransform(), 16, false);
        return Picture(parent->GetTransform());
    };
    const auto first = show();
    // The order is that of the house's slots, and the missing marks show that no collider is
    // enabled and no unit controller was added.
    EXPECT_EQ(first, (std::vector<std::string>{"TestTurret", "TestTurret/Body", "HouseEquip21", "HouseEquip7"}));
    // Showing again first clears the previous devices, so leftovers or doubled children would
    // change the picture.
    EXPECT_EQ(show(), first);
    eng::Transform* turret = parent->GetTransform().TryFind("TestTurret");
    ASSERT_NE(turret, nullptr);
    EXPECT_FLOAT_EQ(turret->LocalPosition().X, -2.5f);  // the left slot, mirrored
    // The usual height of -7.4 plus the offset of 16 puts it at 8.6.
    EXPECT_FLOAT_EQ(turret->LocalPosition().Y, -7.4f + 16);
    EXPECT_TRUE(turret->Find("Body")->GetGameObject()->GetComponent<eng::SpriteRenderer>()->FlipX());
    auto* device = turret->GetGameObject()->GetComponent<GM::HouseEquipSkillBase>();
    EXPECT_TRUE(device->IsLeft());
    EXPECT_FALSE(device->IsFromFight());
    EXPECT_EQ(parent->GetTransform()
                  .Find("HouseEquip7")
                  ->GetGameObject()
                  ->GetComponent<eng::SpriteRenderer>()
                  ->SortingOrder(),
              -2);
    // Nothing of a battle: no re-arming, no shield.
    device->SetCoolDown(1);
    // Outside a battle the start of a cooldown must schedule nothing, or a preview would begin to
    // fire.
    device->StartCoolDown();
    EXPECT_FALSE(device->IsInvoking("CoolDownFinish"));
}

TEST_F(PreviewTest, ATurretInABattleGetsItsUnitRecordAndStopKey) {
    SkillFactory::RegisterHouseEquipModifier(8, std::make_shared<TestTurretModifier>());
    SkillFactory::RegisterHouseEquipModifier(9, std::make_shared<TestTurretModifier>());
    Put(HousePartEnum::LeftPaoTa, 8, 2);
    Put(HousePartEnum::RightPaoTa, 9, 2);
    FightManager& m = StartMounted();
    // One record for each mounted turret, the left slot before the right; the checks below rely on
    // index 1 being the right one.
    ASSERT_EQ(m.PaoTaHealthers.size(), 2u);
    EXPECT_EQ(m.PaoTaHealthers[0]->Id, "PaoTaLeftPaoTa");
    EXPECT_EQ(m.PaoTaHealthers[1]->Id, "PaoTaRightPaoTa");
    // The record's handle is tested before it is followed, so a turret without a controller ends
    // in a failed assertion and not in a crash.
    eng::Transform* controller =
        m.PaoTaHealthers[1]->Transform.Get() ? &m.PaoTaHealthers[1]->Transform.Get()->GetTransform() : nullptr;
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGameObject()->Name(), "Controller");
    EXPECT_EQ(controller->GetGameObject()->Layer(), eng::Layers::NameToLayer("PlayerBody"));
    auto* box = controller->GetGameObject()->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->Size().X, 1.5f);
    // The box takes in shots aimed at the player and shuts out the layers listed next, so zombies
    // and the hero's own bullets do not touch it.
    EXPECT_TRUE(eng::Layers::Contains(box->IncludeLayers(), eng::Layers::NameToLayer("BulletToPlayer")));
    for (const char* layer : {"Bullet", "Player", "Skill", "House", "Zombie", "Default"})
        EXPECT_TRUE(eng::Layers::Contains(box->ExcludeLayers(), eng::Layers::NameToLayer(layer))) << layer;
    eng::Transform* effect = controller->TryFind("Effect");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GetGameObject()->GetComponent<eng::SortingGroup>(), nullptr);
    EXPECT_EQ(effect->GetGameObject()->GetComponent<eng::SortingGroup>()->SortingOrder(), 8);
    // The controller hangs directly below its turret, which is how the device is found from the
    // unit record.
    auto* turret = controller->Parent()->GetGameObject()->GetComponent<GM::HouseEquipSkillBase>();
    auto* unit = controller->GetGameObject()->GetComponent<GM::HouseEquipPaoTaController>();
    // A stop put on the unit reaches the device through the controller, so an effect such as
    // freezing works on a turret as on other units, and clearing the same key lets it go again.
    unit->SetStopAttack("froze", true);
    EXPECT_TRUE(turret->IsStopAttack());
    unit->SetStopAttack("froze", false);
    EXPECT_FALSE(turret->IsStopAttack());
}

class MountingTest : public HouseEquipTest {};

TEST_F(MountingTest, ADeviceWhoseParametersDoNotParseStaysUnmountedWithOneErrorAndTheBattleGoesOn) {
    SetParam(21, 4, "12");  // its class reads a percentage
    Put(HousePartEnum::HeXin, 21, 4);
    Put(HousePartEnum::JiGuan, 7, 1);
    FightManager& m = StartMounted();
    // Exactly one error: the failed core is reported once, and the battlement mounted beside it
    // adds none.
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 1);
    EXPECT_TRUE(
        Logs.Contains("house device 21 (quality 4) not mounted: element 0 \"12\" of \"12\"", eng::LogType::Error));
    // The refused device is left out of the battle's list, so the battlement comes first in it.
    ASSERT_EQ(m.HousePartInstList.size(), 1u);
    EXPECT_EQ(m.HousePartInstList[0]->EquipInst->DataId, 7);
    // Nothing is left half mounted: the text is refused before the core's object or its shield
    // appears.
    EXPECT_EQ(House().GetTransform().TryFind("FightData/HouseEquip21"), nullptr);
    EXPECT_EQ(m.HouseHealtherInst->Shield, 0);
    Run(1);
    EXPECT_EQ(FightManager::Instance(), &m);
}

// Each device class reads what the read table says: texts made from the table mount without an error, and
// spoiling any one element the table lists keeps the device unmounted.
TEST_F(MountingTest, EveryDeviceClassReadsWhatItsTableRowSays) {
    // Gives a text that the matching kind of reader accepts. Unread elements get a filler, since
    // they still take up a place between the commas.
    auto sample = [](cfg::HouseEquipParamKind k) {
        switch (k) {
            case cfg::HouseEquipParamKind::Integer: return std::string("3");
            case cfg::HouseEquipParamKind::Number: return std::string("2.5");
            case cfg::HouseEquipParamKind::Percent: return std::string("50%");
            case cfg::HouseEquipParamKind::Hundredths: return std::string("50");
            case cfg::HouseEquipParamKind::Unread: return std::string("0");
        }
        return std::string();
    };
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23}) {
        SCOPED_TRACE(id);
        const cfg::HouseEquipParamReads& reads = cfg::HouseEquipParamReadsOf(id);
        const int type = Base::Util::TablesUtil::Tables().TbHouseEquip().Get(id).Type;
        // The device's type decides its slot: 3 is a core, 2 a turret, and the rest go to the
        // battlement's slot.
        const HousePartEnum part = type == 3   ? HousePartEnum::HeXin
                                   : type == 2 ? HousePartEnum::RightPaoTa
                                               : HousePartEnum::JiGuan;
        std::vector<std::string> texts;
        // A class that reads its text as a whole gets a single number in place of a list of parts.
        if (reads.Whole) texts.push_back("3");
        for (auto k : reads.Parts) texts.push_back(sample(k));
        std::string good;
        // Joins the samples with commas, so a number followed by a percentage becomes "2.5,50%".
        for (size_t i = 0; i < texts.size(); ++i) good += (i ? "," : "") + texts[i];
        std::vector<std::string> spoiled;
        // Makes one text for each element that is read, with just that one broken: "2.5,50%" gives
        // "x,50%" and "2.5,x". A reader that skipped an element would mount one of them.
        for (size_t bad = 0; bad < texts.size(); ++bad) {
            // Breaking an element the class does not read would not stop the mounting. The index
            // fits because without a whole number the texts and the parts line up one to one.
            if (!reads.Whole && reads.Parts[bad] == cfg::HouseEquipParamKind::Unread) continue;
            std::string t;
            for (size_t i = 0; i < texts.size(); ++i) t += (i ? "," : "") + (i == bad ? std::string("x") : texts[i]);
            spoiled.push_back(t);
        }
        if (texts.empty()) good = "x";  // a class that reads nothing never looks at the text
        for (const std::string& text : std::vector<std::string>{good}) {
            SetParam(id, 1, text);
            // Empties the slots, or the device of the previous id would be mounted too and the
            // count of 1 would fail.
            for (auto& s : GameRuntimeData::Instance().HousePartInsts) s->EquipInst.reset();
            Put(part, id, 1);
            // The broken texts of earlier ids have left errors in the log, which would spoil the
            // count below.
            Logs.Clear();
            FightManager& m = StartMounted();
            EXPECT_EQ(Logs.Count(eng::LogType::Error), 0) << text;
            EXPECT_EQ(m.HousePartInstList.size(), 1u) << text;
            // One battle ends before the next begins, so no mounted device carries over into the
            // following text.
            eng::Object::Destroy(m.GetGameObject());
            Run(0.05);
        }
        for (const std::string& text : spoiled) {
            SetParam(id, 1, text);
            for (auto& s : GameRuntimeData::Instance().HousePartInsts) s->EquipInst.reset();
            Put(part, id, 1);
            FightManager& m = StartMounted();
            // The device under test is the sole one in the slots, so an empty list means that this
            // very device was refused.
            EXPECT_TRUE(m.HousePartInstList.empty()) << text;
            eng::Object::Destroy(m.GetGameObject());
            Run(0.05);
        }
    }
}

}  // namespace
}  // namespace houseequip
