/*
 * Passes each request to Observer, then Player, skipping unset hooks.
 */
#include "Base/UI/UiSound.h"

namespace Base::UI {

void UiSound::Play(const std::string& id, bool overlay) {
    if (Observer) Observer(id, overlay);
    if (Player) Player(id, overlay);
}

}  // namespace Base::UI
