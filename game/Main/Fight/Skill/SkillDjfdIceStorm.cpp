/*
 * Creates the SkillBb object at the zombie's local position and binds it to that zombie, doing
 * nothing if the zombie's object is gone or already being destroyed.
 */
#include "Main/Fight/Skill/SkillDjfdIceStorm.h"

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBb.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

void SkillDjfdDropIceStorm(Healther& target) {
    eng::GameObject* zombie = target.Transform.Get();
    if (!zombie || zombie->IsDestroying()) return;
    eng::GameObject* object =
        SkillBehaviour::Instantiate(SkillBb::TemplatePath, zombie->GetTransform().LocalPosition());
    if (auto* storm = object ? object->GetComponent<SkillBb>() : nullptr) storm->Set(target);
}

}  // namespace Main::Fight
