/*
 * Checks that a pulse goes to the counting silent vibrator until another is installed, and goes
 * there again once null is set.
 */
#include <gtest/gtest.h>

#include "engine/platform/Vibration.h"

using namespace eng;

TEST(Vibration, SilentByDefaultAndRoutedToAnInstalledVibrator) {
    struct Motor : IVibrator {
        int Pulses = 0;
        void Vibrate() override { ++Pulses; }
    } motor;
    Vibration::Silent().ResetCount();
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Silent().Count(), 1);
    Vibration::SetVibrator(&motor);
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(motor.Pulses, 2);
    EXPECT_EQ(Vibration::Silent().Count(), 1);
    // The motor is a local variable, so it must be uninstalled before the test returns.
    Vibration::SetVibrator(nullptr);
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Silent().Count(), 2);
}
