#pragma once
// The one way into the running battle. The battle controller installs itself at set-up and uninstalls when
// destroyed; tests install a small fixture. Every member has a neutral default, and nothing outside a
// battle dereferences a missing state: use Current() and test it, or the helpers below.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Main/Fight/CoolDown.h"
#include "Main/Fight/Effect/TalkType.h"
#include "Main/Fight/Healther.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/FinishTypeEnum.h"
#include "Save/SaveEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/sched/Routine.h"

class GameRuntimeData;
class HousePartInst;
class WeaponInst;

namespace eng {
class Component;
class GameObject;
class Template;
class Transform;
}  // namespace eng

namespace Base::Util {
class FloatNumeric;
}  // namespace Base::Util

namespace Main::Fight {

using Base::Util::FloatNumeric;
class HealtherController;
class HouseController;
class HouseHealther;
class IFightMode;
class JingShiCombineInst;
class SkillChooseInfo;
class SkillModifier;
class SkillTrigger;

using JingShiCombineList = std::vector<std::shared_ptr<JingShiCombineInst>>;

// A callback list raised synchronously, only when somebody subscribed.
template <class... Args>
using FightEvent = SaveEvent<Args...>;

class BattleState {
    // Declared first so that it outlives the state below.
    std::map<int, std::shared_ptr<Main::Fight::SkillModifier>> _globalSkillModifiers;  // empty for each battle

public:
    using ObjectPool = eng::ObjectPool<eng::Handle<eng::GameObject>>;
    using Predicate = std::function<bool(const ZombieInst&)>;
    // The chosen main skills in the order chosen.
    using SkillChooseList = std::vector<std::pair<int, std::unique_ptr<Main::Fight::SkillChooseInfo>>>;

    BattleState();
    virtual ~BattleState();

    // The installed state, or null outside a battle.
    static BattleState* Current();
    static void Install(BattleState* state);
    // Clears the slot when state is the installed one (a later battle's state stays).
    static void Uninstall(const BattleState* state);

    // The battle's crystal groups, in list order (the weapon's first); their modifiers are set.
    virtual const JingShiCombineList& JingShiCombineInsts() const;
    // The house parts whose equipment is mounted in this battle.
    virtual const std::vector<std::shared_ptr<HousePartInst>>& HousePartInsts() const;
    // The global modifier registered under a main skill id, or null.
    virtual Main::Fight::SkillModifier* GlobalSkillModifier(int skillId) const;
    // Registers a global modifier under a main skill id; a later one under the same id replaces it.
    virtual void AddGlobalSkillModify(int mainSkillId, std::shared_ptr<Main::Fight::SkillModifier> skillModifier);
    // The chosen-skill state of a main skill, or null when not chosen.
    virtual Main::Fight::SkillChooseInfo* SkillChooseInfo(int /*skillId*/) const { return nullptr; }
    // The hero's record (null before it exists) and its weapon id.
    virtual HealtherPtr RoleHealther() const { return nullptr; }
    // The wall's record (null before it exists).
    virtual HealtherPtr HouseRecord() const { return nullptr; }
    virtual int WeaponId() const { return 0; }
    // The player record the battle reads (null: none, for example in a bare test).
    virtual GameRuntimeData* PlayerRecord() const { return nullptr; }
    // The battle's heal hook, asked for every heal above 0 before the crystals.
    virtual void AddHealthModifier(HealtherController& /*unit*/, FloatNumeric& /*amount*/) {}
    // The battle's device-cooldown hook, applied to every device cooldown.
    virtual void HouseEquipCoolDownModifier(FloatNumeric& /*coolDown*/) {}
    // A skill's cooldown started (remaining == full) or was shortened; an active duration started.
    virtual void OnSkillCoolDown(int /*skillId*/, float /*full*/, float /*remaining*/) {}
    virtual void OnSkillDuration(int /*skillId*/, float /*duration*/) {}
    // The battle's seeded generator; every draw of a battle comes from it.
    virtual eng::Random& Random();
    // The hero's current weapon record, whose critical roll every hit takes (null: no roll). By default the
    // player record's current weapon.
    virtual std::shared_ptr<const ::WeaponInst> RoleWeaponInst() const;
    // Where damage numbers, tip texts (translation ids) and talk bubbles go.
    virtual void ShowDamageNumber(const eng::Vector3& /*worldPos*/, int /*damage*/, bool /*isBaoji*/) {}
    // A hit's floating text (a translation id) in the damage style, critical when isBaoji.
    virtual void ShowDamageText(const eng::Vector3& /*pos*/, const std::string& /*textId*/, bool /*isBaoji*/) {}
    // A hit's floating text in its own colour and font size, rising when bUp, else popping.
    virtual void ShowDamageTextEx(const eng::Vector3& /*pos*/, const std::string& /*textId*/,
                                  const eng::Color& /*colour*/, float /*fontSize*/, bool /*bUp*/) {}
    virtual void ShowTipText(const eng::Vector3& /*worldPos*/, const std::string& /*textId*/) {}
    virtual void ShowTalk(eng::GameObject* /*unit*/, TalkType /*type*/) {}
    // The battle screen's root, or null while none is open.
    virtual eng::GameObject* FightPanel() const { return nullptr; }

