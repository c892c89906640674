#pragma once
// The cost line of an upgrade: "own/cost" in the child "Num", the own count red when short.
#include "engine/core/Component.h"

namespace GM {

class MaterialCost : public eng::Component {
public:
    void SetCost(int cost, int ownNum);
    // The text SetCost writes.
    static std::string CostText(int cost, int ownNum);
};

}  // namespace GM
