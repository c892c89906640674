/*
 * Decides whether a trial may start, takes one try and hands the trial's mode to the battle, and
 * holds the steps the trial modes and aiming components share while it runs. CanStart gives the
 * reason for a refusal, and Start runs it again before anything is changed. The helpers look up
 * the current battle on each call and keep no state of their own, so most of them quietly do
 * nothing without a battle or panel. The gun helpers work in sequence: BindGun records the rest
 * rotation, AimGun turns the bone relative to it, and ShootAtAngle fires along the same angle.
 */
#include "Main/Fight/Mode/LiLianTrial.h"

#include <cmath>
#include <utility>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLiLian.h"
#include "Gen/Tables.h"
#include "Main/Fight/Effect/DropOut.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/LiLian2FightMode.h"
#include "Main/Fight/Mode/LiLian3FightMode.h"
#include "Main/Fight/Mode/LiLian4FightMode.h"
#include "Main/Fight/Mode/LiLianFightMode.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main::Fight {

namespace {
// Uses find and not operator[], so asking for a count never adds a key to the saved record.
int Remain(const std::map<int, int>& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}
}  // namespace

// Only row 1 passes its WaveInterval on; the other modes are built without data from the row. An
// unknown id gives null, which Start treats as a refusal.
std::shared_ptr<IFightMode> LiLianTrial::CreateMode(const cfg::CfgLiLian& row) {
    switch (row.Id) {
        case 1: return std::make_shared<LiLianFightMode>(row.WaveInterval);
        case 2: return std::make_shared<LiLian2FightMode>();
        case 3: return std::make_shared<LiLian3FightMode>();
        case 4: return std::make_shared<LiLian4FightMode>();
        default: return nullptr;
    }
}

int LiLianTrial::RemainNum(int id) { return Remain(GameRuntimeData::Instance().LiLianIdToRemainNum, id); }

int LiLianTrial::AdRemainNum(int id) { return Remain(GameRuntimeData::Instance().LiLianIdToAdRemainNUm, id); }

// The first failed test decides the text, so the id is proved valid before the table and the tries
// are looked up. Start reads an empty text as permission, so a new refusal must return some words.
std::string LiLianTrial::CanStart(int id) {
    const std::string name = "trial " + std::to_string(id);
    if (id < MinId || id > MaxId) return name + " does not exist (trials are 1 to 4)";
    if (!Base::Util::TablesUtil::Tables().TbLiLian().GetOrDefault(id)) return name + " has no row in the trial table";
    if (BattleState::Current()) return "a battle is already running";
    if (RemainNum(id) <= 0) return name + " has no try left today";
    return {};
}

FightManager* LiLianTrial::Start(const cfg::CfgLiLian& row) {
    if (!CanStart(row.Id).empty()) return nullptr;
    // The mode is built before the count is touched, so an id without a mode costs the player no
    // try.
    std::shared_ptr<IFightMode> mode = CreateMode(row);
    if (!mode) return nullptr;
    GameRuntimeData& player = GameRuntimeData::Instance();
    // CanStart has just required at least one try, so the stored count can reach 0 but not go
    // below it. The save comes before the battle starts, so leaving the battle early does not give
    // the try back.
    player.LiLianIdToRemainNum[row.Id] = RemainNum(row.Id) - 1;
    player.OpSave();
    if (GameRuntimeData::OnUpdateMainTabTip.HasSubscribers()) GameRuntimeData::OnUpdateMainTabTip();
    return FightManager::StartFight(std::move(mode), nullptr, 0);
}

void LiLianTrial::Shuffle(std::vector<int>& list, eng::Random& random) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        // The draw covers indices 0 to n - 1, so an entry may stay in place. A list of four makes
        // three draws, from 4, 3 and 2 places; a list of one or none makes no draw and leaves the
        // generator as it was.
        const int k = random.Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

eng::Transform* LiLianTrial::WaveLabel(eng::Transform* fightPanel) {
    return fightPanel ? fightPanel->TryFind("Top/BoChi") : nullptr;
}

// Accepts the null that WaveLabel returns for a panel without the label, so callers can pass the
// result straight on.
void LiLianTrial::SetLabel(eng::Transform* label, const std::string& text) {
    if (!label) return;
    if (auto* t = label->GetGameObject()->GetComponent<eng::Text>()) t->SetText(text);
}

void LiLianTrial::MakeTapArea(eng::Transform* fightPanel, std::function<void()> onTap) {
    if (!fightPanel) return;
    eng::GameObject* panel = fightPanel->GetGameObject();
    // The image must be enabled and a raycast target for the panel to be hit by taps at all.
    if (auto* image = panel->GetComponent<eng::Image>()) {
        image->SetEnabled(true);
        image->RaycastTarget = true;
    }
    Base::UI::UIEventListener* listener = Base::UI::BaseUi::AddEventListener(panel)->SetPlayAudioEffect(false);
    listener->OnClick.AddListener([onTap = std::move(onTap)](eng::GameObject*, eng::PointerEventData&) { onTap(); });
}

