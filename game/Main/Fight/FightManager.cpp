/*
 * Runs one battle from set-up to finish. StartFight makes the manager object, stores the mode and
 * calls SetUpFight, which builds the records, pools and coroutines in a fixed order before the
 * screen panel opens. The mode then drives the waves through GenZombie, while CreateZombie and
 * ZombieDead keep ZombieInsts and JingYingBossZombieInsts in step for the target queries that read
 * them. Random picks share _random, so for a given seed an added or moved draw changes the ones
 * after it. Delayed work runs through coroutines or through names bound in Awake.
 */
#include "Main/Fight/FightManager.h"

#include <algorithm>
#include <chrono>

#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgZombie.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/EffectHeDan.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/HouseEquip/HouseEquipRegistry.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

using Audio = Base::Util::AudioManager;

namespace {

// StartFight creates these as children of the manager, and pools look them up by name:
// "EffectDeads" through Child, "YanWu" from the smoke emitter. A name changed on one side alone
// leaves the pooled objects without their parent.
const char* const ContainerNames[] = {"DamageTexts", "EffectShoujis", "EffectExplosions", "EffectDeads", "YanWu"};

// A record whose object is gone reads as y 0, which can pass a height test, so callers check the
// object first where that matters.
float LocalY(const ZombieInst& z) {
    eng::GameObject* object = z.Transform.Get();
    return object ? object->GetTransform().LocalPosition().Y : 0.0f;
}

eng::Vector3 WorldPos(const ZombieInst& z) {
    eng::GameObject* object = z.Transform.Get();
    return object ? object->GetTransform().Position() : eng::Vector3{};
}

// Up to count distinct items drawn with rng, in draw order.
std::vector<ZombieInstPtr> DrawDistinct(std::vector<ZombieInstPtr> pool, int count, eng::Random& rng) {
    std::vector<ZombieInstPtr> out;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // The integer Range leaves out its upper bound, which the indexing here relies on: a pool
        // of 3 gives 0, 1 or 2.
        const int index = rng.Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<size_t>(index)]);
        pool.erase(pool.begin() + index);
    }
    return out;
}

ZombieInstPtr DrawOne(const std::vector<ZombieInstPtr>& pool, eng::Random& rng) {
    // An empty pool returns before drawing, so it does not advance the random sequence.
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(rng.Range(0, static_cast<int>(pool.size())))];
}

uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

}  // namespace

FightManager::FightManager() = default;

FightManager::~FightManager() {
    if (_instance == this) _instance = nullptr;
}

FightManager* FightManager::Instance() { return _instance; }

// Seeds both generators from one number, so one seed fixes both sequences. The XOR gives the
// second a different seed, and draws from one do not shift the other.
void FightManager::SetSeed(uint64_t seed) {
    _random.Seed(seed);
    _heDanRandom.Seed(seed ^ 0x9E3779B97F4A7C15ULL);
}

// ---- Creation and life ----

void FightManager::Awake() {
    _instance = this;
    Install(this);
    // A non-zero _nextSeed is used as given; 0 means none was set and takes the clock, so 0 itself
    // cannot be asked for.
    SetSeed(_nextSeed ? _nextSeed : ClockSeed());
    // Unlike the pools in SetUpFight, this one does not switch its objects on and off: the get
    // action is empty and release moves the text to its idle position.
    DamageTextPool = std::make_unique<ObjectPool>([] { return DamageText::CreateForPool(); }, ObjectPool::Action{},
                                                  [](eng::Handle<eng::GameObject>& h) {
                                                      if (eng::GameObject* o = h.Get())
                                                          o->GetTransform().SetLocalPosition(DamageText::IdlePosition);
                                                  },
                                                  [](eng::Handle<eng::GameObject>& h) {
                                                      if (eng::GameObject* o = h.Get()) eng::Object::Destroy(o);
                                                  });
    if (Map* map = eng::FindObjectOfType<Map>(true)) {
        _map = eng::Handle<Map>(map);
        eng::GameObject* mapObject = map->GetGameObject();
        if (eng::Transform* preview = mapObject->GetTransform().TryFind("Preview"))
            for (int i = preview->ChildCount() - 1; i >= 0; --i)
                eng::Object::Destroy(preview->GetChild(i)->GetGameObject());
        // Remembered so that OnDestroy can switch the map off again if it was off before the
        // battle.
        _mapIsOldActive = mapObject->ActiveSelf();
        if (!_mapIsOldActive) mapObject->SetActive(true);
        if (eng::Transform* fight = mapObject->GetTransform().TryFind("Fight")) fight->GetGameObject()->SetActive(true);
    } else {
        eng::Log::Error("FightManager: the scene has no Map");
    }
    IsVibrate = eng::Settings::GetInt("vibrate", 1) == 1;
    // Invoke, CancelInvoke and SendMessage find these by string, so each name must match its uses
    // exactly, spelling included. "WaitChooseSkill" leads to ShowChooseSkill, not to the method of
    // the same name.
    Bind("SavaFightData", [this] { SavaFightData(); });
    Bind("ShowBossWarning", [this] { ShowBossWarning(); });
    Bind("PlayYongBingTalk", [this] { PlayYongBingTalk(); });
    Bind("WaitChooseSkill", [this] { ShowChooseSkill(); });
}