    // ---- The battle's object (a test's state: a root object "Battle", made on first use) ----
    virtual eng::GameObject* GetGameObject() const;
    virtual eng::Transform& GetTransform() const;
    // Runs a routine or a named delayed call on the battle's object (a test's state: never).
    virtual eng::RoutineHandle StartCoroutine(eng::Routine /*routine*/) { return {}; }
    virtual void Invoke(std::string /*name*/, float /*delaySeconds*/, std::function<void()> /*fn*/) {}

    // ---- Battle control ----
    virtual IFightMode* FightMode() const { return nullptr; }
    virtual HouseController* House() const { return nullptr; }
    // Time scale 0 and the sound effects paused; each source holds the pause until it resumes.
    virtual void Pause(const std::string& /*source*/ = "") {}
    // Releases one hold of source.
    virtual void Resume(const std::string& /*source*/ = "") {}
    virtual bool IsPaused() const { return false; }
    // Ends the battle after delay seconds of battle time, unless a finish is already running.
    virtual void Finish(FinishTypeEnum /*finishType*/, float /*delay*/) {}
    virtual bool IsFinishing() const { return false; }
    virtual void Vibrate() {}
    // The hero's level; a wave is one level.
    virtual int RoleLevel() const { return 1; }
    virtual void SetRoleLevel(int /*level*/) {}
    int KillWave() const { return RoleLevel() - 1; }
    int NowWave() const { return RoleLevel(); }
    // The nuke's generator (a test's state: the battle's).
    virtual eng::Random& HeDanRandom() { return Random(); }

    // ---- Zombies (a test's state: none made) ----
    // The one way zombies enter the battle; null when none is made.
    virtual eng::GameObject* CreateZombie(const std::shared_ptr<ZombieInst>& /*zombieInst*/, eng::Vector3 /*pos*/,
                                          const eng::Template* /*zombieTemplate*/, bool /*bPlayBossEnterAnim*/) {
        return nullptr;
    }
    // The one way zombies leave the registry.
    virtual void ZombieDead(ZombieInst& /*zombieInst*/, float /*destoryDelay*/) {}
    // Zombies still to come back: each hold is released once.
    virtual void HoldZombieToCome() {}
    virtual void ReleaseZombieToCome() {}
    // No zombie alive and none to come.
    virtual bool NoZombieLeft() const { return ZombieInsts.empty(); }

    // ---- Target queries (a test's state: none found) ----
    virtual std::vector<ZombieInstPtr> InMapZombies() const { return {}; }
    virtual ZombieInstPtr RandomZombie(const Predicate& /*predicate*/ = {}) { return nullptr; }
    virtual std::vector<ZombieInstPtr> RandomZombies(int /*count*/) { return {}; }
    virtual ZombieInstPtr RandomZombieMaxY(float /*maxY*/) { return nullptr; }
    virtual std::vector<ZombieInstPtr> RandomZombiesPriorMinY(int /*count*/, int /*minY*/) { return {}; }
    virtual ZombieInstPtr RandomJingYingBoss() { return nullptr; }
    virtual ZombieInstPtr RandomJingYingBossMaxY(float /*maxY*/) { return nullptr; }
    virtual std::vector<ZombieInstPtr> SortedZombies() const { return {}; }
    virtual ZombieInstPtr NearlyestZombie() const { return nullptr; }
    virtual ZombieInstPtr NearlyestZombieMaxY(float /*maxY*/) const { return nullptr; }
    virtual std::vector<ZombieInstPtr> NearlyestZombies(int /*count*/) const { return {}; }
    virtual std::vector<ZombieInstPtr> NearlyestZombiesMaxY(int /*count*/, float /*maxY*/) const { return {}; }
    virtual ZombieInstPtr NearlyestZombie(eng::Vector3 /*center*/, const Healther* /*exclude*/) const {
        return nullptr;
    }
    virtual ZombieInstPtr NearlyestZombieWhere(eng::Vector3 /*center*/, const Predicate& /*predicate*/) const {
        return nullptr;
    }
    virtual std::vector<ZombieInstPtr> NearlyestZombies(eng::Vector3 /*center*/, int /*count*/,
                                                        const Healther* /*exclude*/) const {
        return {};
    }
    // A random point for a body of half-size selfSize inside the upper field.
    virtual eng::Vector3 RandomPosInFightSpace(eng::Vector2 /*selfSize*/) { return {}; }

