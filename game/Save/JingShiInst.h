#pragma once
// One owned crystal.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace cfg {
class CfgJingShi;
}

class JingShiInst {
public:
    JingShiInst() = default;
    JingShiInst(int dataId, int quality) : DataId(dataId), Quality(quality) {}

    // The CfgJingShi row of DataId; throws when there is none.
    const cfg::CfgJingShi& Data() const;
    // A new crystal of a random row that has a value for that quality; while UnlockLevelId <= 14 the
    // attack crystals 12, 35, 57, 80, 103 and 125 are left out. Null when no row fits.
    static std::shared_ptr<JingShiInst> RandomByQuality(int quality);

    std::string Id;  // GUID text, given when granted
    int DataId = 0;  // CfgJingShi id
    int Quality = 0; // 1..7
    bool isNew = false;
    bool IsLock = false;
};

using JingShiInstPtr = std::shared_ptr<JingShiInst>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JingShiInst, Id, DataId, Quality, isNew, IsLock)
