#pragma once

namespace Main::Fight {

// A skill cooldown: its full length and what remains of it (seconds).
class CoolDown {
public:
    CoolDown(float totalTime, float remainTime) : TotalTime(totalTime), RemainTime(remainTime) {}
    float TotalTime;
    float RemainTime;
};

}  // namespace Main::Fight
