#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Role/RoleController.h"
#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight::ZombieSkillUtil {

void HeroCheckTarget() {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    eng::GameObject* object = hero ? hero->Transform.Get() : nullptr;
    if (!object || object->IsDestroying()) return;
    if (auto* role = object->GetComponent<RoleController>()) role->CheckTarget();
}

std::shared_ptr<const eng::Template> ZombieTemplate(int zombieId) {
    const std::string path = "Prefabs/Fight/Zombie/" + std::to_string(zombieId);
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("Zombie ability: missing template \"" + path + "\"");
        return nullptr;
    }
    return eng::Templates::Load(path);
}

void OnceWhenDone(const eng::TrackEntryPtr& entry, std::function<void()> fn) {
    if (!entry) return;
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    auto run = [pending](eng::TrackEntry&) {
        if (!*pending) return;
        auto call = std::move(*pending);
        *pending = nullptr;
        call();
    };
    entry->OnComplete(run);
    entry->OnEnd(run);
}

}  // namespace Main::Fight::ZombieSkillUtil
