#pragma once
// Sound effects of the screens: played by the player the audio manager installs while it lives; observers
// (tests, tools) see each request whether or not the clip exists.
#include <functional>
#include <string>
#include <vector>

namespace Base::UI {

struct UiSound {
    static constexpr const char* Click = "通用按钮音效";
    static constexpr const char* Close = "关闭按钮音效";

    // Requests a clip: the installed player plays it (overlay as given); without one it is only observed.
    static void Play(const std::string& id, bool overlay);

    static inline std::function<void(const std::string& id, bool overlay)> Player;

    // Called with every request, in order; cleared by Reset.
    static inline std::function<void(const std::string& id, bool overlay)> Observer;
};

}  // namespace Base::UI
