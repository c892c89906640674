// The family's skill templates and the components they must carry.
#include "game/skill/SkillTemplateCases.h"

namespace skill {
namespace {

const SkillTemplateCases cases{{}};

}  // namespace
}  // namespace skill
