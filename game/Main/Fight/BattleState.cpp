/*
 * Holds the process-wide pointers to the running battle and to the battle screen's slot, and
 * supplies the neutral defaults a derived battle overrides. The static helpers go through the
 * installed state and fall back to an empty list or the shared generator when there is none. Scene
 * objects are looked up by name on demand instead of being cached.
 */
#include "Main/Fight/BattleState.h"

#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Main::Fight {

namespace {
// Neither pointer owns its object.
BattleState* g_current = nullptr;
BattleState::FightScreenSlot* g_fightScreen = nullptr;
}  // namespace

BattleState::BattleState() = default;

// Derived destructors have already run here, so Current() still returns this state during them
// unless it was uninstalled earlier.
BattleState::~BattleState() { Uninstall(this); }

BattleState* BattleState::Current() { return g_current; }

void BattleState::Install(BattleState* state) { g_current = state; }

void BattleState::Uninstall(const BattleState* state) {
    // If battle B is installed before battle A is destroyed, A's destructor finds B in the slot
    // and leaves it.
    if (g_current == state) g_current = nullptr;
}

const JingShiCombineList& BattleState::JingShiCombineInsts() const {
    // The result is a reference, so the empty list must outlive the call.
    static const JingShiCombineList none;
    return none;
}

const std::vector<std::shared_ptr<HousePartInst>>& BattleState::HousePartInsts() const {
    static const std::vector<std::shared_ptr<HousePartInst>> none;
    return none;
}

SkillModifier* BattleState::GlobalSkillModifier(int skillId) const {
    auto it = _globalSkillModifiers.find(skillId);
    return it == _globalSkillModifiers.end() ? nullptr : it->second.get();
}

void BattleState::AddGlobalSkillModify(int mainSkillId, std::shared_ptr<SkillModifier> skillModifier) {
    // Replacing an entry drops the map's share of the old modifier; don't keep the raw pointer
    // from GlobalSkillModifier across this call.
    _globalSkillModifiers[mainSkillId] = std::move(skillModifier);
}

std::shared_ptr<const ::WeaponInst> BattleState::RoleWeaponInst() const {
    GameRuntimeData* record = PlayerRecord();
    return record ? record->WeaponNow() : nullptr;
}

eng::Random& BattleState::Random() { return eng::Random::Shared(); }

eng::GameObject* BattleState::GetGameObject() const {
    // An object being destroyed still appears among the roots; skipping it makes a fresh one
    // instead of returning one about to vanish.
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->Name() == "Battle" && !root->IsDestroying()) return root;
    return eng::GameObject::Create("Battle");
}

eng::Transform& BattleState::GetTransform() const { return GetGameObject()->GetTransform(); }

std::unique_ptr<SkillChooseInfo> BattleState::SkillChooseInfoOrDefault(int skillId) const {
    // The caller gets its own copy, so assigning to its fields leaves the chosen entry unchanged.
    if (Main::Fight::SkillChooseInfo* entry = SkillChooseInfo(skillId))
        return std::make_unique<Main::Fight::SkillChooseInfo>(*entry);
    return std::make_unique<Main::Fight::SkillChooseInfo>(skillId);
}

const JingShiCombineList& BattleState::CurrentJingShiCombines() {
    static const JingShiCombineList none;
    return g_current ? g_current->JingShiCombineInsts() : none;
}

eng::Random& BattleState::CurrentRandom() { return g_current ? g_current->Random() : eng::Random::Shared(); }

// Uninstall does not touch the slot, so it carries over between battles until it is set again.
void BattleState::SetFightScreen(FightScreenSlot* slot) { g_fightScreen = slot; }

BattleState::FightScreenSlot* BattleState::FightScreen() { return g_fightScreen; }

eng::Transform* BattleState::TalkParent() {
    if (g_fightScreen)
        if (eng::Transform* parent = g_fightScreen->TalkParent()) return parent;
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->Name() == "Talk" && !root->IsDestroying()) return &root->GetTransform();
    return &eng::GameObject::Create("Talk")->GetTransform();
}

}  // namespace Main::Fight
