#pragma once
// The permanent record of one hero skill.
#include <memory>

#include <nlohmann/json.hpp>

class SkillInst {
public:
    SkillInst() = default;
    // Level 1; not added to the player record.
    explicit SkillInst(int dataId) : DataId(dataId), Level(1) {}

    int DataId = 0;  // main skill id
    int Level = 0;
};

using SkillInstPtr = std::shared_ptr<SkillInst>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillInst, DataId, Level)
