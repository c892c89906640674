#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"

#include "Gen/CfgZombie.h"

namespace Main::Fight {

std::map<int, ZombieSkillHandlerFactory::Maker>& ZombieSkillHandlerFactory::Makers() {
    static std::map<int, Maker> makers;
    return makers;
}

std::shared_ptr<ISkillHandler> ZombieSkillHandlerFactory::CreateSkillHandler(const cfg::CfgZombie& zombie) {
    auto it = Makers().find(zombie.Id);
    return it != Makers().end() && it->second ? it->second() : nullptr;
}

void ZombieSkillHandlerFactory::Register(int zombieId, Maker maker) { Makers()[zombieId] = std::move(maker); }

void ZombieSkillHandlerFactory::Clear() { Makers().clear(); }

}  // namespace Main::Fight
