#pragma once
// One running status effect in a unit's table.
#include <memory>
#include <string>

namespace Main::Fight {

class EffectModifer;

class EffectInfo {
public:
    std::string key;
    std::shared_ptr<void> data;  // free for the effect's owner
    std::shared_ptr<EffectModifer> effectModifer;
    float duration = 0.0f;  // seconds; 0 or less: no expiry
    // Name of the pending expiry call on the controller; empty when there is none.
    std::string expiryTimer;
};

using EffectInfoPtr = std::shared_ptr<EffectInfo>;

}  // namespace Main::Fight
