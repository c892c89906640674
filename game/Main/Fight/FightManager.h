#pragma once
// The per-battle controller: one component on the object "FightManager" that StartFight creates and the
// battle screen destroys when the result is confirmed. It owns the mode, the units, the pools and the
// in-battle skill state, fills the battle-state seam while it lives, and undoes its scene changes when
// destroyed. No per-frame step: its work runs in routines, delayed calls and the units' callbacks.
//
// Children it makes: "DamageTexts", "EffectShoujis", "EffectExplosions", "EffectDeads", "YanWu".
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/CoolDown.h"
#include "Main/Fight/Mode/IFightMode.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/FightData.h"
#include "Save/FinishTypeEnum.h"
#include "Save/HousePartInst.h"
#include "Save/SaveEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace eng {
class Template;
}

namespace Main::Fight {

class DamageText;
class EffectExplosion;
class HouseController;
class HouseHealther;
class Map;
class SkillChooseInfo;
class SkillModifier;
class SkillTrigger;

// A callback list raised synchronously, only when somebody subscribed.
template <class... Args>
using FightEvent = SaveEvent<Args...>;

class FightManager : public eng::Component, public BattleState {
public:
    using ObjectPool = eng::ObjectPool<eng::Handle<eng::GameObject>>;
    using Predicate = std::function<bool(const ZombieInst&)>;
    // The chosen main skills in the order chosen.
    using SkillChooseList = std::vector<std::pair<int, std::unique_ptr<Main::Fight::SkillChooseInfo>>>;

    static constexpr int ZombieMoveTargetY = -8;
    static constexpr float FieldMinX = -5.4f, FieldMaxX = 5.4f, FieldMinY = -11.7f, FieldMaxY = 11.7f;
    static constexpr float AutoSaveFirst = 2, AutoSaveInterval = 5;
    static constexpr int WeaponLineSkillId = 14000;
    // Height of the wall's child "FightData" above the wall's centre.
    static constexpr float HouseDeviceFrameY = 7.4f;

    FightManager();
    ~FightManager() override;

    // The running manager, or null between battles.
    static FightManager* Instance();
    // Builds and starts one battle and opens the battle screen through the seam's slot (sliding its parts
    // in after animDuration when above 0). fightData is always absent. Returns the manager.
    static FightManager* StartFight(std::shared_ptr<IFightMode> fightMode, FightData* fightData, float animDuration);

    // ---- Events (the battle screen subscribes to the first twelve) ----
    FightEvent<int> OnLevelUp;
    FightEvent<const std::vector<int>&> OnChooseSkill;
    FightEvent<int, int> OnLevelUpExp;
    FightEvent<int, int> OnWave;
    FightEvent<int, int, int> OnHouseHealthChange;  // health (never negative), maximum, change
    FightEvent<const SkillChooseList&> OnSkillChange;
    FightEvent<int, float, float> OnSkillCoolDownEvent;  // skill id, full, remaining
    FightEvent<int, float> OnSkillDurationEvent;
    FightEvent<const RoleInst&> OnBulletChange;
    FightEvent<float> OnReloadBullet;
    FightEvent<float> OnFightFail;  // the delay before the finish
    FightEvent<FinishTypeEnum> OnFinish;
    FightEvent<FloatNumeric&> HouseEquipCoolDownModifierEvent;
    FightEvent<HealtherController&, FloatNumeric&> AddHealthModifierEvent;

    // ---- Battle control ----
    // Time scale 0 and the sound effects paused; each source holds the pause until it resumes.
    void Pause(const std::string& source = "");
    // Releases one hold of source; time scale CurrentSpeed and the sounds resume once no source holds it.
    void Resume(const std::string& source = "");
    bool IsPaused() const { return !_pauseHolds.empty(); }
    // Ends the battle after delay seconds of battle time, unless a finish is already running.
    void Finish(FinishTypeEnum finishType, float delay);
    bool IsFinishing() const { return _isFinishing; }
    // Vibrates the device when the setting "vibrate" allowed it at creation.
    void Vibrate();
    // Asks the mode to write the battle state and schedules itself again in 5 s.
    void SavaFightData();

    // ---- Zombies ----
    // The one way zombies enter the battle: handlers, registry, elite and boss rules, the object under the
    // manager named "Z-<row id>-<id>", its controller initialised, facing. Null (logged) without a template.
    eng::GameObject* CreateZombie(const std::shared_ptr<ZombieInst>& zombieInst, eng::Vector3 pos,
                                  const eng::Template* zombieTemplate, bool bPlayBossEnterAnim);
    // The one way zombies leave the registry; a second report of the same zombie does nothing.
    void ZombieDead(ZombieInst& zombieInst, float destoryDelay);
    // Zombies still to come back (a revival waiting, a split whose pieces are not made yet): the finish
    // check and its veto count them like living zombies. Each hold is released once, when what it waits
    // for exists or its creation failed; the last release asks the mode again.
    void HoldZombieToCome();
    void ReleaseZombieToCome();
    int ZombiesToCome() const { return _zombiesToCome; }
    // No zombie alive and none to come.
    bool NoZombieLeft() const { return ZombieInsts.empty() && _zombiesToCome == 0; }

