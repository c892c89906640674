/*
 * Changes a unit's health under its maximum and keeps two optional sets, of skill ids and effect
 * keys, which are created by the first insertion.
 */
#include "Main/Fight/Healther.h"

#include <algorithm>
#include <limits>

namespace Main::Fight {

void Healther::AddHealth(int n) {
    // The sum is taken in long long so a large n cannot overflow int before the cap. A negative n
    // may take Health below zero.
    const long long next = std::min<long long>(HealthMax, static_cast<long long>(Health) + n);
    Health = static_cast<int>(std::max<long long>(next, std::numeric_limits<int>::min()));
}

void Healther::EnterSkillId(int skillId) {
    if (!EnterSkillIds) EnterSkillIds.emplace();
    EnterSkillIds->insert(skillId);
}

void Healther::ExitSkillId(int skillId) {
    if (EnterSkillIds) EnterSkillIds->erase(skillId);
}

bool Healther::IsEnterSkillId(int skillId) const { return EnterSkillIds && EnterSkillIds->count(skillId) > 0; }

void Healther::AddContinusTreatEffectKey(const std::string& key) {
    if (!ContinusTreatEffectKeys) ContinusTreatEffectKeys.emplace();
    ContinusTreatEffectKeys->insert(key);
}

void Healther::RemoveContinusTreatEffectKey(const std::string& key) {
    if (ContinusTreatEffectKeys) ContinusTreatEffectKeys->erase(key);
}

}  // namespace Main::Fight
