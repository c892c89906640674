#pragma once
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

// Ability handlers of the heroes: no hero has one.
class HeroSkillFactory {
public:
    static std::shared_ptr<ISkillHandler> Create(int /*heroId*/) { return nullptr; }
};

}  // namespace Main::Fight
