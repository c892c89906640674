#pragma once
// The crystal registry: every crystal data id from 1 to 236 with the class that serves it.
#include <functional>
#include <memory>
#include <vector>

#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight::JingShiRegistry {

struct Entry {
    int DataId;
    std::function<std::shared_ptr<JingShiModifier>()> Make;
};

// The rows in data id order, each id once.
const std::vector<Entry>& Entries();
// Registers every row with the skill factory.
void Register();

}  // namespace Main::Fight::JingShiRegistry
