#pragma once
// The headless player of a trial: seeded taps and drags through the battle screen's own events, aimed
// at the zombie nearest the wall (trials 1, 3 and 4) or pulling the trigger after a short wait (trial 2).
#include <cstdint>

#include "engine/core/Random.h"

namespace Main::Fight {

class BattleDriver;

class TrialPolicy {
public:
    // Degrees within which an aim counts as on target.
    static constexpr float AimTolerance = 2.5f;
    // World units within which a target is aimed at: inside weapon 8's range of 12, and the glove's reach.
    static constexpr float GunReach = 11, GloveReach = 17;
    // Trial 4's blind shots: the first after ScoutFirst battle seconds, then every ScoutInterval, while
    // more than ScoutSpare bullets beyond one per zombie still to kill are left.
    static constexpr double ScoutFirst = 0.6, ScoutInterval = 4;
    static constexpr float ScoutAngle = 90;
    static constexpr int ScoutSpare = 4;
    // Pixels of a sideways drag that turns the aim.
    static constexpr float DragOffset = 200;

    TrialPolicy(int trial, uint64_t seed);
    // One frame's input, before the frame runs.
    void Step(BattleDriver& driver);

    // The angle (degrees from +x, counter-clockwise) from (fromX, fromY) to (toX, toY).
    static float AngleTo(float fromX, float fromY, float toX, float toY);

private:
    void TapScreen(BattleDriver& driver);
    void Trial1(BattleDriver& driver);
    void Trial2(BattleDriver& driver);
    void Trial3(BattleDriver& driver);
    void Trial4(BattleDriver& driver);
    // Drags towards larger (turnLeft) or smaller angles, or releases when on target.
    void SteerOrRelease(BattleDriver& driver, float error, bool largerIsLeft);

    int _trial;
    eng::Random _random;
    double _nextInputAt = 0;           // battle seconds before which the policy waits
    float _jitter = 0;                 // degrees added to the aim of the current target
    double _nextScoutAt = ScoutFirst;  // trial 4: battle seconds of the next blind shot
};

}  // namespace Main::Fight