void FightManager::OnDestroy() {
    // Cleared only while it still points here, so that a manager which has since taken over the
    // slot keeps it.
    if (_instance == this) _instance = nullptr;
    Uninstall(this);
    if (Map* map = _map.Get()) {
        eng::GameObject* mapObject = map->GetGameObject();
        if (!_mapIsOldActive) mapObject->SetActive(false);
        if (eng::Transform* fight = mapObject->GetTransform().TryFind("Fight"))
            fight->GetGameObject()->SetActive(false);
    }
    if (eng::Camera* camera = eng::Camera::Main())
        if (auto* fog = camera->GetComponent<eng::FogOfWar>()) fog->SetOn(false);
    // This object hangs under the wall, not under the manager, so destroying the manager's object
    // would leave it behind.
    if (eng::GameObject* fightData = _houseFightData.Get()) eng::Object::Destroy(fightData);
}

FightManager* FightManager::StartFight(std::shared_ptr<IFightMode> fightMode, FightData* /*fightData*/,
                                       float animDuration) {
    eng::GameObject* object = eng::GameObject::Create("FightManager");
    // The containers exist before the component is added, so code that looks them up from the
    // manager finds them.
    for (const char* name : ContainerNames) eng::GameObject::Create(name, &object->GetTransform());
    FightManager* manager = object->AddComponent<FightManager>();
    // A null mode becomes a plain IFightMode, which is why the rest of the code calls _fightMode
    // without a null check.
    manager->_fightMode = fightMode ? std::move(fightMode) : std::make_shared<IFightMode>();
    // Set-up comes before the panel, so the panel opens on a battle whose records already exist.
    manager->SetUpFight();
    if (FightScreenSlot* screen = FightScreen()) {
        manager->_fightPanel =
            eng::Handle<eng::GameObject>(screen->ShowPanel("Prefabs/UIPanel/FightPanel", animDuration));
        if (animDuration > 0) {
            screen->SlideIn("Top", {0, 220}, animDuration, 1.5f);
            screen->SlideIn("Weapon", {160, 0}, animDuration, 1.5f);
            screen->SlideIn("ChooseSkillList", {120, 0}, animDuration, 1.5f);
            screen->SlideIn("Health", {0, -60}, animDuration, 1.5f);
        }
    } else {
        eng::Log::Info("FightManager: no battle screen slot; the battle runs without a screen");
    }
    return manager;
}

eng::Transform* FightManager::Child(const char* name) const { return GetTransform().TryFind(name); }

