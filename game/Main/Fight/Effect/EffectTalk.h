#pragma once
// Talk bubbles: above a fighter (under its "Skin/Talk") or on the screen at a world position's screen
// point. Every bubble disappears 4 s after it starts.
#include <string>

#include "Main/Fight/Effect/TalkType.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class Healther;

class EffectTalk : public eng::Component {
public:
    static constexpr float LifeTime = 4;

    // "Prefabs/Fight/Talk/<name>"; Yb is "Yb1" or "Yb2" at random.
    static std::string Prefab(TalkType talkType);
    // Under the fighter's "Skin/Talk" at local offset x 100; null (logged) without that child or template.
    static EffectTalk* Show(const Healther* fighter, const eng::Vector3& offset, TalkType talkType);
    // On the screen's talk parent at the main camera's screen point of the position.
    static EffectTalk* Show(const eng::Vector3& position, TalkType talkType);
    void UpdatePos(const eng::Vector3& position);

protected:
    void Start() override;

private:
    static EffectTalk* Make(TalkType talkType, eng::Transform* parent);
};

}  // namespace Main::Fight
