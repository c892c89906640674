#pragma once
// Persistent settings keys of the switches; the value 1 means on and an absent key reads as on.
namespace GM {

struct PlayerPrefDefine {
    static constexpr const char* Sound = "sound";
    static constexpr const char* Music = "music";
    static constexpr const char* Vibrate = "vibrate";
};

}  // namespace GM
