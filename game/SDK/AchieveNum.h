#pragma once
// Progress of one achievement: how far the player is and the target.
#include <cstdint>

class AchieveNum {
public:
    AchieveNum() = default;
    AchieveNum(int64_t num, int64_t total) : Num(num), Total(total) {}

    // Num reaches Total; a target of 0 or less counts as reached.
    bool IsComplete() const { return Total <= 0 || Num >= Total; }
    // Progress in percent, 0..100; 100 when the target is 0 or less.
    double Percent() const;

    int64_t Num = 0;
    int64_t Total = 0;
};

inline double AchieveNum::Percent() const {
    if (Total <= 0) return 100.0;
    if (Num <= 0) return 0.0;
    if (Num >= Total) return 100.0;
    return static_cast<double>(Num) * 100.0 / static_cast<double>(Total);
}
