#pragma once
// A grant bundle: material entries and crystals.
#include <vector>

#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"

class Goods {
public:
    std::vector<MaterialInst> MaterialInsts;
    std::vector<JingShiInstPtr> JingShiInsts;
};
