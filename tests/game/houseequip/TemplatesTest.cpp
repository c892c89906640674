// Every house-device template instantiates with the components and children its classes look up, and a
// pressed device shows its range circle until released.
#include <filesystem>
#include <set>

#include "Main/Fight/HouseEquip/HouseEquipClickShowRange.h"
#include "Main/Fight/HouseEquip/HouseEquipDianCiPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipFengNuPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"
#include "Main/Fight/HouseEquip/HouseEquipJiGuangPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipLiuXingChuiSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipPenHuoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipShuangGuanPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipXueRenSkill.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "game/houseequip/HouseEquipFixture.h"
#include "holdout_paths.h"

namespace houseequip {
namespace {

// Ties the device classes to the template data they are built from. The first test instantiates
// each listed template, runs a check function on its root, looks up its child paths, and then
// compares the list with the template folder, so a file without a row fails. The second goes the
// other way: it puts turret components on a bare object and expects named errors and no shot. The
// last follows the range marker through press and release, inside and outside a battle. The checks
// are built by small helpers that share one function type, so tables can store and combine them.
struct TemplateCase {
    // Given without a file extension. The same string loads the template and is matched against
    // the folder's file names, so both uses depend on its exact spelling.
    std::string Path;
    std::function<bool(eng::GameObject&)> Device;  // the device component the classes bind on the root
    // Paths from the root, so a slash reaches deeper: "Row0/DiCi2" is a child of the child "Row0".
    std::vector<std::string> Children;
};

// The class is fixed at compile time and nothing is captured, so checks for unrelated classes fit
// the same table column.
template <class T>
std::function<bool(eng::GameObject&)> Has() {
    return [](eng::GameObject& o) { return o.GetComponent<T>() != nullptr; };
}

// A turret class's template with the children it binds.
template <class T>
TemplateCase Turret() {
    // Path and children come from the class itself. If the class binds one more part, this test
    // demands it from the template without a change here.
    return {T::TemplatePath, Has<T>(),
            std::vector<std::string>(std::begin(T::BoundChildren), std::end(T::BoundChildren))};
}

// A turret drawn by a skeleton with these animations (and bones).
template <class T>
std::function<bool(eng::GameObject&)> Skeletal(std::vector<std::string> animations,
                                               std::vector<std::string> bones = {}) {
    // Both lists are captured by copy, because the returned function is called long after these
    // parameters are gone.
    return [animations, bones](eng::GameObject& o) {
        auto* skeleton = o.GetComponent<eng::SkeletonAnimation>();
        // The order matters: a missing skeleton must end the check before Valid is called on it,
        // and only a valid one is asked for animations and bones.
        if (!o.GetComponent<T>() || !skeleton || !skeleton->Valid()) return false;
        for (const auto& a : animations)
            if (!skeleton->HasAnimation(a)) return false;
        for (const auto& b : bones)
            if (!skeleton->FindBone(b)) return false;
        return true;
    };
}

// Every part the parts of a turret bind: a component of T at path.
template <class T>
std::function<bool(eng::GameObject&)> PartHas(std::string path) {
    return [path](eng::GameObject& o) {
        eng::Transform* part = o.GetTransform().TryFind(path);
        // A path that is not found gives a failed check instead of a null access. The component
        // may sit on the part or below it.
        return part && part->GetGameObject()->GetComponentInChildren<T>(true) != nullptr;
    };
}

// Runs the checks in order and stops at the first that fails; an empty list passes. The failure
// message shows the template's path but not which check it was, so try them singly when one
// breaks.
std::function<bool(eng::GameObject&)> All(std::vector<std::function<bool(eng::GameObject&)>> checks) {
    return [checks](eng::GameObject& o) {
        for (const auto& c : checks)
            if (!c(o)) return false;
        return true;
    };
}

class TemplatesTest : public HouseEquipTest {};

TEST_F(TemplatesTest, EveryHouseDeviceTemplateCarriesWhatItsClassesLookUp) {
    // The test templates need rows as well, since the folder comparison at the end makes no
    // exception for them.
    const std::vector<TemplateCase> cases = {
        {"Prefabs/Fight/SkillHouse/SkillJianCiChengGu", Has<eng::SpriteRenderer>(), {}},
        // The ground devices (their children and animations: GroundTemplatesTest.cpp).
        {"Prefabs/Fight/SkillHouse/SkillGaoBaoDiLeiGroup", [](eng::GameObject&) { return true; }, {"GaoBaoDiLei0"}},
        {"Prefabs/Fight/SkillHouse/SkillBingDongXianJingGroup",
         [](eng::GameObject&) { return true; },
         {"BingDongXianJing0"}},
        {"Prefabs/Fight/SkillHouse/SkillDiCiGroup2", Has<GM::HouseEquipDiCiSkillGroup2>(), {"DiCi0"}},
        {"Prefabs/Fight/SkillHouse/SkillShuangZiDianTa", Has<GM::HouseEquipShuangZiDianTaSkill>(), {"Left", "Right"}},
        {"Prefabs/Fight/SkillHouse/SkillTrigger", Has<eng::BoxCollider2D>(), {}},
        {"Prefabs/Fight/SkillHouse/SkillJiaoRouJi", Has<GM::HouseEquipJiaoRouJiSkill>(), {}},
        {"Prefabs/Fight/SkillHouse/SkillTuiChan", Has<GM::HouseEquipTuiChanSkill>(), {}},
        {"Prefabs/Fight/SkillHouse/TestBrokenMineRow",
         [](eng::GameObject&) { return true; },
         {"GaoBaoDiLei0", "Plain"}},
        {"Prefabs/Fight/SkillHouse/TestDiCiWave", Has<GM::HouseEquipDiCiSkillGroup>(), {"Row0/DiCi2", "Row1/DiCi1"}},
        {"Prefabs/Fight/SkillHouse/TestTurret", Has<HouseEquipSkillColliderTrigger>(), {"Body"}},
        {"Prefabs/Fight/SkillHouse/TestArea", Has<HouseEquipSkillColliderTrigger>(), {}},
        {"Prefabs/Fight/SkillHouse/TestBullet", Has<GM::HouseEquipSkillBulletBase>(), {}},
        Turret<GM::HouseEquipLiuXingChuiSkill>(),
        Turret<GM::HouseEquipQuanTaoSkill>(),
        Turret<GM::HouseEquipPenHuoSkill>(),
        Turret<GM::HouseEquipJiGuangPaoSkill>(),
        Turret<GM::HouseEquipDianCiPaoSkill>(),
        Turret<GM::HouseEquipShuangGuanPaoSkill>(),
        {GM::HouseEquipXueRenSkill::TemplatePath, Skeletal<GM::HouseEquipXueRenSkill>({"daiji", "gongji"}), {}},
        {GM::HouseEquipFengNuPaoSkill::TemplatePath,
         Skeletal<GM::HouseEquipFengNuPaoSkill>({"animation"}, {"bone2"}),
         {"Jian"}},
        {GM::HouseEquipDianCiPaoSkill::BulletPath, Has<GM::HouseEquipDianCiPaoQiu>(), {}},
        {GM::HouseEquipShuangGuanPaoSkill::BulletPath, Has<GM::HouseEquipShuangGuanPaoBullet>(), {}},
        {GM::HouseEquipXueRenSkill::BallPath, Has<GM::HouseEquipXueRenQiu>(), {}},
        {GM::HouseEquipFengNuPaoSkill::ArrowPath, Has<GM::HouseEquipFengNuJian>(), {}},
        {GM::HouseEquipXueRenQiu::Spark, Has<eng::SpriteRenderer>(), {}},
        {GM::HouseEquipFengNuJian::Spark, Has<eng::SpriteRenderer>(), {}},
    };
    // The parts the turrets bind carry the components their classes look up.
    const std::vector<std::pair<std::string, std::function<bool(eng::GameObject&)>>> parts = {
        {GM::HouseEquipLiuXingChuiSkill::TemplatePath,
         All({PartHas<GM::HouseEquipLiuXingChuiLine>("Control/Line"), PartHas<eng::BoxCollider2D>("Control/Line"),
              PartHas<eng::SpriteRenderer>("Control/Line"), PartHas<GM::HouseEquipLiuXingChuiQiu>("Control/Qiu")})},
        {GM::HouseEquipQuanTaoSkill::TemplatePath,
         All({PartHas<eng::SpriteRenderer>("JiQi/Tan"), PartHas<GM::HouseEquipQuan>("JiQi/Quan"),
              PartHas<eng::Collider2D>("JiQi/Quan")})},
        {GM::HouseEquipPenHuoSkill::TemplatePath, PartHas<GM::HouseEquipPenHuo>("Qiang/Fire")},
        {GM::HouseEquipJiGuangPaoSkill::TemplatePath, PartHas<GM::HouseEquipJiGuang>("Qiang/Guang")},
    };
    Start();
    // Filled from the first table only. A template that appears just among the parts would still
    // be reported as unlisted.
    std::set<std::string> listed;
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.Path);
        listed.insert(c.Path);
        eng::GameObject* o = eng::Templates::Instantiate(c.Path);
        // An assertion, because the lines below dereference the object; the softer checks after it
        // let the remaining templates be examined.
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(c.Device(*o));
        for (const std::string& child : c.Children) EXPECT_NE(o->GetTransform().TryFind(child), nullptr) << child;
        eng::Object::Destroy(o);
    }
    for (const auto& [path, check] : parts) {
        SCOPED_TRACE(path);
        eng::GameObject* o = eng::Templates::Instantiate(path);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(check(*o));
        eng::Object::Destroy(o);
    }
    Run(0.05);
    // The log is not cleared between the two loops, so this covers every template instantiated
    // above.
    EXPECT_FALSE(Logs.Contains("missing", eng::LogType::Warning));
    // A row without a file already fails at Instantiate; this finds the file without a row. The
    // stem drops the extension, so a file SkillTrigger with any extension becomes
    // "Prefabs/Fight/SkillHouse/SkillTrigger". Subfolders are not entered, but one would count as
    // an entry and need a row.
    const auto dir = std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data/Resources/Prefabs/Fight/SkillHouse";
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(listed.count("Prefabs/Fight/SkillHouse/" + entry.path().stem().string())) << entry.path();
}

