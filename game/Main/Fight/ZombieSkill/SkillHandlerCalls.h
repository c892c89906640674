#pragma once
// Asking a unit's ability handlers, in list order, on a copy of the list (a hook may clear or refill it).
// Veto hooks (OnPrev*, OnFixedUpdateMove) use AnySkillHandler: the first true ends the asking. Every other
// hook uses EachSkillHandler.
#include <memory>
#include <utility>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

inline std::vector<std::shared_ptr<ISkillHandler>> SkillHandlerList(const Healther* healther) {
    return healther ? healther->SkillHandlers : std::vector<std::shared_ptr<ISkillHandler>>{};
}

// True as soon as one handler answers true; the handlers behind it are not asked.
template <class Ask>
bool AnySkillHandler(const Healther* healther, Ask&& ask) {
    for (auto& handler : SkillHandlerList(healther))
        if (handler && ask(*handler)) return true;
    return false;
}
template <class Ask>
bool AnySkillHandler(const HealtherPtr& healther, Ask&& ask) {
    return AnySkillHandler(healther.get(), std::forward<Ask>(ask));
}

template <class Tell>
void EachSkillHandler(const Healther* healther, Tell&& tell) {
    for (auto& handler : SkillHandlerList(healther))
        if (handler) tell(*handler);
}
template <class Tell>
void EachSkillHandler(const HealtherPtr& healther, Tell&& tell) {
    EachSkillHandler(healther.get(), std::forward<Tell>(tell));
}

}  // namespace Main::Fight