// The order of the steps matters. The wall's device frame (4) must exist before the devices are
// mounted (9), and the hero's controller (5) before the weapon skill starts (8). The bullet pool
// (7) reads the weapon id after the mode has had its turn (6). A missing house or hero template is
// logged and set-up goes on without it.
void FightManager::SetUpFight() {
    GameRuntimeData& player = GameRuntimeData::Instance();
    // 1. The crystal groups and their hooks.
    JingShiCombineInstList.clear();
    for (auto& group : player.JingShiCombineInsts()) {
        if (!group) continue;
        // The group's modifier comes from its first merged item. A group without one is still
        // listed and may have no modifier, hence the check in GenZombie.
        if (!group->MergeInsts.empty() && group->MergeInsts.front())
            group->JingShiModifier = group->MergeInsts.front()->CreateModifier();
        JingShiCombineInstList.push_back(group);
    }
    // 2. The clock and the spawn range.
    FightStartTime = eng::Time::ScaledTime();
    ZombieMinX = -4.9f;
    ZombieMaxX = 4.9f;
    // 3. The weapon line.
    SkillChooseInfos.clear();
    SkillChooseInfos.emplace_back(WeaponLineSkillId, std::make_unique<Main::Fight::SkillChooseInfo>(WeaponLineSkillId));
    // 4. The wall.
    HouseHealtherInst = std::make_shared<HouseHealther>();
    HouseHealtherInst->Id = "House";
    // Current and maximum health get the same value, so the wall starts full.
    HouseHealtherInst->HealthMax = HouseHealtherInst->Health = player.HouseInst.FinalHealth();
    HouseHealtherInst->Defense = player.HouseInst.FinalDefense();
    if (HouseController* house = eng::FindObjectOfType<HouseController>(true)) {
        _house = eng::Handle<HouseController>(house);
        house->healther = HouseHealtherInst;
        HouseHealtherInst->Transform = eng::Handle<eng::GameObject>(house->GetGameObject());
        house->Init();
        // The frame the house devices are placed in: its origin 7.4 above the wall's centre, so that the
        // core's icon at y -7.4 sits on the wall.
        eng::GameObject* fightData = eng::GameObject::Create("FightData", &house->GetTransform());
        fightData->GetTransform().SetLocalPosition({0, HouseDeviceFrameY, 0});
        _houseFightData = eng::Handle<eng::GameObject>(fightData);
    } else {
        eng::Log::Error("FightManager: the scene has no HouseController");
    }
    // 5. The hero.
    RoleHealtherInst = std::make_shared<RoleInst>();
    RoleHealtherInst->Id = "Role";
    if (WeaponInstPtr weapon = player.WeaponNow()) {
        RoleHealtherInst->IsWeaponSkill1Unlock = weapon->IsSkillUnlock(1);
        RoleHealtherInst->IsWeaponSkill2Unlock = weapon->IsSkillUnlock(2);
        RoleHealtherInst->IsWeaponSkill3Unlock = weapon->IsSkillUnlock(3);
    }
    RoleHealtherInst->Attack = static_cast<float>(player.TotalAttack());
    HealtherController* heroController = nullptr;
    if (eng::GameObject* hero = eng::Templates::Instantiate("Prefabs/Fight/Role/Role", &GetTransform())) {
        hero->GetTransform().SetLocalPosition({0, -10, 0});
        RoleHealtherInst->Transform = eng::Handle<eng::GameObject>(hero);
        heroController = hero->GetComponent<HealtherController>();
        if (heroController)
            heroController->healther = RoleHealtherInst;
        else
            eng::Log::Error("FightManager: \"Prefabs/Fight/Role/Role\" has no fighting-unit controller");
    } else {
        eng::Log::Error("FightManager: missing template \"Prefabs/Fight/Role/Role\"");
    }
    // 6. The mode's own set-up.
    _fightMode->OnInit(_fightData.get());
    // 7. Bullet and death-puff pools.
    const std::string bulletPath = "Prefabs/Fight/Bullet" + std::to_string(WeaponId());
    PoolWeaponBullet = std::make_unique<ObjectPool>(
        [this, bulletPath] {
            eng::GameObject* bullet = eng::Templates::Instantiate(bulletPath, &GetTransform());
            if (!bullet) eng::Log::Error("FightManager: missing template \"" + bulletPath + "\"");
            return eng::Handle<eng::GameObject>(bullet);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(true);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(false);
        });
    PoolEffectDead = std::make_unique<ObjectPool>(
        [this] {
            eng::GameObject* puff = eng::Templates::Instantiate("Prefabs/Fight/EffectDead", Child("EffectDeads"));
            if (!puff) eng::Log::Error("FightManager: missing template \"Prefabs/Fight/EffectDead\"");
            return eng::Handle<eng::GameObject>(puff);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(true);
        },
        [](eng::Handle<eng::GameObject>& h) {
            if (eng::GameObject* o = h.Get()) o->SetActive(false);
        });
    // 8. The weapon's skill.
    if (heroController) SkillFactory::WeaponSkill().OnInitFight(*heroController);
    // 9. The house devices; one whose parameters do not parse stays unmounted (logged) and leaves the list.
    for (auto& part : std::vector<std::shared_ptr<HousePartInst>>(HousePartInstList))
        if (part && part->EquipInst && !GM::HouseEquipRegistry::Mount(*part, HousePartParent(part->Part)))
            std::erase(HousePartInstList, part);
    // 10. An empty battle state.
    _fightData = std::make_unique<FightData>();
    // 11. Waves.
    StartCoroutine(GenZombie(_roleLevel - 1));
    // 12. Autosave.
    if (_fightMode->IsSaveFightData()) Invoke("SavaFightData", AutoSaveFirst);
    // 13. The opening voice lines.
    if (_fightMode->IsStartDfy()) StartCoroutine(PlayStartDfy());
    // 14. Music and ambience.
    Audio::PlayBackground("战斗音乐随机调用" + std::to_string(_random.Range(1, 4)));
    Audio::PlayAudioEffectLoop("进入关卡背景音效循环播放", "bgm");
}

eng::Routine FightManager::GenZombie(int startWaveIndex) {
    // The wait of one frame lets StartFight finish, screen panel included, before the start hooks
    // and the first wave run.
    co_await eng::WaitFrame{};
    // Works on a copy of the list, so a hook that adds or removes groups does not disturb the
    // loop.
    for (auto& group : JingShiCombineList(JingShiCombineInstList))
        if (group && group->JingShiModifier) group->JingShiModifier->OnStartFight(*group);
    co_await _fightMode->OnGenZombie(_fightData.get(), startWaveIndex);
}

