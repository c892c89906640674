#pragma once
// The rewards of one normal battle (also the level sweep and the settlement of an interrupted battle).
#include <vector>

#include "Save/FinishTypeEnum.h"
#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"

class GameRuntimeData;
namespace cfg {
class CfgLevel;
}

namespace Main::Fight {

struct JingShiReward {
    JingShiInstPtr Inst;
    int Num = 0;
};

class RewardGenerator {
public:
    // Replaces the lists and amounts by the rewards of one battle.
    void GenerateReward(FinishTypeEnum typeEnum, const cfg::CfgLevel& level, int killWave);
    // Doubles every count and amount; what was already granted stays granted once.
    void DoubleReward();

    const std::vector<MaterialInst>& MaterialInsts() const { return _materialInsts; }
    std::vector<MaterialInst>& MaterialInsts() { return _materialInsts; }
    const std::vector<MaterialInst>& SkillMaterialInsts() const { return _skillMaterialInsts; }
    const std::vector<MaterialInst>& EquipMaterialInsts() const { return _equipMaterialInsts; }
    const std::vector<JingShiReward>& JingShiRewards() const { return _jingShiRewards; }
    // A new list of Num records per crystal reward.
    std::vector<JingShiInstPtr> JingShiInsts() const;
    int Exp() const { return _exp; }
    int ZuanShi() const { return _zuanshi; }
    void SetZuanShi(int v) { _zuanshi = v; }
    int JinBi() const { return _jinbi; }
    void SetJinBi(int v) { _jinbi = v; }
    bool IsZuanShiToQianGuan = false;

    // Parts of the lists that were granted when they were won (boss rewards): listed, never granted again.
    std::vector<MaterialInst> GrantedMaterials;
    int GrantedZuanShi = 0;
    // Grants what is listed and not granted yet (materials, crystals, gold, experience, diamonds).
    void Grant(GameRuntimeData& record) const;

private:
    std::vector<MaterialInst> _materialInsts;
    std::vector<MaterialInst> _skillMaterialInsts;
    std::vector<MaterialInst> _equipMaterialInsts;
    std::vector<JingShiReward> _jingShiRewards;
    int _exp = 0;
    int _zuanshi = 0;
    int _jinbi = 0;
};

}  // namespace Main::Fight
