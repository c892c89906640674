#pragma once
// Ability handlers of the zombie kinds, chosen by the row's Id; a new handler on every call, so each zombie
// keeps its own state. No set-up: the table is fixed.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace cfg {
class CfgZombie;
}

namespace Main::Fight {

// One line of the table: the kinds, the handler class and its constructor arguments in order.
struct ZombieSkillRow {
    using Make = std::shared_ptr<ISkillHandler> (*)(std::span<const float> args);

    std::vector<int> ZombieIds;
    std::string Handler;
    std::vector<std::pair<std::string, float>> Args;  // parameter name, value
    Make Maker = nullptr;                             // null: the handler's family is not built yet
};

class ZombieSkillHandlerFactory {
public:
    using Maker = std::function<std::shared_ptr<ISkillHandler>()>;

    // A new handler for the kind, or null for kinds without an ability (or whose handler is not built).
    static std::shared_ptr<ISkillHandler> CreateSkillHandler(const cfg::CfgZombie& zombie);
    static std::shared_ptr<ISkillHandler> CreateSkillHandler(int zombieId);

    // Every line, in table order.
    static const std::vector<ZombieSkillRow>& Table();
    // The line naming the kind, or null for kinds without an ability.
    static const ZombieSkillRow* Row(int zombieId);

    // Overrides for one kind ahead of the table (tests, families not yet in the table); Clear drops them.
    static void Register(int zombieId, Maker maker);
    static void Clear();

private:
    static std::map<int, Maker>& Makers();
};

}  // namespace Main::Fight
