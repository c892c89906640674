#pragma once
// A countdown text "H:MM:SS" ticking once a real second; below 0 it shows 0:00:00.
#include "engine/core/Component.h"

namespace GM {

class HmsTimeCountDown : public eng::Component {
public:
    // Sets the seconds left and shows them at once.
    void SetRemainSecond(long long second);
    static std::string Format(long long second);

protected:
    void Update() override;

private:
    void Refresh();
    long long _remainSecond = 0;
    float _timeCounter = 0;
};

}  // namespace GM
