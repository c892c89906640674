/*
 * Draws the remaining seconds and then lowers them, so the stored value is the next one to show.
 */
#include "Main/UI/Common/HmsTimeCountDown.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace GM {

std::string HmsTimeCountDown::Format(long long second) {
    if (second < 0) second = 0;
    char buf[48];
    // Hours are not wrapped into days: 3725 gives "1:02:05" and 90000 gives "25:00:00".
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", second / 3600, second / 60 % 60, second % 60);
    return buf;
}

void HmsTimeCountDown::SetRemainSecond(long long second) {
    _remainSecond = second;
    Refresh();
}

void HmsTimeCountDown::Refresh() {
    if (auto* text = GetGameObject()->GetComponent<eng::Text>()) text->SetText(Format(_remainSecond));
    if (_remainSecond > -1) _remainSecond -= 1;  // no need to count on below zero
}

void HmsTimeCountDown::Update() {
    _timeCounter += eng::Time::UnscaledDeltaTime();
    if (_timeCounter >= 1) {
        // Subtracting 1 instead of resetting keeps the fraction, so ticks do not drift.
        _timeCounter -= 1;
        Refresh();
    }
}

}  // namespace GM