eng::GameObject* LiLianTrial::Hero() {
    BattleState* fm = BattleState::Current();
    return fm && fm->RoleHealtherInst ? fm->RoleHealtherInst->Transform.Get() : nullptr;
}

// Without a battle the answer is true. The search passes false to leave out inactive objects, and
// the enabled test then drops bullets whose component is switched off.
bool LiLianTrial::NoBulletInFlight() {
    BattleState* fm = BattleState::Current();
    if (!fm) return true;
    for (WeaponBullet* bullet : fm->GetGameObject()->GetComponentsInChildren<WeaponBullet>(false))
        if (bullet && bullet->IsActiveAndEnabled()) return false;
    return true;
}

// The list is taken by value because the shuffle reorders it and the routine needs it across its
// waits. The label is a plain pointer, so it must outlive the routine.
eng::Routine LiLianTrial::SpawnOneByOne(std::vector<int> monsters, float interval, eng::Transform* label) {
    BattleState* fm = BattleState::Current();
    if (!fm) co_return;
    Shuffle(monsters, fm->Random());
    const int count = static_cast<int>(monsters.size());
    for (int k = 1; k <= count; ++k) {
        SetLabel(label, std::to_string(k) + "/8");
        FightUtils::GenZombie(monsters[k - 1], 1, 1, 10, 11);
        // No wait follows the last spawn: eight kinds at an interval of 2 finish after 14 seconds,
        // not 16.
        if (k < count) co_await eng::WaitForSeconds{interval};
    }
}

void LiLianTrial::DropCoinsAndCheckWin(ZombieInst& zombie, bool allSpawned) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    if (eng::GameObject* object = zombie.Transform.Get()) DropOut::TriggerJinBi(object->GetTransform().Position(), 5);
    // Without allSpawned, killing a zombie before the next one appears would end the trial early,
    // because the field is empty between spawns.
    if (allSpawned && fm->NoZombieLeft()) fm->Finish(FinishTypeEnum::Perfect, 2);
}

LiLianTrial::GunRig LiLianTrial::BindGun(eng::GameObject& hero) {
    GunRig rig;
    if (eng::Transform* skin = hero.GetTransform().TryFind("Skin"))
        rig.Skin = eng::Handle<eng::SkeletonAnimation>(skin->GetGameObject()->GetComponent<eng::SkeletonAnimation>());
    rig.Controller = eng::Handle<RoleController>(hero.GetComponent<RoleController>());
    // Must be read before AimGun first turns the bone, since every later aim is added to this
    // value. It stays 0 when the skin or the slot is absent.
    if (eng::Bone* bone = GunBone(rig.Skin.Get())) rig.StartRotation = bone->Rotation;
    rig.Indicator = eng::Handle<eng::GameObject>(eng::Templates::Instantiate(IndicatorPath, &hero.GetTransform()));
    return rig;
}

eng::Bone* LiLianTrial::GunBone(eng::SkeletonAnimation* skin) {
    eng::Slot* slot = skin ? skin->FindSlot("qiang") : nullptr;
    return slot ? &slot->GetBone() : nullptr;
}

// The bone is set from the start rotation each time, so repeated calls do not add up. With a start
// of 5 and an angle of 60 it gets 65, or 180 - 60 + 5 = 125 when mirrored; the indicator keeps the
// plain 60 either way.
void LiLianTrial::AimGun(eng::SkeletonAnimation* skin, float startRotation, float angle, bool rotateLeft,
                         eng::GameObject* indicator, RoleController* controller) {
    if (eng::Bone* bone = GunBone(skin)) bone->Rotation = (rotateLeft ? 180 - angle : angle) + startRotation;
    if (!indicator) return;
    if (controller) indicator->GetTransform().SetPosition(controller->CalQiangKouPos(rotateLeft));
    indicator->GetTransform().SetRotation(angle);
}

// An angle of 30 puts the target about 8.66 right of and 5 above the hero. The direction is
// measured from the hero and not from the muzzle, so it keeps the aimed angle wherever the muzzle
// sits. The controller is held by reference and must live until the routine ends.
eng::Routine LiLianTrial::ShootAtAngle(RoleController& controller, float angle) {
    constexpr float Deg2Rad = 0.017453292f, AimDistance = 10;
    const eng::Vector3 hero = controller.GetTransform().LocalPosition();
    const float a = angle * Deg2Rad;
    const eng::Vector3 target{hero.X + AimDistance * std::cos(a), hero.Y + AimDistance * std::sin(a), hero.Z};
    const eng::Vector3 muzzle = controller.PlayAttackAnim(target, 0);
    const eng::Vector3 v = target - hero;
    const float length = v.Magnitude();
    const eng::Vector2 direction = length > 0.00001f ? eng::Vector2{v.X / length, v.Y / length} : eng::Vector2{0, 0};
    co_await controller.Shoot(direction, muzzle);
}

}  // namespace Main::Fight
