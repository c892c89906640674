#pragma once
// One stamina pack of the fortress generator.
#include <cstdint>

#include <nlohmann/json.hpp>
#include "Save/SaveJson.h"

class FaDianJiInst {
public:
    static constexpr int TiLiAdd = 5;  // stamina one pack gives

    int64_t FinishTime = 0;  // time slot of the pack, Unix seconds
    bool IsReceived = false;
};

SAVE_RECORD_JSON(FaDianJiInst, FinishTime, IsReceived)
