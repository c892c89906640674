// The ground devices' templates carry, on the objects their classes bind, the device component, a trigger
// collider that meets zombies and the skeleton animations the classes play.
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Physics2D.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {
namespace {

// One object of a template and what is expected on it. Trigger is compared for equality, so false
// demands that no collider meets zombies, while an empty Animations list leaves the skeleton
// unchecked.
struct Part {
    std::string Child;  // "" for the root
    std::function<bool(eng::GameObject&)> Device;
    bool Trigger;  // a trigger collider meeting zombies
    std::vector<std::string> Animations;
};

struct GroundTemplate {
    std::string Path;
    std::vector<Part> Parts;
};

// Wraps the lookup of T in a function, so that devices of unrelated classes can share one column
// of the table.
template <class T>
std::function<bool(eng::GameObject&)> Has() {
    return [](eng::GameObject& o) { return o.GetComponent<T>() != nullptr; };
}
std::function<bool(eng::GameObject&)> Anything() {
    return [](eng::GameObject&) { return true; };
}

// One and the same collider must be a trigger and must not exclude the zombie layer in its own
// mask; the object's layer must also not be set to ignore zombies. ExcludeLayers is a bit mask,
// hence the shift by the layer index.
bool MeetsZombies(eng::GameObject& o) {
    const int zombie = eng::Layers::NameToLayer("Zombie");
    for (auto* c : o.GetComponents<eng::Collider2D>())
        if (c->IsTrigger() && !(c->ExcludeLayers() & (1u << zombie)) &&
            !eng::Physics2D::GetIgnoreLayerCollision(o.Layer(), zombie))
            return true;
    return false;
}

class GroundTemplatesTest : public HouseEquipTest {};

TEST_F(GroundTemplatesTest, EachGroundTemplateCarriesTheDeviceColliderAndAnimationsItsClassUses) {
    using namespace GM;
    // In SkillDiCiGroup2 the root holds the trigger and its spike must have none, whereas in
    // TestDiCiWave the root and the spikes both carry one. SkillTrigger has no device to look for,
    // so just its collider counts.
    const std::vector<GroundTemplate> cases = {
        {"Prefabs/Fight/SkillHouse/SkillGaoBaoDiLeiGroup",
         {{"GaoBaoDiLei0", Has<HouseEquipGaoBaoDiLeiSkill>(), true, {"animation"}},
          {"GaoBaoDiLei4", Has<HouseEquipGaoBaoDiLeiSkill>(), true, {}}}},
        {"Prefabs/Fight/SkillHouse/SkillBingDongXianJingGroup",
         {{"BingDongXianJing0", Has<HouseEquipBingDongXianJingSkill>(), true, {}},
          {"BingDongXianJing4", Has<HouseEquipBingDongXianJingSkill>(), true, {}}}},
        {"Prefabs/Fight/SkillHouse/SkillDiCiGroup2",
         {{"", Has<HouseEquipDiCiSkillGroup2>(), true, {}},
          {"DiCi0", Has<HouseEquipDiCiSkill2>(), false, {"chu xian", "xiaoshi"}}}},
        {"Prefabs/Fight/SkillHouse/SkillShuangZiDianTa", {{"", Has<HouseEquipShuangZiDianTaSkill>(), true, {}}}},
        {"Prefabs/Fight/SkillHouse/SkillTrigger", {{"", Anything(), true, {}}}},
        {"Prefabs/Fight/SkillHouse/SkillJiaoRouJi", {{"", Has<HouseEquipJiaoRouJiSkill>(), true, {"animation"}}}},
        {"Prefabs/Fight/SkillHouse/SkillTuiChan", {{"", Has<HouseEquipTuiChanSkill>(), true, {"animation"}}}},
        {"Prefabs/Fight/SkillHouse/TestDiCiWave",
         {{"", Has<HouseEquipDiCiSkillGroup>(), true, {}},
          {"Row0/DiCi0", Has<HouseEquipDiCiSkill>(), true, {"chu xian", "xiaoshi"}},
          {"Row1/DiCi1", Has<HouseEquipDiCiSkill>(), true, {"chu xian", "xiaoshi"}}}},
    };
    Start();
    for (const GroundTemplate& c : cases) {
        SCOPED_TRACE(c.Path);
        eng::GameObject* root = eng::Templates::Instantiate(c.Path);
        ASSERT_NE(root, nullptr);
        for (const Part& part : c.Parts) {
            SCOPED_TRACE(part.Child);
            // An empty Child means the root itself; a path such as "Row0/DiCi0" goes down two
            // levels.
            eng::Transform* t = part.Child.empty() ? &root->GetTransform() : root->GetTransform().TryFind(part.Child);
            ASSERT_NE(t, nullptr);
            eng::GameObject& o = *t->GetGameObject();
            EXPECT_TRUE(part.Device(o));
            EXPECT_EQ(MeetsZombies(o), part.Trigger);
            for (const std::string& name : part.Animations) {
                auto* skeleton = o.GetComponent<eng::SkeletonAnimation>();
                // The next lines dereference the skeleton, so a missing one ends the whole test
                // here and the remaining templates go unchecked.
                ASSERT_NE(skeleton, nullptr);
                EXPECT_TRUE(skeleton->HasAnimation(name)) << name;
                EXPECT_GT(skeleton->AnimationDuration(name), 0) << name;
            }
        }
        eng::Object::Destroy(root);
    }
    // Lets some frames pass after the last Destroy, so that errors logged late are counted too.
    // The count covers the templates together and does not tell which one logged.
    Run(0.05);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

}  // namespace
}  // namespace houseequip
