#pragma once
// The one way into the running battle. The battle controller installs itself at set-up and uninstalls when
// destroyed; tests install a small fixture. Every member has a neutral default, and nothing outside a
// battle dereferences a missing state: use Current() and test it, or the helpers below.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/Effect/TalkType.h"
#include "Main/Fight/Healther.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"

class GameRuntimeData;
class HousePartInst;
class WeaponInst;

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Base::Util {
class FloatNumeric;
}  // namespace Base::Util

namespace Main::Fight {

using Base::Util::FloatNumeric;
class HealtherController;
class JingShiCombineInst;
class SkillChooseInfo;
class SkillModifier;

using JingShiCombineList = std::vector<std::shared_ptr<JingShiCombineInst>>;

class BattleState {
public:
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

private:
    std::map<int, std::shared_ptr<Main::Fight::SkillModifier>> _globalSkillModifiers;  // empty for each battle
};

}  // namespace Main::Fight
