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

class FightManager : public eng::Component, public BattleState {
public:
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

    // ---- Battle control ----
    // Time scale 0 and the sound effects paused; each source holds the pause until it resumes.
    void Pause(const std::string& source = "") override;
    // Releases one hold of source; time scale CurrentSpeed and the sounds resume once no source holds it.
    void Resume(const std::string& source = "") override;
    bool IsPaused() const override { return !_pauseHolds.empty(); }
    // Ends the battle after delay seconds of battle time, unless a finish is already running.
    void Finish(FinishTypeEnum finishType, float delay) override;
    bool IsFinishing() const override { return _isFinishing; }
    // Vibrates the device when the setting "vibrate" allowed it at creation.
    void Vibrate() override;
    // Asks the mode to write the battle state and schedules itself again in 5 s.
    void SavaFightData();

    // ---- Zombies ----
    // The one way zombies enter the battle: handlers, registry, elite and boss rules, the object under the
    // manager named "Z-<row id>-<id>", its controller initialised, facing. Null (logged) without a template.
    eng::GameObject* CreateZombie(const std::shared_ptr<ZombieInst>& zombieInst, eng::Vector3 pos,
                                  const eng::Template* zombieTemplate, bool bPlayBossEnterAnim) override;
    // The one way zombies leave the registry; a second report of the same zombie does nothing.
    void ZombieDead(ZombieInst& zombieInst, float destoryDelay) override;
    // Zombies still to come back (a revival waiting, a split whose pieces are not made yet): the finish
    // check and its veto count them like living zombies. Each hold is released once, when what it waits
    // for exists or its creation failed; the last release asks the mode again.
    void HoldZombieToCome() override;
    void ReleaseZombieToCome() override;
    int ZombiesToCome() const { return _zombiesToCome; }
    // No zombie alive and none to come.
    bool NoZombieLeft() const override { return ZombieInsts.empty() && _zombiesToCome == 0; }

    // ---- Target queries (a zombie is in the field while its local y is below 11.7) ----
    static bool InField(const ZombieInst& zombie);
    std::vector<ZombieInstPtr> InMapZombies() const override;
    ZombieInstPtr RandomZombie(const Predicate& predicate = {}) override;
    std::vector<ZombieInstPtr> RandomZombies(int count) override;
    ZombieInstPtr RandomZombieMaxY(float maxY) override;
    std::vector<ZombieInstPtr> RandomZombiesPriorMinY(int count, int minY) override;
    ZombieInstPtr RandomJingYingBoss() override;
    ZombieInstPtr RandomJingYingBossMaxY(float maxY) override;
    // In the field, by y ascending; equal y keep registry order.
    std::vector<ZombieInstPtr> SortedZombies() const override;
    ZombieInstPtr NearlyestZombie() const override;
    ZombieInstPtr NearlyestZombieMaxY(float maxY) const override;
    std::vector<ZombieInstPtr> NearlyestZombies(int count) const override;
    std::vector<ZombieInstPtr> NearlyestZombiesMaxY(int count, float maxY) const override;
    // Smallest planar distance to center (the earliest on a tie), excluding the unit whose Id is exclude's.
    ZombieInstPtr NearlyestZombie(eng::Vector3 center, const Healther* exclude) const override;
    ZombieInstPtr NearlyestZombieWhere(eng::Vector3 center, const Predicate& predicate) const override;
    // The first count by three-dimensional distance to center.
    std::vector<ZombieInstPtr> NearlyestZombies(eng::Vector3 center, int count, const Healther* exclude) const override;
    // A random point for a body of half-size selfSize inside the upper field.
    eng::Vector3 RandomPosInFightSpace(eng::Vector2 selfSize) override;
    static eng::Vector3 LeftBottomPos() { return {FieldMinX, FieldMinY, 0}; }
    static eng::Vector3 RightTopPos() { return {FieldMaxX, FieldMaxY, 0}; }

    // ---- Services ----
    // Where a house part's device is mounted: the manager for JiGuan, else the wall's child "FightData".
    eng::Transform* HousePartParent(HousePartEnum part);
    // The drone, created once from "Prefabs/Fight/Role/WuRenJi".
    eng::GameObject* ShowWuRenJi() override;
    // A pending skill offer is shown first (and the warning retried in 0.5 s); else the sound and
    // "Prefabs/Fight/BossWarning" for 3 s.
    void ShowBossWarning() override;
    // The fortress nuke at the field origin.
    void TriggerHeDan() override;
    // The range marker "Prefabs/Fight/Range" at pos, its "Circle" scaled to range.
    void ShowRange(float range, eng::Vector3 pos) override;
    void HideRange() override;
    void PlayBossDeadAudio() override;
    void PlayDfyAudio() override;
    void PlayYongBingTalk();
    void PlayZombieDeadAudio(const ZombieInst& zombieInst);
    // A skill offer is scheduled ("WaitChooseSkill").
    bool IsWaitingChooseSkill() const { return IsInvoking("WaitChooseSkill"); }
    // Shows a scheduled offer at once (the offer step binds "WaitChooseSkill").
    void WaitChooseSkill() override;
    // Schedules an offer after delay seconds of battle time; at once when delay <= 0.
    void WaitChooseSkill(float delay) override;
    // The offer ids of the three drawing rules (possibly fewer than three, or none).
    std::vector<int> GenerateChooseSkillIds() override;
    // Applies a taken offer; releases the offer's pause only while an offer is shown.
    void ChooseSkill(int skillId, float elapsedCoolDownTime) override;
    // The chosen entry, or a new one that is not stored.
    std::unique_ptr<Main::Fight::SkillChooseInfo> SkillChooseInfoOrDefault(int skillId) const;
    Main::Fight::SkillTrigger* SkillTrigger(int skillId) const override;
    // The running cooldowns of the chosen skills, by skill id: full length and what remains (seconds).
    std::map<int, Main::Fight::CoolDown> SkillUseCoolDown() const override;
    void AddSkillComponent(int skillId, eng::Component* component) override;
    void RemoveSkillComponent(int skillId, eng::Component* component) override;
    const std::vector<eng::Handle<eng::Component>>* SkillComponents(int skillId) const override;
    bool IsShowingChooseSkill() const override { return _isShowingChooseSkill; }
    static constexpr const char* ChooseSkillPauseSource = "ChooseSkill";

    int KillWave() const { return _roleLevel - 1; }
    int NowWave() const { return _roleLevel; }
    int RoleLevel() const override { return _roleLevel; }
    void SetRoleLevel(int level) override { _roleLevel = level; }
    IFightMode* FightMode() const override { return _fightMode.get(); }
    std::shared_ptr<IFightMode> FightModePtr() const { return _fightMode; }
    FightData* GetFightData() const { return _fightData.get(); }
    HouseController* House() const override;
    // The nuke's generator, seeded from the battle's seed.
    eng::Random& HeDanRandom() override { return _heDanRandom; }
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
    eng::GameObject* GetGameObject() const override { return eng::Component::GetGameObject(); }
    eng::Transform& GetTransform() const override { return eng::Component::GetTransform(); }
    eng::RoutineHandle StartCoroutine(eng::Routine routine) override {
        return eng::Component::StartCoroutine(std::move(routine));
    }
    using eng::Component::Invoke;
    void Invoke(std::string name, float delaySeconds, std::function<void()> fn) override {
        eng::Component::Invoke(std::move(name), delaySeconds, std::move(fn));
    }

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