// Timed from its start: the voice line plays at 2 s, the YongBing bubble that PlayDfyAudio
// schedules comes at 3.5 s, and the hero's own bubble at 4 s.
eng::Routine FightManager::PlayStartDfy() {
    co_await eng::WaitForSeconds{2};
    PlayDfyAudio();
    co_await eng::WaitForSeconds{2};
    EffectTalk::Show(RoleHealtherInst.get(), {1.2f, 1, 0}, TalkType::FenNu);
}

HouseController* FightManager::House() const { return _house.Get(); }

HealtherPtr FightManager::HouseRecord() const { return HouseHealtherInst; }

// ---- Battle control ----

void FightManager::Pause(const std::string& source) {
    ++_pauseHolds[source];
    eng::Time::SetTimeScale(0);
    Audio::PauseAllAudioEffect();
}

// With "a" held twice and "b" once, Resume("a") leaves a at 1, a second one removes it, and the
// battle starts again only after Resume("b"). The clock returns to CurrentSpeed, not to a fixed 1.
// An unknown source releases nothing, but if no holds remain the clock is still set running.
void FightManager::Resume(const std::string& source) {
    auto it = _pauseHolds.find(source);
    if (it != _pauseHolds.end() && --it->second <= 0) _pauseHolds.erase(it);
    if (!_pauseHolds.empty()) return;
    eng::Time::SetTimeScale(CurrentSpeed);
    Audio::ResumeAllAudioEffect();
}

// Calls made while a finish is waiting out its delay are ignored, so the first result stands.
void FightManager::Finish(FinishTypeEnum finishType, float delay) {
    if (_isFinishing) return;
    _isFinishing = true;
    StartCoroutine(FinishImpl(finishType, delay));
}

eng::Routine FightManager::FinishImpl(FinishTypeEnum finishType, float delay) {
    // Failure listeners are told before the wait and receive its length, so they can fill the
    // time.
    if (finishType == FinishTypeEnum::Fail) OnFightFail.Invoke(delay);
    co_await eng::WaitForSeconds{delay};
    // Cleared before the mode is asked: if OnPreFinish returns true the battle goes on, and a
    // later Finish must be able to start.
    _isFinishing = false;
    if (_fightMode->OnPreFinish(finishType)) co_return;
    // Sets the time scale directly without adding a hold, so a Resume that finds no holds would
    // start the clock again.
    eng::Time::SetTimeScale(0);
    CancelInvoke("SavaFightData");
    OnFinish.Invoke(finishType);
}

void FightManager::Vibrate() {
    if (IsVibrate) eng::Vibration::Vibrate();
}

// Saves and then arms the next save, so one first Invoke keeps the chain going until FinishImpl
// cancels it. Cancelling before arming keeps a single timer pending when this is called directly,
// and the interval counts from that call.
void FightManager::SavaFightData() {
    if (_fightData) _fightMode->OnSaveFightData(*_fightData);
    CancelInvoke("SavaFightData");
    Invoke("SavaFightData", AutoSaveInterval);
}

// ---- Zombies ----

eng::GameObject* FightManager::CreateZombie(const std::shared_ptr<ZombieInst>& zombieInst, eng::Vector3 pos,
                                            const eng::Template* zombieTemplate, bool bPlayBossEnterAnim) {
    if (!zombieInst) return nullptr;
    if (!zombieTemplate) {
        eng::Log::Error("FightManager: no template for zombie " + std::to_string(zombieInst->ConfigDataId()));
        return nullptr;
    }
    const cfg::CfgZombie& row = zombieInst->Data();
    // Emptied first so that a record used again does not gather a second handler. The factory may
    // return null, which leaves the list empty.
    zombieInst->SkillHandlers.clear();
    if (auto handler = ZombieSkillHandlerFactory::CreateSkillHandler(row)) zombieInst->SkillHandlers.push_back(handler);
    ZombieInsts.push_back(zombieInst);
    // Type "2" is kept within 2 units of the centre, so x 3.5 becomes 2; type "3" is put exactly
    // in the middle. Both ignore negative effects and join the second list that RandomJingYingBoss
    // draws from.
    if (row.Type == "2") {
        zombieInst->IsJingYing = true;
        zombieInst->IsIgnoreNagetiveEffect = true;
        JingYingBossZombieInsts.push_back(zombieInst);
        pos.X = std::clamp(pos.X, -2.0f, 2.0f);
    } else if (row.Type == "3") {
        zombieInst->IsBoss = true;
        zombieInst->IsIgnoreNagetiveEffect = true;
        JingYingBossZombieInsts.push_back(zombieInst);
        pos.X = 0;
    }
    eng::GameObject* object = zombieTemplate->Instantiate(&GetTransform());
    if (!object) {
        eng::Log::Error("FightManager: zombie template \"" + zombieTemplate->Path() + "\" could not be made");
        std::erase(ZombieInsts, zombieInst);
        std::erase(JingYingBossZombieInsts, zombieInst);
        return nullptr;
    }
    object->GetTransform().SetLocalPosition(pos);
    object->GetTransform().SetLocalRotation(0);
    zombieInst->Transform = eng::Handle<eng::GameObject>(object);
    object->SetName("Z-" + std::to_string(row.Id) + "-" + zombieInst->Id);
    if (zombieInst->IsJingYing) object->GetTransform().SetLocalScale(object->GetTransform().LocalScale() * 2.0f);
    auto* controller = object->GetComponent<ZombieController>();
    if (!controller) {
        eng::Log::Error("FightManager: zombie template \"" + zombieTemplate->Path() + "\" has no ZombieController");
    } else {
        // The record goes in before OnInit, and so do the ranged-attack settings, so OnInit starts
        // with both in place.
        controller->SetRecord(zombieInst);
        if (GM::GameUtils::ZombieIsRemoteAttack(row.Id)) {
            controller->LoadRemoteAttackPrefab();
            // Ranged units stop 4 units higher than the default target.
            controller->SetMoveTargetY(static_cast<float>(ZombieMoveTargetY + 4));
        }
        controller->OnInit();
    }
    _fightMode->OnInitZombie(*zombieInst);
    // Uses x after the adjustments above, so a type "3" unit, set to 0, is not turned here.
    if (controller && pos.X > 0) controller->SetRotate(RotatePriority::Move, true);
    if (controller && bPlayBossEnterAnim && zombieInst->IsBoss) DropIn(*zombieInst, *object);
    return object;
}

