// Every house-device template instantiates with the components and children its classes look up, and a
// pressed device shows its range circle until released.
#include <filesystem>
#include <set>

#include "Main/Fight/HouseEquip/HouseEquipClickShowRange.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "game/houseequip/HouseEquipFixture.h"
#include "holdout_paths.h"

namespace houseequip {
namespace {

struct TemplateCase {
    std::string Path;
    std::function<bool(eng::GameObject&)> Device;  // the device component the classes bind on the root
    std::vector<std::string> Children;
};

template <class T>
std::function<bool(eng::GameObject&)> Has() {
    return [](eng::GameObject& o) { return o.GetComponent<T>() != nullptr; };
}

class TemplatesTest : public HouseEquipTest {};

TEST_F(TemplatesTest, EveryHouseDeviceTemplateCarriesWhatItsClassesLookUp) {
    const std::vector<TemplateCase> cases = {
        {"Prefabs/Fight/SkillHouse/SkillJianCiChengGu", Has<eng::SpriteRenderer>(), {}},
        // The ground devices (their children and animations: GroundTemplatesTest.cpp).
        {"Prefabs/Fight/SkillHouse/SkillGaoBaoDiLeiGroup", [](eng::GameObject&) { return true; }, {"GaoBaoDiLei0"}},
        {"Prefabs/Fight/SkillHouse/SkillBingDongXianJingGroup", [](eng::GameObject&) { return true; }, {"BingDongXianJing0"}},
        {"Prefabs/Fight/SkillHouse/SkillDiCiGroup2", Has<GM::HouseEquipDiCiSkillGroup2>(), {"DiCi0"}},
        {"Prefabs/Fight/SkillHouse/SkillShuangZiDianTa", Has<GM::HouseEquipShuangZiDianTaSkill>(), {"Left", "Right"}},
        {"Prefabs/Fight/SkillHouse/SkillTrigger", Has<eng::BoxCollider2D>(), {}},
        {"Prefabs/Fight/SkillHouse/SkillJiaoRouJi", Has<GM::HouseEquipJiaoRouJiSkill>(), {}},
        {"Prefabs/Fight/SkillHouse/SkillTuiChan", Has<GM::HouseEquipTuiChanSkill>(), {}},
        {"Prefabs/Fight/SkillHouse/TestBrokenMineRow", [](eng::GameObject&) { return true; }, {"GaoBaoDiLei0", "Plain"}},
        {"Prefabs/Fight/SkillHouse/TestDiCiWave", Has<GM::HouseEquipDiCiSkillGroup>(), {"Row0/DiCi2", "Row1/DiCi1"}},
        {"Prefabs/Fight/SkillHouse/TestTurret", Has<HouseEquipSkillColliderTrigger>(), {"Body"}},
        {"Prefabs/Fight/SkillHouse/TestArea", Has<HouseEquipSkillColliderTrigger>(), {}},
        {"Prefabs/Fight/SkillHouse/TestBullet", Has<GM::HouseEquipSkillBulletBase>(), {}},
    };
    Start();
    std::set<std::string> listed;
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.Path);
        listed.insert(c.Path);
        eng::GameObject* o = eng::Templates::Instantiate(c.Path);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(c.Device(*o));
        for (const std::string& child : c.Children) EXPECT_NE(o->GetTransform().TryFind(child), nullptr) << child;
        eng::Object::Destroy(o);
    }
    Run(0.05);
    EXPECT_FALSE(Logs.Contains("missing", eng::LogType::Warning));
    const auto dir = std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data/Resources/Prefabs/Fight/SkillHouse";
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(listed.count("Prefabs/Fight/SkillHouse/" + entry.path().stem().string())) << entry.path();
}

TEST_F(TemplatesTest, APressedDeviceShowsItsRangeUntilReleasedAndNothingOutsideABattle) {
    SkillFactory::RegisterHouseEquipModifier(8, std::make_shared<TestTurretModifier>());
    Put(HousePartEnum::RightPaoTa, 8, 1);  // range 300: a 3-unit circle
    FightManager& m = StartMounted();
    eng::Transform* turret = House().GetTransform().TryFind("FightData/TestTurret");
    ASSERT_NE(turret, nullptr);
    auto* press = turret->GetGameObject()->GetComponent<GM::HouseEquipClickShowRange>();
    ASSERT_NE(press, nullptr);
    eng::PointerEventData e;
    press->OnPointerDown(e);
    eng::Transform* marker = m.GetTransform().TryFind("Range");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(marker->Position().X, turret->Position().X);
    auto* circle = marker->Find("Circle");
    const float width = circle->GetGameObject()->GetComponent<eng::SpriteRenderer>()->PixelWidth();
    EXPECT_NEAR(circle->LocalScale().X * width * 0.5f / 100.0f, 3.0f, 1e-4);
    press->OnPointerUp(e);
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());

    eng::Object::Destroy(m.GetGameObject());
    Run(0.05);
    ASSERT_EQ(FightManager::Instance(), nullptr);
    eng::GameObject* alone = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestTurret");
    alone->GetComponent<GM::HouseEquipClickShowRange>()->OnPointerDown(e);
    alone->GetComponent<GM::HouseEquipClickShowRange>()->OnPointerUp(e);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

}  // namespace
}  // namespace houseequip
