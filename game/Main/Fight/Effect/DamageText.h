#pragma once
// Floating damage numbers and short texts, pooled by the battle manager (idle ones stay active, out of
// sight). At most 51 exist at once: a new one is refused only when more than 50 are in use.
//
// Template "Prefabs/Fight/DamageText": a DamageText and a WorldText on its root.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"

namespace eng {
class GameObject;
class WorldText;
}  // namespace eng

namespace Main::Fight {

class DamageText : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/DamageText";
    static constexpr int MaxInUse = 50;
    static constexpr eng::Vector3 IdlePosition{10000, 10000, 0};
    static constexpr eng::Color BaojiColor{1, 215.0f / 255, 0, 1};  // "#FFD700"

    // "999", "1K", "1.5K", "1000K", "1M", "2.35M": thousands and millions rounded to 2 decimals (ties to even).
    static std::string FormatDamage(int damage);
    // The pool's create action: a copy of the template under the manager's "DamageTexts".
    static eng::Handle<eng::GameObject> CreateForPool();
    // The number (critical: size 7, gold; else size 5, white), popping. Null when capped or no battle runs.
    static DamageText* Create(const eng::Vector3& position, int damage, bool bBaoji);
    static DamageText* Create(const eng::Vector3& position, const std::string& text, bool bBaoji);
    // The text in that colour and size, rising when bUp, else popping.
    static DamageText* CreateEx(const eng::Vector3& position, const std::string& text, const eng::Color& color,
                                float fontSize, bool bUp);

    eng::WorldText* Text() const;
    // Back to the battle's pool; nothing without a battle.
    void Release();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static DamageText* Take(const eng::Vector3& position, const std::string& text, const eng::Color& color,
                            float fontSize);
    void Pop();
    void Up();
    void KillTweens();
};

}  // namespace Main::Fight