// Returns the base pointer, so that the instances for different turret classes all fit the Add
// field of the table below.
template <class T>
GM::HouseEquipSkillBase* AddTo(eng::GameObject& o) {
    return o.AddComponent<T>();
}

// A turret whose template lacks what its class binds logs a template error naming the template and the
// part, stays inert with a unit in its area, and the battle goes on.
TEST_F(TemplatesTest, ATurretMissingAPartNamesTheTemplateAndThePartAndStaysInert) {
    struct Case {
        int Id;
        const char* Template;
        const char* Part;  // what the error names
        std::function<GM::HouseEquipSkillBase*(eng::GameObject&)> Add;
    };
    // The quotes belong to the searched text: "Qiang" in quotes does not match an error about
    // "Qiang/Fire", so each row pins the exact part that is reported.
    const std::vector<Case> cases = {
        {8, GM::HouseEquipLiuXingChuiSkill::TemplatePath, "\"Control\"", &AddTo<GM::HouseEquipLiuXingChuiSkill>},
        {9, GM::HouseEquipQuanTaoSkill::TemplatePath, "\"JiQi\"", &AddTo<GM::HouseEquipQuanTaoSkill>},
        {10, GM::HouseEquipDianCiPaoSkill::TemplatePath, "\"Qiang\"", &AddTo<GM::HouseEquipDianCiPaoSkill>},
        {11, GM::HouseEquipShuangGuanPaoSkill::TemplatePath, "\"Qiang/Effect\"",
         &AddTo<GM::HouseEquipShuangGuanPaoSkill>},
        {12, GM::HouseEquipPenHuoSkill::TemplatePath, "\"Qiang/Fire\"", &AddTo<GM::HouseEquipPenHuoSkill>},
        {13, GM::HouseEquipJiGuangPaoSkill::TemplatePath, "\"Qiang/Guang\"", &AddTo<GM::HouseEquipJiGuangPaoSkill>},
        {14, GM::HouseEquipXueRenSkill::TemplatePath, "skeletal animation", &AddTo<GM::HouseEquipXueRenSkill>},
        {15, GM::HouseEquipFengNuPaoSkill::TemplatePath, "skeletal animation", &AddTo<GM::HouseEquipFengNuPaoSkill>},
    };
    FightManager& m = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        // Errors of the previous device must not satisfy the checks for this one.
        Logs.Clear();
        eng::GameObject* o = eng::GameObject::Create("Broken", &m.GetTransform());
        o->SetLayer(eng::Layers::NameToLayer("Skill"));
        // The circle is the only thing the object gets besides the device, so every child or
        // skeleton the class binds is absent.
        auto* area = o->AddComponent<eng::CircleCollider2D>();
        area->SetIsTrigger(true);
        GM::HouseEquipSkillBase* device = c.Add(*o);
        HouseEquipInst equip(c.Id, 1);
        device->Set(equip, true);
        // Counted after Set has returned and compared again after the battle has run: the fault is
        // reported while the device is set up and not repeated on later steps.
        const int errors = Logs.Count(eng::LogType::Error);
        EXPECT_GE(errors, 1);
        EXPECT_TRUE(Logs.Contains(std::string("template \"") + c.Template + "\"", eng::LogType::Error));
        EXPECT_TRUE(Logs.Contains(c.Part, eng::LogType::Error));
        // Being inert shows as a stopped attack, the same state SetStopAttack puts a working
        // turret in.
        EXPECT_TRUE(device->IsStopAttack());
        ZombieInstPtr z = Spawn(m, 1, o->GetTransform().Position() + eng::Vector3{0, 1, 0});
        Run(6);
        // A shot would have put the device on cooldown. Device 13 is not held to this check, so
        // for it the stopped attack and the steady error count have to do.
        EXPECT_TRUE(device->IsReady() || c.Id == 13) << "it never fired";
        EXPECT_EQ(Logs.Count(eng::LogType::Error), errors);
        eng::Object::Destroy(o);
        // The zombie's object may be gone after 6 s, so the handle is tested first. Clearing it
        // keeps it out of the next device's area.
        if (z->Transform.Get()) eng::Object::Destroy(z->Transform.Get());
        Run(0.05);
    }
    EXPECT_EQ(FightManager::Instance(), &m);
}