// A boss falls from 10 units above y 5.6 in 1 s and may move only once it lands.
void FightManager::DropIn(ZombieInst& zombie, eng::GameObject& object) {
    auto* controller = object.GetComponent<ZombieController>();
    const eng::Vector3 p = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition({p.X, 5.6f, 0});
    controller->SetStopMove("enter", true);
    eng::Transform* skin = object.GetTransform().TryFind(HealtherController::SkinChild);
    if (!skin) {
        eng::Log::Error("FightManager: boss " + object.Name() + " has no \"Skin\" to drop in");
        // The landing callback is what normally lifts the "enter" stop. With no tween to run it,
        // the stop must be lifted here or the boss would stay held.
        controller->SetStopMove("enter", false);
        return;
    }
    skin->SetLocalPosition({0, 10, 0});
    // The callback fires a second later, when the unit or the battle may be gone, so it holds
    // handles and checks each one.
    eng::Handle<ZombieController> unit(controller);
    eng::Handle<FightManager> self(this);
    (void)zombie;
    auto tween =
        eng::Tweens::LocalMoveY(skin->GetGameObject(), 0, 1)->SetEase(eng::Ease::InSine)->OnComplete([unit, self] {
            if (ZombieController* c = unit.Get()) c->SetStopMove("enter", false);
            if (eng::Camera* camera = eng::Camera::Main()) GM::GameHelper::MyShakeCamera(*camera, 0.3f, 0.7f);
            Audio::PlayAudioEffect("BOSS出场落地瞬间音效", true);
            if (FightManager* m = self.Get()) m->PlayDfyAudio();
        });
    controller->ManageTween(tween);
}

// Takes the unit out of the lists at once, while its object and death sound may follow after the
// delay. A record no longer listed is ignored, so a second call for the same unit neither counts
// another kill nor tells the mode again.
void FightManager::ZombieDead(ZombieInst& zombieInst, float destoryDelay) {
    auto it = std::find_if(ZombieInsts.begin(), ZombieInsts.end(),
                           [&](const ZombieInstPtr& z) { return z.get() == &zombieInst; });
    if (it == ZombieInsts.end()) return;
    // This copy of the shared pointer keeps the record alive after the erase, which may drop the
    // last other owner of what zombieInst refers to.
    ZombieInstPtr zombie = *it;
    ZombieInsts.erase(it);
    if (zombie->IsJingYing || zombie->IsBoss) std::erase(JingYingBossZombieInsts, zombie);
    if (eng::GameObject* object = zombie->Transform.Get()) eng::Object::Destroy(object, destoryDelay);
    if (destoryDelay <= 0)
        PlayZombieDeadAudio(*zombie);
    else
        StartCoroutine(DelayPlayZombieDeadAudio(zombie, destoryDelay));
    ++KillZombieCount;
    _fightMode->OnZombieDead(*zombie);
}

// Counts zombies still to come. The mode is told when the last hold is released; a release without
// a hold does nothing, so the count cannot fall below 0.
void FightManager::HoldZombieToCome() { ++_zombiesToCome; }

void FightManager::ReleaseZombieToCome() {
    if (_zombiesToCome <= 0) return;
    if (--_zombiesToCome == 0) _fightMode->OnZombiesToComeReleased();
}

