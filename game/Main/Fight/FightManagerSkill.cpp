// The in-battle skill offers: drawing, showing and taking them, and the registries of chosen skills.
#include <algorithm>
#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

constexpr int WallRepairSkillId = 100005;

// Up to count distinct members in draw order, from the battle's generator.
std::vector<int> Pick(eng::Random& random, std::vector<int> list, int count) {
    std::vector<int> out;
    for (int i = 0; i < count && !list.empty(); ++i) {
        // Range excludes its upper bound, so the index stays inside the list. The list is this
        // function's own copy, so erasing the drawn member leaves the caller's pool whole.
        const int index = random.Range(0, static_cast<int>(list.size()));
        out.push_back(list[index]);
        list.erase(list.begin() + index);
    }
    return out;
}

void Remove(std::vector<int>& list, const std::vector<int>& members) {
    std::erase_if(list, [&](int id) { return std::find(members.begin(), members.end(), id) != members.end(); });
}

void Append(std::vector<int>& list, const std::vector<int>& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace

void FightManager::WaitChooseSkill(float delay) {
    if (delay > 0)
        Invoke("WaitChooseSkill", delay);
    else
        ShowChooseSkill();
}

void FightManager::ShowChooseSkill() {
    if (_isFinishing) return;
    // Cancelled before the next check, so a scheduled offer that meets a shown one is dropped, not
    // queued.
    CancelInvoke("WaitChooseSkill");
    if (_isShowingChooseSkill) return;  // a shown offer stays until a card is taken
    std::vector<int> offers = GenerateChooseSkillIds();
    if (offers.empty()) return;
    // Flag and hold come before the event, so a listener that answers with ChooseSkill at once
    // finds both to release. An empty draw has already returned without pausing.
    _isShowingChooseSkill = true;
    Pause(ChooseSkillPauseSource);
    OnChooseSkill.Invoke(offers);
}

std::vector<int> FightManager::NotChosenMainSkills() const {
    std::vector<int> out;
    // Null records and repeated DataIds are skipped, so owning a skill twice does not raise its
    // chance in a draw.
    for (auto& skill : GameRuntimeData::Instance().SkillInsts)
        if (skill && !SkillChooseInfo(skill->DataId) && std::find(out.begin(), out.end(), skill->DataId) == out.end())
            out.push_back(skill->DataId);
    return out;
}

std::vector<int> FightManager::GenerateChooseSkillIds() {
    int picks = 0;
    // A chosen line counts one for itself plus its level: two lines at levels 0 and 2 make 4
    // picks.
    for (auto& [id, entry] : SkillChooseInfos) picks += 1 + entry->Level();
    const std::vector<int> fresh = NotChosenMainSkills();
    std::vector<int> offers;
    // First rule: two new main skills, then a third card from the chosen lines' upgrades and a
    // second draw of new skills. That draw can repeat the first two, so they are taken out of the
    // pool.
    if (picks <= 2) {
        std::vector<int> first = Pick(_random, fresh, 2);
        std::vector<int> pool;
        for (auto& [id, entry] : SkillChooseInfos) Append(pool, entry->CanChooseSubSkillIds());
        Append(pool, Pick(_random, fresh, 2));
        Remove(pool, first);
        offers = first;
        Append(offers, Pick(_random, pool, 1));
        return offers;
    }
    // Second rule, used once per manager: on an even chance at 3 picks, or at 4 if still unused.
    // The coin is drawn only at 3 picks, so reordering the conditions shifts the seeded sequence.
    if (!_isSkillRule2Finish && (picks == 4 || (picks == 3 && _random.Range(0, 2) == 0))) {
        _isSkillRule2Finish = true;
        std::vector<int> pool = fresh;
        for (auto& [id, entry] : SkillChooseInfos)
            if (id != WeaponLineSkillId) Append(pool, entry->CanChooseSubSkillIds());
        // One or two cards are drawn before the gun's upgrades join the pool, so those cannot fill
        // all three slots while anything else is available.
        std::vector<int> fixed = Pick(_random, pool, _random.Range(1, 3));
        if (Main::Fight::SkillChooseInfo* gun = SkillChooseInfo(WeaponLineSkillId))
            Append(pool, gun->CanChooseSubSkillIds());
        Remove(pool, fixed);
        offers = Pick(_random, pool, 3 - static_cast<int>(fixed.size()));
        Append(offers, fixed);
        return offers;
    }
    const int entries = static_cast<int>(SkillChooseInfos.size());
    std::vector<int> candidates;
    for (auto& [id, entry] : SkillChooseInfos) candidates.push_back(id);
    if (std::find(candidates.begin(), candidates.end(), WeaponLineSkillId) == candidates.end())
        candidates.insert(candidates.begin(), WeaponLineSkillId);
    // Third rule: at level 11 with two lines chosen, the gun and one other, the gun is dropped and
    // leaves its room to the rest.
    if ((_roleLevel == 6 && entries <= 1) || (_roleLevel == 11 && entries <= 2) || (_roleLevel == 16 && entries <= 3))
        std::erase(candidates, WeaponLineSkillId);
    // New skills top the lines up to five: two chosen lines allow three more, and from five on
    // none are drawn.
    if (entries <= 4) Append(candidates, Pick(_random, fresh, 5 - entries));
    for (int id : ExtendWaitChooseSkillIds)
        if (!ExtendSkillChooseInfos.contains(id)) candidates.push_back(id);
    std::vector<int> list;
    for (int id : candidates) {
        // A chosen line is replaced by the upgrades it can still take, so a line with many
        // upgrades weighs more in the draw; an unchosen id stands for itself.
        if (Main::Fight::SkillChooseInfo* entry = SkillChooseInfo(id))
            Append(list, entry->CanChooseSubSkillIds());
        else
            list.push_back(id);
    }
    return Pick(_random, list, 3);
}

void FightManager::ChooseSkill(int skillId, float elapsedCoolDownTime) {
    if (ExtendWaitChooseSkillIds.contains(skillId)) {
        ExtendSkillChooseInfos[skillId] = std::make_unique<Main::Fight::SkillChooseInfo>(skillId);
        if (skillId == WallRepairSkillId && HouseHealtherInst) {
            const int add = static_cast<int>(std::nearbyint(static_cast<float>(HouseHealtherInst->HealthMax) * 0.3f));
            // With HealthMax 1000 the heal is 300. Without a controller the record is raised
            // directly and capped, so 900 becomes 1000.
            if (HouseController* house = House())
                house->AddHealth(add);
            else
                HouseHealtherInst->Health = std::min(HouseHealtherInst->HealthMax, HouseHealtherInst->Health + add);
        }
    } else if (const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(skillId)) {
        // The id may be a main skill or an upgrade. An upgrade whose line is not chosen yet opens
        // that line without being counted; a main skill already chosen changes nothing.
        const int main = row->MainId;
        if (!SkillChooseInfo(main)) {
            if (skillId == 15000 || skillId == 5000) ShowWuRenJi();
            SkillChooseInfos.emplace_back(main, std::make_unique<Main::Fight::SkillChooseInfo>(main));
            Main::Fight::SkillChooseInfo& entry = *SkillChooseInfos.back().second;
            // Keyed by the main skill, whatever id the offer carried.
            if (RoleHealtherInst) {
                auto inst = entry.SkillInst();
                RoleHealtherInst->SkillIdToAddDamageFactor[main] = inst->DamageFactorAdd();
                RoleHealtherInst->SkillIdToAddExplosionDamageFactor[main] = inst->ExplosionDamageFactorAdd();
                RoleHealtherInst->SkillIdToJianSheDamageFactor[main] = inst->JianSheDamageFactor();
            }
            OnSkillChange.Invoke(SkillChooseInfos);
            if (main != WeaponLineSkillId) {  // the gun's line fires with the gun
                eng::GameObject* object =
                    eng::GameObject::Create(Main::Fight::SkillTrigger::ObjectName(main), &GetTransform());
                auto* trigger = object->AddComponent<Main::Fight::SkillTrigger>();
                _skillTriggers[main] = eng::Handle<Main::Fight::SkillTrigger>(trigger);
                trigger->StartTrigger(entry, elapsedCoolDownTime);
            }
        } else if (skillId != main) {
            Main::Fight::SkillChooseInfo& entry = *SkillChooseInfo(main);
            // Raised before both calls below, so the listeners and the modifier already see the
            // new count.
            ++entry.SubIdToNum[skillId];
            OnSkillChange.Invoke(SkillChooseInfos);
            SkillFactory::SkillModifier(main).OnLearnSkill(entry, skillId);
        }
    } else {
        eng::Log::Error("FightManager: no skill row " + std::to_string(skillId));
    }
    // Reached after a failed lookup too, so an unknown id does not leave the offer's pause held.
    if (_isShowingChooseSkill) {
        _isShowingChooseSkill = false;
        Resume(ChooseSkillPauseSource);
    }
}

Main::Fight::SkillTrigger* FightManager::SkillTrigger(int skillId) const {
    auto it = _skillTriggers.find(skillId);
    return it == _skillTriggers.end() ? nullptr : it->second.Get();
}

std::map<int, Main::Fight::CoolDown> FightManager::SkillUseCoolDown() const {
    std::map<int, Main::Fight::CoolDown> out;
    const double now = eng::Time::ScaledTime();
    for (const auto& [id, entry] : SkillChooseInfos) {
        Main::Fight::SkillTrigger* trigger = SkillTrigger(id);
        if (!entry || !trigger || !trigger->IsCoolingDown()) continue;
        const float full = entry->CoolDownTime();
        // A cooldown of 10 s started at 100 has 7 s left at 103. The times are subtracted as
        // doubles and narrowed afterwards, which keeps precision at large clock values.
        out.emplace(id, Main::Fight::CoolDown(full, full - static_cast<float>(now - trigger->CoolDownStartTime())));
    }
    return out;
}

void FightManager::AddSkillComponent(int skillId, eng::Component* component) {
    SkillIdToComponents[skillId].emplace_back(component);
}

void FightManager::RemoveSkillComponent(int skillId, eng::Component* component) {
    auto it = SkillIdToComponents.find(skillId);
    if (it == SkillIdToComponents.end()) return;
    // The list stays in the map even when emptied, so SkillComponents then returns an empty list,
    // not null.
    std::erase_if(it->second, [&](const eng::Handle<eng::Component>& h) { return h.Raw() == component; });
}

const std::vector<eng::Handle<eng::Component>>* FightManager::SkillComponents(int skillId) const {
    auto it = SkillIdToComponents.find(skillId);
    // This is the live list: adding or removing a component of the same skill while walking it
    // invalidates the iterators.
    return it == SkillIdToComponents.end() ? nullptr : &it->second;
}

}  // namespace Main::Fight
