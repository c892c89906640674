// The family's skill templates and the components they must carry.
#include "Main/Fight/Skill/SkillJiguang.h"
#include "Main/Fight/Skill/SkillJiguangBeams.h"
#include "Main/Fight/Skill/SkillJjjg.h"
#include "Main/Fight/Skill/SkillJjjgOrigin.h"
#include "Main/Fight/Skill/SkillJjjgZheSheInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillTemplateCases.h"

namespace skill {
namespace {

using namespace Main::Fight;

// Sets out what each laser prefab must contain: a path, the components on it, and the children it
// must have. SkillJiguang and SkillJiguang_zj carry the same skill class, but a box collider is
// demanded of the first alone. SkillJiguang_zgx and SkillJiguangJi name no component, so their
// rows rest on a child. Most child names are constants of the skill classes, and two rows share
// SkillJjjgZheSheInfo::ShouJiChild, so changing that constant changes what both prefabs must hold.
const SkillTemplateCases cases{{
    {"Prefabs/Fight/Skill/SkillJiguang",
     {Has<SkillJiguang>("SkillJiguang"), Has<eng::SkeletonAnimation>("SkeletonAnimation"),
      Has<eng::BoxCollider2D>("BoxCollider2D")},
     {}},
    {"Prefabs/Fight/Skill/SkillJiguang_zj",
     {Has<SkillJiguang>("SkillJiguang"), Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     {}},
    {"Prefabs/Fight/Skill/SkillJiguang_zs",
     {Has<SkillJiguangZheShe>("SkillJiguangZheShe"), Has<eng::SkeletonAnimation>("SkeletonAnimation")},
     {}},
    {"Prefabs/Fight/Skill/SkillJiguang_zgx", {}, {"JiGuang"}},
    {"Prefabs/Fight/Skill/SkillJiguangJi", {}, {SkillJiGuang5016::BeamChild}},
    {"Prefabs/Fight/Skill/SkillJjjg",
     {Has<SkillJjjg>("SkillJjjg"), Has<eng::SpriteRenderer>("SpriteRenderer"),
      Has<eng::BoxCollider2D>("BoxCollider2D")},
     {SkillJjjg::ShouJiChild}},
    {"Prefabs/Fight/Skill/SkillJjjgOrigin",
     {Has<SkillJjjgOrigin>("SkillJjjgOrigin"), Has<eng::SpriteRenderer>("SpriteRenderer"),
      Has<eng::BoxCollider2D>("BoxCollider2D")},
     {SkillJjjgZheSheInfo::ShouJiChild}},
    {"Prefabs/Fight/Skill/SkillJjjg_zs",
     {Has<SkillJjjgZsLine>("SkillJjjgZsLine"), Has<eng::SpriteRenderer>("SpriteRenderer"),
      Has<eng::BoxCollider2D>("BoxCollider2D")},
     {SkillJjjgZheSheInfo::ShouJiChild}},
    {"Prefabs/Fight/Skill/SkillJjjg_kaihuo", {Has<eng::SpriteRenderer>("SpriteRenderer")}, {}},
}};

}  // namespace
}  // namespace skill
