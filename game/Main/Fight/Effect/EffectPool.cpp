/*
 * Hands out effect copies from a pool built on first use in the caller's slot. The pool's
 * callbacks create, show, hide and destroy a copy through a handle, so one destroyed elsewhere is
 * skipped. The spec is captured at that first call, so a different spec passed later for the same
 * slot has no effect.
 */
#include "Main/Fight/Effect/EffectPool.h"

#include "Main/Fight/BattleState.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

eng::GameObject* TakePooledEffect(BattleState& manager, std::unique_ptr<EffectPool>& slot, const EffectPoolSpec& spec) {
    if (!slot) {
        // Made needs the pool's address, which isn't known while the callbacks are being set up;
        // this shared cell is filled right after construction, before Get below asks for a copy.
        auto self = std::make_shared<EffectPool*>(nullptr);
        eng::Handle<eng::GameObject> owner(manager.GetGameObject());
        slot = std::make_unique<EffectPool>(
            [spec, owner, self] {
                eng::GameObject* m = owner.Get();
                eng::GameObject* object =
                    eng::Templates::Instantiate(spec.Path, m ? m->GetTransform().TryFind(spec.ParentName) : nullptr);
                if (!object) {
                    eng::Log::Error(spec.Who + ": missing template \"" + spec.Path + "\"");
                    return eng::Handle<eng::GameObject>();
                }
                spec.Made(*object, *self, owner);
                return eng::Handle<eng::GameObject>(object);
            },
            [reset = spec.Reset](eng::Handle<eng::GameObject>& h) {
                if (eng::GameObject* o = h.Get()) {
                    if (reset) reset(*o);
                    o->SetActive(true);
                }
            },
            [](eng::Handle<eng::GameObject>& h) {
                if (eng::GameObject* o = h.Get()) o->SetActive(false);
            },
            [](eng::Handle<eng::GameObject>& h) {
                if (eng::GameObject* o = h.Get()) eng::Object::Destroy(o);
            });
        *self = slot.get();
    }
    return slot->Get().Get();
}

}  // namespace Main::Fight