    // ---- Target queries (a zombie is in the field while its local y is below 11.7) ----
    static bool InField(const ZombieInst& zombie);
    std::vector<ZombieInstPtr> InMapZombies() const;
    ZombieInstPtr RandomZombie(const Predicate& predicate = {});
    std::vector<ZombieInstPtr> RandomZombies(int count);
    ZombieInstPtr RandomZombieMaxY(float maxY);
    std::vector<ZombieInstPtr> RandomZombiesPriorMinY(int count, int minY);
    ZombieInstPtr RandomJingYingBoss();
    ZombieInstPtr RandomJingYingBossMaxY(float maxY);
    // In the field, by y ascending; equal y keep registry order.
    std::vector<ZombieInstPtr> SortedZombies() const;
    ZombieInstPtr NearlyestZombie() const;
    ZombieInstPtr NearlyestZombieMaxY(float maxY) const;
    std::vector<ZombieInstPtr> NearlyestZombies(int count) const;
    std::vector<ZombieInstPtr> NearlyestZombiesMaxY(int count, float maxY) const;
    // Smallest planar distance to center (the earliest on a tie), excluding the unit whose Id is exclude's.
    ZombieInstPtr NearlyestZombie(eng::Vector3 center, const Healther* exclude) const;
    ZombieInstPtr NearlyestZombieWhere(eng::Vector3 center, const Predicate& predicate) const;
    // The first count by three-dimensional distance to center.
    std::vector<ZombieInstPtr> NearlyestZombies(eng::Vector3 center, int count, const Healther* exclude) const;
    // A random point for a body of half-size selfSize inside the upper field.
    eng::Vector3 RandomPosInFightSpace(eng::Vector2 selfSize);
    static eng::Vector3 LeftBottomPos() { return {FieldMinX, FieldMinY, 0}; }
    static eng::Vector3 RightTopPos() { return {FieldMaxX, FieldMaxY, 0}; }

    // ---- Services ----
    // Where a house part's device is mounted: the manager for JiGuan, else the wall's child "FightData".
    eng::Transform* HousePartParent(HousePartEnum part);
    // The drone, created once from "Prefabs/Fight/Role/WuRenJi".
    eng::GameObject* ShowWuRenJi();
    // A pending skill offer is shown first (and the warning retried in 0.5 s); else the sound and
    // "Prefabs/Fight/BossWarning" for 3 s.
    void ShowBossWarning();
    // The fortress nuke at the field origin.
    void TriggerHeDan();
    // The range marker "Prefabs/Fight/Range" at pos, its "Circle" scaled to range.
    void ShowRange(float range, eng::Vector3 pos);
    void HideRange();
    void PlayBossDeadAudio();
    void PlayDfyAudio();
    void PlayYongBingTalk();
    void PlayZombieDeadAudio(const ZombieInst& zombieInst);
    // A skill offer is scheduled ("WaitChooseSkill").
    bool IsWaitingChooseSkill() const { return IsInvoking("WaitChooseSkill"); }
    // Shows a scheduled offer at once (the offer step binds "WaitChooseSkill").
    void WaitChooseSkill();
    // Schedules an offer after delay seconds of battle time; at once when delay <= 0.
    void WaitChooseSkill(float delay);
    // The offer ids of the three drawing rules (possibly fewer than three, or none).
    std::vector<int> GenerateChooseSkillIds();
    // Applies a taken offer; releases the offer's pause only while an offer is shown.
    void ChooseSkill(int skillId, float elapsedCoolDownTime);
    // The chosen entry, or a new one that is not stored.
    std::unique_ptr<Main::Fight::SkillChooseInfo> SkillChooseInfoOrDefault(int skillId) const;
    Main::Fight::SkillTrigger* SkillTrigger(int skillId) const;
    // The running cooldowns of the chosen skills, by skill id: full length and what remains (seconds).
    std::map<int, Main::Fight::CoolDown> SkillUseCoolDown() const;
    void AddSkillComponent(int skillId, eng::Component* component);
    void RemoveSkillComponent(int skillId, eng::Component* component);
    const std::vector<eng::Handle<eng::Component>>* SkillComponents(int skillId) const;
    bool IsShowingChooseSkill() const { return _isShowingChooseSkill; }
    static constexpr const char* ChooseSkillPauseSource = "ChooseSkill";

