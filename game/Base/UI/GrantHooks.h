#pragma once
// What the grants ask of the screens above them, set at start-up by the screens. Until then a grant is
// saved and nothing is shown or flown.
#include <functional>
#include <optional>
#include <vector>

#include "Save/MaterialInst.h"
#include "engine/core/Vector.h"

namespace Base::UI {

struct GrantHooks {
    // Shows granted materials in the grant dialog (only shows them).
    static inline std::function<void(const std::vector<MaterialInst>& items)> ShowGranted;
    // Where the open top bar's gold (diamond) counter is; nothing while no top bar is open.
    static inline std::function<std::optional<eng::Vector2>()> JinBiPos;
    static inline std::function<std::optional<eng::Vector2>()> ZuanShiPos;
};

}  // namespace Base::UI
