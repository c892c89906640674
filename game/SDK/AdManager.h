#pragma once
// The one entry for rewarded videos: applies the privilege card's skips and the daily cap, pauses the
// music while a video plays and books every watched video. Main thread only.
#include <functional>

#include "SDK/AdType.h"

namespace Base::Util {

class AdManager {
public:
    static constexpr int DayAdLimit = 50;
    static constexpr const char* DayLimitTip = "为了您的健康，每日限制播放50个广告";

    // Starts the advertising SDK.
    static void Init();
    // Grants at once when the privilege card skips the video, refuses at the daily cap (tip, no grant),
    // else shows a video and calls okAction after a rewarded one. A request while a video is already
    // showing is ignored.
    static void Show(std::function<void()> okAction, AdType adType);
    // Books a video: after a watched one (bFromAd) the privilege-card progress and the daily count; in
    // every case tasks 3 and 6. Saves.
    static void FinishLookAdTask(bool bFromAd);
    // Does nothing.
    static void ShowInterstitial() {}
};

}  // namespace Base::Util