    // ---- State ----
    float CurrentSpeed = 1;
    double FightStartTime = 0;
    bool IsVibrate = true;
    std::vector<ZombieInstPtr> ZombieInsts;
    std::vector<ZombieInstPtr> JingYingBossZombieInsts;
    RoleInstPtr RoleHealtherInst;
    std::shared_ptr<HouseHealther> HouseHealtherInst;
    std::vector<HealtherPtr> PaoTaHealthers;
    std::vector<HealtherPtr> YongBingHealthers;
    eng::Handle<eng::GameObject> WuRenJi;
    SkillChooseList SkillChooseInfos;
    std::set<int> ExtendWaitChooseSkillIds;
    std::map<int, std::unique_ptr<Main::Fight::SkillChooseInfo>> ExtendSkillChooseInfos;
    std::map<int, std::vector<eng::Handle<eng::Component>>> SkillIdToComponents;
    std::map<int, int> KeyToInt;
    JingShiCombineList JingShiCombineInstList;
    std::vector<std::shared_ptr<HousePartInst>> HousePartInstList;
    float ZombieMinX = -4.9f, ZombieMaxX = 4.9f;
    int KillZombieCount = 0;

    std::unique_ptr<ObjectPool> DamageTextPool;
    std::map<std::string, std::unique_ptr<ObjectPool>> PrefabToEffectShouJiPool;
    std::unique_ptr<ObjectPool> PoolWeaponBullet;
    std::map<std::string, std::unique_ptr<ObjectPool>> PrefabToExplosion;
    std::unique_ptr<ObjectPool> PoolYanWu;
    std::unique_ptr<ObjectPool> PoolEffectDead;

    int KillWave() const { return _roleLevel - 1; }
    int NowWave() const { return _roleLevel; }
    int RoleLevel() const { return _roleLevel; }
    void SetRoleLevel(int level) { _roleLevel = level; }
    IFightMode* FightMode() const { return _fightMode.get(); }
    std::shared_ptr<IFightMode> FightModePtr() const { return _fightMode; }
    FightData* GetFightData() const { return _fightData.get(); }
    HouseController* House() const;
    // The nuke's generator, seeded from the battle's seed.
    eng::Random& HeDanRandom() { return _heDanRandom; }
    // Reseeds the battle's generators (a reproducible run); the nuke's follows from the seed.
    void SetSeed(uint64_t seed);

    // ---- The battle-state seam ----
    const JingShiCombineList& JingShiCombineInsts() const override { return JingShiCombineInstList; }
    const std::vector<std::shared_ptr<HousePartInst>>& HousePartInsts() const override { return HousePartInstList; }
    Main::Fight::SkillChooseInfo* SkillChooseInfo(int skillId) const override;
    HealtherPtr RoleHealther() const override { return RoleHealtherInst; }
    HealtherPtr HouseRecord() const override;
    int WeaponId() const override;
    GameRuntimeData* PlayerRecord() const override;
    void AddHealthModifier(HealtherController& unit, FloatNumeric& amount) override;
    void HouseEquipCoolDownModifier(FloatNumeric& coolDown) override;
    void OnSkillCoolDown(int skillId, float full, float remaining) override;
    void OnSkillDuration(int skillId, float duration) override;
    eng::Random& Random() override { return _random; }
    void ShowDamageNumber(const eng::Vector3& worldPos, int damage, bool isBaoji) override;
    void ShowTipText(const eng::Vector3& worldPos, const std::string& textId) override;
    void ShowDamageText(const eng::Vector3& pos, const std::string& textId, bool isBaoji) override;
    void ShowDamageTextEx(const eng::Vector3& pos, const std::string& textId, const eng::Color& colour, float fontSize,
                          bool bUp) override;
    void ShowTalk(eng::GameObject* unit, TalkType type) override;
    eng::GameObject* FightPanel() const override { return _fightPanel.Get(); }

    // Seed of the battle's generators for battles started from now on (0: from the device clock).
    static void SetNextSeed(uint64_t seed) { _nextSeed = seed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpFight();
    eng::Routine GenZombie(int startWaveIndex);
    eng::Routine PlayStartDfy();
    eng::Routine FinishImpl(FinishTypeEnum finishType, float delay);
    eng::Routine DelayPlayZombieDeadAudio(ZombieInstPtr zombieInst, float delay);
    eng::Transform* Child(const char* name) const;
    void DropIn(ZombieInst& zombie, eng::GameObject& object);

    static inline FightManager* _instance = nullptr;
    static inline uint64_t _nextSeed = 0;

    void ShowChooseSkill();
    std::vector<int> NotChosenMainSkills() const;

    int _roleLevel = 1;
    int _zombiesToCome = 0;
    std::map<std::string, int> _pauseHolds;
    bool _isShowingChooseSkill = false;
    bool _isSkillRule2Finish = false;
    std::map<int, eng::Handle<Main::Fight::SkillTrigger>> _skillTriggers;
    std::shared_ptr<IFightMode> _fightMode;
    std::unique_ptr<FightData> _fightData;
    bool _isFinishing = false;
    eng::Handle<eng::GameObject> _circleRange;
    eng::Handle<Map> _map;
    bool _mapIsOldActive = false;
    eng::Handle<HouseController> _house;
    eng::Handle<eng::GameObject> _houseFightData;
    eng::Handle<eng::GameObject> _fightPanel;
    eng::Random _random;
    eng::Random _heDanRandom;
};

}  // namespace Main::Fight
