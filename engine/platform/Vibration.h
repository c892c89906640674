#pragma once
// Device vibration. Headless (and on devices without a motor) the built-in silent vibrator only
// counts the requests, so tests can read them; a front end installs its own.
namespace eng {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    // One short vibration.
    virtual void Vibrate() = 0;
};

class SilentVibrator final : public IVibrator {
public:
    void Vibrate() override { ++_count; }
    int Count() const { return _count; }
    void ResetCount() { _count = 0; }

private:
    int _count = 0;
};

class Vibration {
public:
    // Vibrates the device once through the installed vibrator.
    static void Vibrate();
    // The vibrator to use (not owned); null restores the silent one.
    static void SetVibrator(IVibrator* vibrator);
    static IVibrator& Current();
    static SilentVibrator& Silent();
};

}  // namespace eng