    // ---- Services (a test's state: nothing shown) ----
    // The drone, created once; null when none can be made.
    virtual eng::GameObject* ShowWuRenJi() { return nullptr; }
    virtual void ShowBossWarning() {}
    virtual void TriggerHeDan() {}
    virtual void ShowRange(float /*range*/, eng::Vector3 /*pos*/) {}
    virtual void HideRange() {}
    virtual void PlayBossDeadAudio() {}
    virtual void PlayDfyAudio() {}

    // ---- Chosen skills (a test's state: no offers) ----
    // Shows a scheduled offer at once; schedules one after delay seconds of battle time.
    virtual void WaitChooseSkill() {}
    virtual void WaitChooseSkill(float /*delay*/) {}
    virtual bool IsShowingChooseSkill() const { return false; }
    // The offer ids of the three drawing rules.
    virtual std::vector<int> GenerateChooseSkillIds() { return {}; }
    // Applies a taken offer.
    virtual void ChooseSkill(int /*skillId*/, float /*elapsedCoolDownTime*/) {}
    // The chosen entry, or a new one that is not stored.
    std::unique_ptr<Main::Fight::SkillChooseInfo> SkillChooseInfoOrDefault(int skillId) const;
    virtual Main::Fight::SkillTrigger* SkillTrigger(int /*skillId*/) const { return nullptr; }
    // The running cooldowns of the chosen skills, by skill id.
    virtual std::map<int, Main::Fight::CoolDown> SkillUseCoolDown() const { return {}; }
    virtual void AddSkillComponent(int /*skillId*/, eng::Component* /*component*/) {}
    virtual void RemoveSkillComponent(int /*skillId*/, eng::Component* /*component*/) {}
    virtual const std::vector<eng::Handle<eng::Component>>* SkillComponents(int /*skillId*/) const { return nullptr; }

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

    // ---- State (filled by the battle controller) ----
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

    // Effect pools, made by the battle controller and the effects.
    std::unique_ptr<ObjectPool> DamageTextPool;
    std::map<std::string, std::unique_ptr<ObjectPool>> PrefabToEffectShouJiPool;
    std::unique_ptr<ObjectPool> PoolWeaponBullet;
    std::map<std::string, std::unique_ptr<ObjectPool>> PrefabToExplosion;
    std::unique_ptr<ObjectPool> PoolYanWu;
    std::unique_ptr<ObjectPool> PoolEffectDead;

    // ---- The battle screen's slot and the screen-placed talk bubbles (battle controller) ----
    // Filled before a battle starts by whatever shows the battle screen (the screen itself, a headless
    // driver, a test); the battle controller opens the screen through it.
    class FightScreenSlot {
    public:
        virtual ~FightScreenSlot() = default;
        // Opens the screen at path, hiding the previous one after delayHideLast seconds; its root or null.
        virtual eng::GameObject* ShowPanel(const std::string& path, float delayHideLast) = 0;
        // Slides the screen's child in: it starts offset (screen units) from its anchored place and
        // moves back over duration seconds, after delay; the screen manages the tween.
        virtual void SlideIn(const std::string& /*child*/, eng::Vector2 /*offset*/, float /*delay*/,
                             float /*duration*/) {}
        // Parent of talk bubbles placed on the screen, or null for the stand-in root object "Talk".
        virtual eng::Transform* TalkParent() { return nullptr; }
    };
    static void SetFightScreen(FightScreenSlot* slot);
    static FightScreenSlot* FightScreen();
    // The parent of screen-placed talk bubbles: the slot's, else a root object "Talk" (made on first use).
    static eng::Transform* TalkParent();

    // Helpers that work with or without a battle.
    static const JingShiCombineList& CurrentJingShiCombines();
    // The battle's generator, or the shared one outside a battle.
    static eng::Random& CurrentRandom();
};

}  // namespace Main::Fight
