#pragma once
// Coin and diamond drops: each flies from where it starts to a point up to 1.5 units away along a
// quadratic Bezier curve in 0.5 s and stays there.
//
// Templates "Prefabs/Fight/JinBiDrop", "Prefabs/Fight/ZuanShiDrop".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class DropOut : public eng::Component {
public:
    static void TriggerJinBi(const eng::Vector3& position, int num);
    static void TriggerZuanShi(const eng::Vector3& position, int num);

    eng::Vector3 Target() const { return _target; }

protected:
    void Start() override;

private:
    static void Trigger(const std::string& path, const eng::Vector3& position, int num);
    eng::Vector3 _target;
};

}  // namespace Main::Fight
