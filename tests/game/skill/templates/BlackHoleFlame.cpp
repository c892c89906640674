// The family's skill templates and the components they must carry.
#include "Main/Fight/Skill/SkillHeiDong.h"
#include "Main/Fight/Skill/SkillHeiDongSmall.h"
#include "Main/Fight/Skill/SkillPenHuo.h"
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using namespace Main::Fight;

// Lists four skill prefabs by path, each with the components it must carry; the third list in a
// row, for children, stays empty here. Has<T> pairs a component type with the text that names it.
// SkillPenHuo_dl differs from the other three: its collider is a box instead of a circle, and no
// SkeletonAnimation is asked of it.
const SkillTemplateCases cases{{
    {"Prefabs/Fight/Skill/SkillHeiDong",
     {Has<SkillHeiDong>("SkillHeiDong"), Has<eng::SkeletonAnimation>("SkeletonAnimation"),
      Has<eng::CircleCollider2D>("CircleCollider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillHeiDongSmall",
     {Has<SkillHeiDongSmall>("SkillHeiDongSmall"), Has<eng::SkeletonAnimation>("SkeletonAnimation"),
      Has<eng::CircleCollider2D>("CircleCollider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillPenHuo",
     {Has<SkillPenHuo>("SkillPenHuo"), Has<eng::SkeletonAnimation>("SkeletonAnimation"),
      Has<eng::CircleCollider2D>("CircleCollider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillPenHuo_dl",
     {Has<SkillPenHuoDiLei>("SkillPenHuoDiLei"), Has<eng::BoxCollider2D>("BoxCollider2D")},
     {}},
}};

}  // namespace
}  // namespace skill
