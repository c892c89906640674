#pragma once
// One entry of the boss reward draw: a chosen main skill whose sub-skill is drawn, or a material.

namespace GM {

class BossRewardInst {
public:
    BossRewardInst() = default;
    BossRewardInst(const BossRewardInst& other) = default;
    // A skill entry: a sub-skill of the chosen main skill skillId, drawn later, with weight prob.
    BossRewardInst(int skillId, float prob) : SkillId(skillId), Prob(prob) {}
    // A material entry: num of materialId with weight prob.
    BossRewardInst(int materialId, int num, float prob) : MaterialId(materialId), Num(num), Prob(prob) {}
    BossRewardInst& operator=(const BossRewardInst& other) = default;

    int SkillId = 0;     // 0 for a material entry
    int SubSkillId = 0;  // the sub-skill drawn for a skill entry; 0 until drawn
    int MaterialId = 0;
    int Num = 0;
    float Prob = 0;
};

}  // namespace GM