// The pointer is taken by value, so the record outlives the wait even though the lists have
// dropped it.
eng::Routine FightManager::DelayPlayZombieDeadAudio(ZombieInstPtr zombieInst, float delay) {
    co_await eng::WaitForSeconds{delay};
    PlayZombieDeadAudio(*zombieInst);
}

// ---- Target queries ----

bool FightManager::InField(const ZombieInst& zombie) {
    // The object test comes first because LocalY reads 0 for a missing object.
    return zombie.Transform.Get() != nullptr && LocalY(zombie) < FieldMaxY;
}

std::vector<ZombieInstPtr> FightManager::InMapZombies() const {
    std::vector<ZombieInstPtr> out;
    for (auto& z : ZombieInsts)
        if (z && InField(*z)) out.push_back(z);
    return out;
}

// An empty predicate accepts every unit in the field; null comes back when none qualifies.
ZombieInstPtr FightManager::RandomZombie(const Predicate& predicate) {
    std::vector<ZombieInstPtr> pool;
    for (auto& z : InMapZombies())
        if (!predicate || predicate(*z)) pool.push_back(z);
    return DrawOne(pool, _random);
}

std::vector<ZombieInstPtr> FightManager::RandomZombies(int count) {
    return DrawDistinct(InMapZombies(), count, _random);
}

ZombieInstPtr FightManager::RandomZombieMaxY(float maxY) {
    return RandomZombie([maxY](const ZombieInst& z) { return LocalY(z) <= maxY; });
}

// Falls back to the whole field only when no unit is at minY or above. It does not top up: with
// count 3 and one such unit, one is returned.
std::vector<ZombieInstPtr> FightManager::RandomZombiesPriorMinY(int count, int minY) {
    std::vector<ZombieInstPtr> pool;
    for (auto& z : InMapZombies())
        if (LocalY(*z) >= static_cast<float>(minY)) pool.push_back(z);
    if (pool.empty()) return RandomZombies(count);
    return DrawDistinct(std::move(pool), count, _random);
}

// Draws from the list as it stands, without the InField test, so a unit still above the field can
// be picked.
ZombieInstPtr FightManager::RandomJingYingBoss() { return DrawOne(JingYingBossZombieInsts, _random); }

ZombieInstPtr FightManager::RandomJingYingBossMaxY(float maxY) {
    std::vector<ZombieInstPtr> pool;
    for (auto& z : JingYingBossZombieInsts)
        if (z && z->Transform.Get() && LocalY(*z) <= maxY) pool.push_back(z);
    return DrawOne(pool, _random);
}

// Orders by local y, lowest first, which is what the centre-less "nearest" queries below mean by
// near. Units at equal height keep their list order because the sort is stable.
std::vector<ZombieInstPtr> FightManager::SortedZombies() const {
    auto out = InMapZombies();
    std::stable_sort(out.begin(), out.end(),
                     [](const ZombieInstPtr& a, const ZombieInstPtr& b) { return LocalY(*a) < LocalY(*b); });
    return out;
}

ZombieInstPtr FightManager::NearlyestZombie() const {
    auto all = NearlyestZombies(1);
    return all.empty() ? nullptr : all.front();
}

ZombieInstPtr FightManager::NearlyestZombieMaxY(float maxY) const {
    auto all = NearlyestZombiesMaxY(1, maxY);
    return all.empty() ? nullptr : all.front();
}

std::vector<ZombieInstPtr> FightManager::NearlyestZombies(int count) const {
    std::vector<ZombieInstPtr> out;
    for (auto& z : SortedZombies()) {
        if (static_cast<int>(out.size()) >= count) break;
        // Dead units and those without IsFight1 do not use up the count. With count 2 and heights
        // -3 (dead), -1, 2 and 4, the result is the units at -1 and 2.
        if (!z->IsDead && z->IsFight1) out.push_back(z);
    }
    return out;
}

std::vector<ZombieInstPtr> FightManager::NearlyestZombiesMaxY(int count, float maxY) const {
    std::vector<ZombieInstPtr> out;
    for (auto& z : SortedZombies()) {
        if (static_cast<int>(out.size()) >= count) break;
        if (!z->IsDead && z->IsFight1 && LocalY(*z) <= maxY) out.push_back(z);
    }
    return out;
}

// Excludes by Id, not by address, and a null exclude leaves nobody out. Unlike the versions
// without a centre, it checks neither IsDead nor IsFight1.
ZombieInstPtr FightManager::NearlyestZombie(eng::Vector3 center, const Healther* exclude) const {
    return NearlyestZombieWhere(center, [exclude](const ZombieInst& z) { return !exclude || z.Id != exclude->Id; });
}

