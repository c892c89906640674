#pragma once
// Grants a goods by its integer id.
#include <functional>
#include <vector>

#include "Save/MaterialInst.h"

namespace GM {

class IAPHandler {
public:
    // Grants the goods with that integer id and saves; unknown ids do nothing.
    static void BuyFinish(int id);

    // Shows granted items in the success dialog without granting them again; set by the screens.
    static inline std::function<void(const std::vector<MaterialInst>& items)> ShowGranted;

private:
    static void PrivilegeCardEnd();
};

}  // namespace GM
