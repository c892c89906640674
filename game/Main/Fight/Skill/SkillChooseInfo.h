#pragma once
// The in-battle state of one chosen main skill.
#include <cstdint>
#include <map>

namespace Main::Fight {

class SkillChooseInfo {
public:
    static constexpr int GunSkillId = 14000;  // the hero's gun line

    SkillChooseInfo() = default;
    // StartTime = now (scaled seconds); other ids than the gun line also note their starting cooldown,
    // duration and pierce count.
    explicit SkillChooseInfo(int id);
    virtual ~SkillChooseInfo() = default;

    // How many times a sub-skill was taken, 0 when never.
    int ChooseNum(int subSkillId) const;
    bool isChoose(int subSkillId) const { return ChooseNum(subSkillId) > 0; }

    int Id = 0;                       // main skill id
    std::map<int, int> SubIdToNum;    // sub-skill id -> times taken
    float StartTime = 0.0f;           // scaled seconds when the entry was made
    int64_t TotalDamage = 0;

protected:
    float _startCoolDown = 0.0f;
    float _startDuration = 0.0f;
    int _startPuncture = 0;
};

}  // namespace Main::Fight
