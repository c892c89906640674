// Level results of the player record.
#include "Save/GameRuntimeData.h"

#include "Base/Util/TablesUtil.h"
#include "engine/log/Log.h"

::LevelInfo GameRuntimeData::LevelInfo(int id) const {
    // A level without an entry gets a fresh value that is not stored, so asking does not add to
    // the map.
    auto it = IdToLevelInfos.find(id);
    return it != IdToLevelInfos.end() ? it->second : ::LevelInfo(id);
}

// The return value tells whether the level had no entry before, not whether the result was taken
// over.
bool GameRuntimeData::SetLevelInfo(int id, FinishTypeEnum finishType, int finishSecond, int houseRemainBloodPct) {
    const int finish = static_cast<int>(finishType);
    if (!Base::Util::TablesUtil::Tables().TbLevel().ContainsKey(id) || finish < 0 || finish > 2) {
        // Stored, it would make the save unloadable.
        eng::Log::Error("SetLevelInfo: unknown level id " + std::to_string(id) + " or result " +
                        std::to_string(finish) + "; not recorded");
        return false;
    }
    // Only a win on the newest open level moves the limit; replaying level 3 with level 7 open
    // does not.
    if (finishType != FinishTypeEnum::Fail && id == UnlockLevelId) {
        LastFightHasUnlock = true;
        UnlockLevelId = id + 1;
        UnlockHouseParts();
    }
    auto [it, isNew] = IdToLevelInfos.try_emplace(id, ::LevelInfo(id));
    ::LevelInfo& info = it->second;

    // Success at 40 percent gives way to Success at 55 or to Perfect, but not to Success at 40 or
    // to Fail.
    bool replace = false;
    if (!info.IsPlayed || finishType == FinishTypeEnum::Perfect) {
        replace = true;
    } else if (finishType == FinishTypeEnum::Success) {
        replace = info.FinishType == FinishTypeEnum::Fail ||
                  (info.FinishType == FinishTypeEnum::Success && info.HouseRemainBloodPct < houseRemainBloodPct);
    } else {
        replace = info.FinishType == FinishTypeEnum::Fail;
    }
    if (replace) {
        info.FinishType = finishType;
        info.FinishSecond = finishSecond;
        info.HouseRemainBloodPct = houseRemainBloodPct;
        info.IsPlayed = true;
    }
    return isNew;
}
