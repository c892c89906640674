#pragma once
// One crystal line of a battle's reward list.
#include "Save/JingShiInst.h"

class JingShiReward {
public:
    JingShiReward(JingShiInstPtr inst, int num) : Inst(std::move(inst)), Num(num) {}

    JingShiInstPtr Inst;
    int Num = 0;
};
