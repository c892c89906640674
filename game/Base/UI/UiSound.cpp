#include "Base/UI/UiSound.h"

#include "Main/Common/AudioManager.h"

namespace Base::UI {

void UiSound::Play(const std::string& id, bool overlay) {
    if (Observer) Observer(id, overlay);
    Base::Util::AudioManager::PlayAudioEffect(id, overlay);
}

}  // namespace Base::UI
