#pragma once
// One task of today.
#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

class TaskInst {
public:
    TaskInst() = default;
    explicit TaskInst(int dataId) : DataId(dataId) {}

    // The task row's target; 0 when the row is missing.
    int TotalNum() const;
    bool IsFinish() const { return FinishNum >= TotalNum(); }

    int DataId = 0;     // CfgTask id
    int FinishNum = 0;  // progress, 0 to TotalNum
    bool IsReceived = false;
};

SAVE_RECORD_JSON(TaskInst, DataId, FinishNum, IsReceived)
