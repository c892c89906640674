/*
 * Forwards each request to the installed vibrator, or to one shared silent instance while none is
 * set.
 */
#include "engine/platform/Vibration.h"

namespace eng {

namespace {
IVibrator* g_vibrator = nullptr;
}

SilentVibrator& Vibration::Silent() {
    static SilentVibrator silent;
    return silent;
}

IVibrator& Vibration::Current() { return g_vibrator ? *g_vibrator : Silent(); }

void Vibration::SetVibrator(IVibrator* vibrator) { g_vibrator = vibrator; }

void Vibration::Vibrate() { Current().Vibrate(); }

}  // namespace eng
