#pragma once
// The in-battle state of one chosen main skill: its sub-skill picks and the numbers the battle reads.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class SkillInst;

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class SkillChooseInfo {
public:
    static constexpr int GunSkillId = 14000;  // the hero's gun line
    static constexpr int NeverOfferedSubSkill = 14019;

    SkillChooseInfo() = default;
    // StartTime = now (scaled seconds). Other ids than the gun line note their starting cooldown, duration
    // and pierce count: from the player's own skill record when the battle's record has one, else from the
    // skill row, else 0.
    explicit SkillChooseInfo(int id);
    virtual ~SkillChooseInfo() = default;

    // Sum of all sub-skill picks.
    int Level() const;
    // How many times a sub-skill was taken, 0 when never.
    int ChooseNum(int subSkillId) const;
    bool isChoose(int subSkillId) const { return ChooseNum(subSkillId) > 0; }
    // The main row (14001 for the gun line); throws when missing.
    const cfg::CfgSkill& Skill() const;
    const cfg::CfgSkill& SubSkill(int subSkillId) const;
    // The player's record of this skill, or a fresh level-1 record not added to the player.
    std::shared_ptr<::SkillInst> SkillInst() const;
    // Rows whose MainId is Id and whose Id differs, in table order.
    std::vector<const cfg::CfgSkill*> SubSkills() const;
    bool IsChooseFinish(const cfg::CfgSkill& subSkill) const;
    bool IsChooseFinish() const;
    // The row's main skill is chosen in the running battle and, for a sub-skill, it was taken.
    static bool isSkillChoose(int skillId);
    // The family modifier's CanChoose, then an empty PreId, the modifier's waiver, or every PreId taken.
    bool CheckPrevSkill(const cfg::CfgSkill& subSkill);
    // Sub-skills that may still be offered, in table order (never 14019).
    std::vector<int> CanChooseSubSkillIds();

    // Derived numbers, recomputed on every call: the skill pipeline, then the battle's crystal groups where
    // they take part. Nothing is clamped. `skillId` may name a sub-skill or the main skill itself.
    float CoolDownTime();
    float Duration();
    // The pierce count; -1 (unlimited) stays -1 whatever the hooks would add.
    int Punture();
    // Launch counts round after the pipeline and again after the crystals.
    int LaunchNum(int initNum);
    int LaunchContinuousNum(int initNum);
    // Rounded to two decimals, ties to even.
    float LaunchSize(float initSize);
    // The row's speed through the family modifier alone, then the crystals.
    float MoveSpeed(const cfg::CfgSkill& skill);
    float AttackRange(float initRange);
    int ShootNum(int num);
    float JianSheRange(float initRange);
    float ReduceSpeedTime();
    float ReduceSpeedTime2(int subSkillId);
    float FrozeTime();
    float MaBiTime();
    float DefeatDistance(int skillId);
    float IgnitionTime2(int subSkillId);
    float IgnitionDamageFactor(int skillId);
    float ZhiMangTime(int skillId, float initTime);
    float VertigoTime(int skillId, float initTime);
    float EffectValue(int skillId, float initValue);
    float Prop(int skillId, float initProp);

    int Id = 0;                     // main skill id
    std::map<int, int> SubIdToNum;  // sub-skill id -> times taken
    float StartTime = 0.0f;         // scaled seconds when the entry was made
    int64_t TotalDamage = 0;

protected:
    float _startCoolDownTime = 0.0f;
    float _startDuration = 0.0f;
    int _startPuncture = 0;
};

}  // namespace Main::Fight