ZombieInstPtr FightManager::NearlyestZombieWhere(eng::Vector3 center, const Predicate& predicate) const {
    std::vector<ZombieInstPtr> pool;
    for (auto& z : InMapZombies())
        if (!predicate || predicate(*z)) pool.push_back(z);
    // Compares x and y only; an empty pool gives null.
    auto best = GM::GameUtils::FindMinDistance(pool, eng::Vector2{center.X, center.Y}, [](const ZombieInstPtr& z) {
        const eng::Vector3 p = WorldPos(*z);
        return eng::Vector2{p.X, p.Y};
    });
    return best ? *best : nullptr;
}

std::vector<ZombieInstPtr> FightManager::NearlyestZombies(eng::Vector3 center, int count,
                                                          const Healther* exclude) const {
    std::vector<ZombieInstPtr> pool;
    for (auto& z : InMapZombies())
        if (!exclude || z->Id != exclude->Id) pool.push_back(z);
    std::stable_sort(pool.begin(), pool.end(), [center](const ZombieInstPtr& a, const ZombieInstPtr& b) {
        return eng::Vector3::Distance(WorldPos(*a), center) < eng::Vector3::Distance(WorldPos(*b), center);
    });
    // The clamp to 0 matters for a negative count: -1 turned straight into size_t would be a huge
    // size, whereas here the result is empty.
    if (static_cast<int>(pool.size()) > count) pool.resize(static_cast<size_t>(std::max(0, count)));
    return pool;
}

eng::Vector3 FightManager::RandomPosInFightSpace(eng::Vector2 selfSize) {
    const float x = _random.Range(selfSize.X - 5.4f, 5.4f - selfSize.X);
    const float y = _random.Range(selfSize.Y - 6.7f, 11.7f - selfSize.Y);
    return {x, y, 0};
}

// ---- Services ----

eng::Transform* FightManager::HousePartParent(HousePartEnum part) {
    if (part == HousePartEnum::JiGuan) return &GetTransform();
    eng::GameObject* fightData = _houseFightData.Get();
    return fightData ? &fightData->GetTransform() : nullptr;
}

// Keeps a single drone: a living one is returned as it is. After a failed load, or once the drone
// is destroyed, the handle is empty and the next call tries again.
eng::GameObject* FightManager::ShowWuRenJi() {
    if (eng::GameObject* existing = WuRenJi.Get()) return existing;
    eng::GameObject* drone = eng::Templates::Instantiate("Prefabs/Fight/Role/WuRenJi", &GetTransform());
    if (!drone) eng::Log::Error("FightManager: missing template \"Prefabs/Fight/Role/WuRenJi\"");
    WuRenJi = eng::Handle<eng::GameObject>(drone);
    return drone;
}

void FightManager::WaitChooseSkill() {
    // Drops a pending delayed call so that the choice is not asked for a second time after this
    // one.
    CancelInvoke("WaitChooseSkill");
    if (HasBinding("WaitChooseSkill")) GetGameObject()->SendMessage("WaitChooseSkill");
}

void FightManager::ShowBossWarning() {
    // The warning gives way to a pending skill choice: it asks for the choice again and retries
    // every 0.5 s until none is waiting.
    if (IsWaitingChooseSkill()) {
        WaitChooseSkill();
        Invoke("ShowBossWarning", 0.5f);
        return;
    }
    Audio::PlayAudioEffect("警告", true);
    if (eng::GameObject* warning = eng::Templates::Instantiate("Prefabs/Fight/BossWarning", &GetTransform(), true))
        eng::Object::Destroy(warning, 3);
    else
        eng::Log::Error("FightManager: missing template \"Prefabs/Fight/BossWarning\"");
}

void FightManager::TriggerHeDan() { EffectHeDan::Show({0, 0, 0}); }

void FightManager::ShowRange(float range, eng::Vector3 pos) {
    // One marker is made on first use and then moved and reused; HideRange only switches it off.
    if (!_circleRange.Get()) {
        eng::GameObject* marker = eng::Templates::Instantiate("Prefabs/Fight/Range", &GetTransform());
        if (!marker) {
            eng::Log::Error("FightManager: missing template \"Prefabs/Fight/Range\"");
            return;
        }
        _circleRange = eng::Handle<eng::GameObject>(marker);
    }
    eng::GameObject* marker = _circleRange.Get();
    marker->GetTransform().SetPosition(pos);
    marker->SetActive(true);
    if (eng::Transform* circle = marker->GetTransform().TryFind("Circle")) {
        auto* sprite = circle->GetGameObject()->GetComponent<eng::SpriteRenderer>();
        const float width = sprite ? sprite->PixelWidth() : 0.0f;
        if (width > 0) {
            // Divides the wanted radius by the sprite's own, at 100 pixels to a unit. A circle 512
            // pixels wide has radius 2.56, so range 5.12 gives scale 2. The width check above
            // prevents a division by zero.
            const float s = range / (width * 0.5f / 100.0f);
            circle->SetLocalScale({s, s, 1});
        }
    }
}