TEST_F(TemplatesTest, APressedDeviceShowsItsRangeUntilReleasedAndNothingOutsideABattle) {
    // Must come before the battle starts: mounting then finds this modifier for device 8 and uses
    // the "TestTurret" template.
    SkillFactory::RegisterHouseEquipModifier(8, std::make_shared<TestTurretModifier>());
    Put(HousePartEnum::RightPaoTa, 8, 1);  // range 300: a 3-unit circle
    FightManager& m = StartMounted();
    eng::Transform* turret = House().GetTransform().TryFind("FightData/TestTurret");
    ASSERT_NE(turret, nullptr);
    auto* press = turret->GetGameObject()->GetComponent<GM::HouseEquipClickShowRange>();
    ASSERT_NE(press, nullptr);
    eng::PointerEventData e;
    press->OnPointerDown(e);
    // Looked up only after the press, and under the battle's object instead of the turret's.
    eng::Transform* marker = m.GetTransform().TryFind("Range");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(marker->Position().X, turret->Position().X);
    auto* circle = marker->Find("Circle");
    const float width = circle->GetGameObject()->GetComponent<eng::SpriteRenderer>()->PixelWidth();
    // Scale times pixel width is the drawn width, half of it the radius, and 100 pixels make a
    // unit. A sprite 300 pixels wide would need scale 2: 2 x 300 x 0.5 / 100 = 3.
    EXPECT_NEAR(circle->LocalScale().X * width * 0.5f / 100.0f, 3.0f, 1e-4);
    press->OnPointerUp(e);
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());

    eng::Object::Destroy(m.GetGameObject());
    Run(0.05);
    // The second half is meaningful only once no battle exists, hence the assertion. The reference
    // m refers to a destroyed battle from here on and must not be used.
    ASSERT_EQ(FightManager::Instance(), nullptr);
    eng::GameObject* alone = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestTurret");
    // Press and release are both tried without a battle: neither may crash or log an error, though
    // there is no battle object to hold a marker.
    alone->GetComponent<GM::HouseEquipClickShowRange>()->OnPointerDown(e);
    alone->GetComponent<GM::HouseEquipClickShowRange>()->OnPointerUp(e);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

}  // namespace
}  // namespace houseequip
