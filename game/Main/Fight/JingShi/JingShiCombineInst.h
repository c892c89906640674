#pragma once
// One group of the player's socketed crystals of one kind, and its hook object in a battle.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Save/JingShiInst.h"

class EquipInst;

namespace Main::Fight {

class JingShiCombineInst {
public:
    // One group per kind of the crystals socketed in pieces, in the order met: crystals with a group id
    // (same_id) above 0 join by it, the others by data id; each group's parameters summed.
    static std::vector<std::shared_ptr<JingShiCombineInst>> Group(const std::vector<EquipInst*>& pieces);
    // Fills Params: per parameter of the first member, the sum over the members (later members'
    // extra parameters are ignored; a member with fewer adds 0 there and logs a warning naming it).
    void CalParams();
    // The first summed parameter (P1).
    float QualityParam() const { return QualityParamEx(0); }
    // The summed parameter at index; 0 when the group has no such parameter.
    float QualityParamEx(int index) const {
        return index >= 0 && static_cast<size_t>(index) < Params.size() ? Params[static_cast<size_t>(index)] : 0.0f;
    }

    int DataId = 0;                                                 // data id of the first member
    std::vector<JingShiInstPtr> MergeInsts;                         // members in the order met
    std::vector<float> Params;                                      // per parameter index, the sum over the members
    std::shared_ptr<Main::Fight::JingShiModifier> JingShiModifier;  // set by the battle set-up
    std::map<std::string, float> FloatData;
    std::map<std::string, int> IntData;
};

}  // namespace Main::Fight
