#pragma once

namespace Main::Fight {

// A skill cooldown saved and restored across an interrupted battle (seconds).
class CoolDown {
public:
    CoolDown(float totalTime, float remainTime) : TotalTime(totalTime), RemainTime(remainTime) {}
    float TotalTime;
    float RemainTime;
};

}  // namespace Main::Fight
