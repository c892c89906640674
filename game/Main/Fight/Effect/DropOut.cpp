/*
 * Spawns a number of drop objects under the battle's transform and lets each one fly by itself.
 * Trigger only creates them; the flight is set up in Start, from the position the drop was given
 * and the battle's random generator.
 */
#include "Main/Fight/Effect/DropOut.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void DropOut::TriggerJinBi(const eng::Vector3& position, int num) { Trigger("Prefabs/Fight/JinBiDrop", position, num); }

void DropOut::TriggerZuanShi(const eng::Vector3& position, int num) {
    Trigger("Prefabs/Fight/ZuanShiDrop", position, num);
}

void DropOut::Trigger(const std::string& path, const eng::Vector3& position, int num) {
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    auto tpl = eng::Templates::Load(path);
    if (!tpl) {
        eng::Log::Error("DropOut: missing template \"" + path + "\"");
        return;
    }
    // A count of zero or less spawns nothing.
    for (int i = 0; i < num; ++i)
        if (eng::GameObject* drop = tpl->Instantiate(position, 0, &manager->GetTransform()))
            if (!drop->GetComponent<DropOut>()) drop->AddComponent<DropOut>();
}

void DropOut::Start() {
    eng::Random& rng = BattleState::CurrentRandom();
    const eng::Vector3 start = GetTransform().Position();
    // Each drop draws X, Y and then the side of the curve from the shared battle generator.
    // Changing the number or order of draws shifts what its later users get.
    _target = {rng.Range(start.X - 1.5f, start.X + 1.5f), rng.Range(start.Y - 1.5f, start.Y + 1.5f), 0};
    const float half = (_target.X - start.X) / 2;
    // With start X 0 and target X 1, half is 0.5, so the control point lies at 0.5 or at -0.5,
    // where the drop first swings away from its target.
    const eng::Vector3 control{rng.Range(0, 2) == 0 ? start.X + half : start.X - half, _target.Y + 3, 0};
    const eng::Vector3 target = _target;
    eng::Handle<eng::GameObject> self(GetGameObject());
    eng::Tweens::Value(0, 1, 0.5f, [self, start, control, target](float t) {
        eng::GameObject* o = self.Get();
        if (!o) return;
        const float u = 1 - t;
        // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
        eng::Vector3 p = start * (u * u) + control * (2 * u * t) + target * (t * t);
        p.Z = 0;
        o->GetTransform().SetPosition(p);
    })->SetTarget(GetGameObject());
}

}  // namespace Main::Fight
