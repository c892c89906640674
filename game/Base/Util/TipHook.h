#pragma once
// The short on-screen tip. The screen framework installs Show; until then a tip is only logged.
#include <functional>
#include <string>

#include "engine/log/Log.h"

namespace Base::Util {

struct TipHook {
    static inline std::function<void(const std::string& text)> Show;

    static void ShowTip(const std::string& text) {
        if (Show)
            Show(text);
        else
            eng::Log::Info("tip: " + text);
    }
};

}  // namespace Base::Util
