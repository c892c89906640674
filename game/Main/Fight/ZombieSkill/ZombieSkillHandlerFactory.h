#pragma once
// Ability handlers of the zombie kinds, chosen by the row's Id; a new handler on every call.
#include <functional>
#include <map>
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace cfg {
class CfgZombie;
}

namespace Main::Fight {

class ZombieSkillHandlerFactory {
public:
    using Maker = std::function<std::shared_ptr<ISkillHandler>()>;

    // A new handler for the kind, or null for kinds without an ability.
    static std::shared_ptr<ISkillHandler> CreateSkillHandler(const cfg::CfgZombie& zombie);
    // The ability families register their kinds here.
    static void Register(int zombieId, Maker maker);
    static void Clear();

private:
    static std::map<int, Maker>& Makers();
};

}  // namespace Main::Fight
