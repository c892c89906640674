#pragma once
// Asking a unit's ability handlers, in list order, on a copy of the list (a hook may clear or refill it).
// Veto hooks (OnPrev*, OnFixedUpdateMove) use AnySkillHandler: the first true ends the asking. Every other
// hook uses EachSkillHandler.
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

// Calls visit on each handler of a copy of the list until it returns true; true when one did. A short list
// (a unit has one handler or none) is copied on the stack, sparing an allocation per call.
template <class Visit>
bool VisitSkillHandlers(const Healther* healther, Visit&& visit) {
    if (!healther || healther->SkillHandlers.empty()) return false;
    const auto& list = healther->SkillHandlers;
    constexpr size_t Inline = 4;
    if (list.size() <= Inline) {
        std::array<std::shared_ptr<ISkillHandler>, Inline> copy;
        const size_t n = list.size();
        std::copy(list.begin(), list.end(), copy.begin());
        for (size_t i = 0; i < n; ++i)
            if (copy[i] && visit(*copy[i])) return true;
        return false;
    }
    const std::vector<std::shared_ptr<ISkillHandler>> copy = list;
    for (const auto& handler : copy)
        if (handler && visit(*handler)) return true;
    return false;
}

// True as soon as one handler answers true; the handlers behind it are not asked.
template <class Ask>
bool AnySkillHandler(const Healther* healther, Ask&& ask) {
    return VisitSkillHandlers(healther, [&](ISkillHandler& h) { return static_cast<bool>(ask(h)); });
}
template <class Ask>
bool AnySkillHandler(const HealtherPtr& healther, Ask&& ask) {
    return AnySkillHandler(healther.get(), std::forward<Ask>(ask));
}

template <class Tell>
void EachSkillHandler(const Healther* healther, Tell&& tell) {
    VisitSkillHandlers(healther, [&](ISkillHandler& h) {
        tell(h);
        return false;
    });
}
template <class Tell>
void EachSkillHandler(const HealtherPtr& healther, Tell&& tell) {
    EachSkillHandler(healther.get(), std::forward<Tell>(tell));
}

}  // namespace Main::Fight
