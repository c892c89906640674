// The family's skill templates and the components they must carry.
#include "Main/Fight/Skill/SkillZc.h"
#include "Main/Fight/Skill/SkillZj.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using namespace Main::Fight;

// Builds the child paths that the SkillZj row demands, then lists the family's templates with
// their components. PlaneChildren runs while the cases table is being initialised, and its result
// becomes that row's third list; the other rows leave theirs empty. Paths come from constants of
// the skill classes, so a row follows a changed constant.
std::vector<std::string> PlaneChildren() {
    std::vector<std::string> out;
    // The groups themselves go in first. The loop after this one adds the last bomb of each
    // counted group, and numbering starts at 0, so 11 gives DanGroup11/Dan10.
    for (const char* group : SkillZj::BoundGroups) out.emplace_back(group);
    // Each group holds as many bombs as its name says.
    for (int n : {1, 3, 11}) out.push_back("DanGroup" + std::to_string(n) + "/Dan" + std::to_string(n - 1));
    return out;
}

const SkillTemplateCases cases{{
    {SkillZc::TemplatePath,
     {Has<SkillZc>("SkillZc"), Has<eng::SkeletonAnimation>("SkeletonAnimation"),
      Has<eng::BoxCollider2D>("BoxCollider2D")},
     {}},
    {SkillZc::ChiLunTemplatePath,
     {Has<SkillZcChiLun>("SkillZcChiLun"), Has<eng::CircleCollider2D>("CircleCollider2D")},
     {}},
    {SkillZc::HjTemplatePath, {Has<SkillZcHj>("SkillZcHj"), Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
    {SkillZj::TemplatePath,
     {Has<SkillZj>("SkillZj"), Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     PlaneChildren()},
    {SkillZjHuoYan::TemplatePath, {Has<SkillZjHuoYan>("SkillZjHuoYan"), Has<eng::BoxCollider2D>("BoxCollider2D")}, {}},
}};

}  // namespace
}  // namespace skill
