#pragma once
// Small helpers the zombie abilities share: the unit's zombie record, the hero's re-aim, the template of a
// zombie kind.
#include <functional>
#include <memory>
#include <string>

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Zombie/ZombieInst.h"

namespace eng {
class Template;
}

namespace Main::Fight::ZombieSkillUtil {

// The controller's record as a zombie record, or null.
inline std::shared_ptr<ZombieInst> Record(const HealtherController& controller) {
    return std::dynamic_pointer_cast<ZombieInst>(controller.healther);
}

// The hero chooses its target again (nothing without a battle or a hero).
void HeroCheckTarget();

// "Prefabs/Fight/Zombie/<id>", or null (logged) when there is no such template.
std::shared_ptr<const eng::Template> ZombieTemplate(int zombieId);

// Calls fn once, when the entry completes or stops being current (interrupted), whichever comes first.
void OnceWhenDone(const eng::TrackEntryPtr& entry, std::function<void()> fn);

}  // namespace Main::Fight::ZombieSkillUtil
