// The family's skill templates and the components they must carry: the finale missile, and the hero's
// bullets of every weapon, which the split and corpse bullets are made from.
#include <string>
#include <vector>

#include "Main/Fight/Skill/SkillWeapon14006.h"
#include "engine/physics/Collider2D.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

std::vector<SkillTemplateCase> GunCases() {
    std::vector<SkillTemplateCase> out{
        {"Prefabs/Fight/Skill/SkillWeapon_fd",
         {Has<Main::Fight::SkillWeapon14006>("SkillWeapon14006"), Has<eng::CircleCollider2D>("CircleCollider2D")},
         {}}};
    for (int weapon = 1; weapon <= 14; ++weapon)
        out.push_back(
            {"Prefabs/Fight/Bullet" + std::to_string(weapon), {Has<eng::BoxCollider2D>("BoxCollider2D")}, {}});
    out.push_back({"Prefabs/Fight/Bullet4_1", {Has<eng::BoxCollider2D>("BoxCollider2D")}, {}});
    return out;
}

const SkillTemplateCases cases{GunCases()};

}  // namespace
}  // namespace skill