void FightManager::HideRange() {
    if (eng::GameObject* marker = _circleRange.Get()) marker->SetActive(false);
}

void FightManager::PlayBossDeadAudio() {
    Audio::PlayAudioEffectNoPause("BOSS死亡" + std::to_string(_random.Range(1, 3)));
}

void FightManager::PlayDfyAudio() {
    // Range(2, 7) picks 2 to 6. The bubble of PlayYongBingTalk follows 1.5 s later.
    Audio::PlayAudioEffect("戴夫语" + std::to_string(_random.Range(2, 7)), true);
    Invoke("PlayYongBingTalk", 1.5f);
}

void FightManager::PlayYongBingTalk() {
    // Needed before the draw, since an empty list has no valid index.
    if (YongBingHealthers.empty()) return;
    const HealtherPtr& one =
        YongBingHealthers[static_cast<size_t>(_random.Range(0, static_cast<int>(YongBingHealthers.size())))];
    if (one) EffectTalk::Show(one.get(), {0, 2, 0}, TalkType::Yb);
}

void FightManager::PlayZombieDeadAudio(const ZombieInst& zombieInst) {
    // Elites and bosses make no sound here; the ids below pick a special sound, and other zombies
    // take one of seven.
    if (zombieInst.IsJingYing || zombieInst.IsBoss) return;
    const int id = zombieInst.ConfigDataId();
    if (id == 5 || id == 8 || id == 49)
        Audio::PlayAudioEffect("肌霸电锯死亡音效", true);
    else if (id == 9)
        Audio::PlayAudioEffect("双头僵尸死亡瞬间", true);
    else
        Audio::PlayAudioEffect("男女僵尸死亡随机" + std::to_string(_random.Range(1, 8)), true);
}

// ---- The battle-state seam ----

Main::Fight::SkillChooseInfo* FightManager::SkillChooseInfo(int skillId) const {
    for (auto& [id, info] : SkillChooseInfos)
        if (id == skillId) return info.get();
    return nullptr;
}

// The weapon the hero fights with (a trial fits its own); the player's before the hero has one.
int FightManager::WeaponId() const {
    if (RoleHealtherInst && RoleHealtherInst->WeaponId > 0) return RoleHealtherInst->WeaponId;
    return GameRuntimeData::Instance().WeaponId;
}

GameRuntimeData* FightManager::PlayerRecord() const { return &GameRuntimeData::Instance(); }

// Listeners receive the amount by reference and can change it before the caller goes on to use it;
// the cool-down hook below works the same way.
void FightManager::AddHealthModifier(HealtherController& unit, FloatNumeric& amount) {
    AddHealthModifierEvent.Invoke(unit, amount);
}

void FightManager::HouseEquipCoolDownModifier(FloatNumeric& coolDown) {
    HouseEquipCoolDownModifierEvent.Invoke(coolDown);
}

void FightManager::OnSkillCoolDown(int skillId, float full, float remaining) {
    OnSkillCoolDownEvent.Invoke(skillId, full, remaining);
}

void FightManager::OnSkillDuration(int skillId, float duration) { OnSkillDurationEvent.Invoke(skillId, duration); }

void FightManager::ShowDamageNumber(const eng::Vector3& worldPos, int damage, bool isBaoji) {
    DamageText::Create(worldPos, damage, isBaoji);
}

void FightManager::ShowTipText(const eng::Vector3& worldPos, const std::string& textId) {
    const std::string text = Base::Util::i18n::I18NTranslation::FormatText(textId);
    // This one text id gets its own colour and a size of 5; other tips use the critical-hit style.
    if (textId == "1488")
        DamageText::CreateEx(worldPos, text, eng::Color{1, 235.0f / 255, 4.0f / 255, 1}, 5, false);
    else
        DamageText::Create(worldPos, text, true);
}

void FightManager::ShowDamageText(const eng::Vector3& pos, const std::string& textId, bool isBaoji) {
    DamageText::Create(pos, Base::Util::i18n::I18NTranslation::FormatText(textId), isBaoji);
}

void FightManager::ShowDamageTextEx(const eng::Vector3& pos, const std::string& textId, const eng::Color& colour,
                                    float fontSize, bool bUp) {
    DamageText::CreateEx(pos, Base::Util::i18n::I18NTranslation::FormatText(textId), colour, fontSize, bUp);
}

// Does nothing for a null object, one without a HealtherController, or a controller that has no
// record yet.
void FightManager::ShowTalk(eng::GameObject* unit, TalkType type) {
    if (!unit) return;
    if (auto* controller = unit->GetComponent<HealtherController>())
        if (controller->healther) EffectTalk::Show(controller->healther.get(), {0, 0, 0}, type);
}

}  // namespace Main::Fight
