#pragma once
// One stamina pack of the fortress generator.
#include <cstdint>

#include <nlohmann/json.hpp>

class FaDianJiInst {
public:
    static constexpr int TiLiAdd = 5;  // stamina one pack gives

    int64_t FinishTime = 0;  // time slot of the pack, Unix seconds
    bool IsReceived = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FaDianJiInst, FinishTime, IsReceived)
