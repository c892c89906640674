#include "Main/Fight/Skill/SkillChooseInfo.h"

#include "Base/Util/TablesUtil.h"
#include "engine/time/Time.h"

namespace Main::Fight {

SkillChooseInfo::SkillChooseInfo(int id) : Id(id), StartTime(static_cast<float>(eng::Time::ScaledTime())) {
    if (id == GunSkillId || !Base::Util::TablesUtil::IsLoaded()) return;
    if (const auto* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(id)) {
        _startCoolDown = row->CoolDown;
        _startDuration = row->Duration;
        _startPuncture = row->Puncture;
    }
}

int SkillChooseInfo::ChooseNum(int subSkillId) const {
    auto it = SubIdToNum.find(subSkillId);
    return it == SubIdToNum.end() ? 0 : it->second;
}

}  // namespace Main::Fight
