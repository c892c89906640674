/*
 * Resolves a path under a row with Find and hands the result, which may be null, to the
 * ScreenTexts helpers that skip null objects. The bar and the animator helpers make that check
 * themselves.
 */
#include "Main/UI/Common/RewardRows.h"

#include "Main/UI/Common/ScreenTexts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace GM::RewardRows {

eng::GameObject* Find(eng::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    eng::Transform* t = root->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void Show(eng::GameObject* root, const std::string& path, bool on) { ScreenTexts::Show(Find(root, path), on); }

void SetText(eng::GameObject* root, const std::string& path, const std::string& text) {
    ScreenTexts::SetText(Find(root, path), text);
}

void SetId(eng::GameObject* root, const std::string& path, const std::string& id) {
    ScreenTexts::SetId(Find(root, path), id);
}

void SetBar(eng::GameObject* root, const std::string& path, float fill) {
    if (eng::GameObject* go = Find(root, path)) go->GetTransform().SetLocalScale({fill, 1, 1});
}

std::string Filled(std::string text, const std::string& value) {
    // One placeholder is filled per call: "{}/{}" with "3" gives "3/{}", and a second call fills
    // the rest. Text without a placeholder comes back unchanged.
    if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

void Animate(eng::GameObject* tile, bool on) {
    if (!tile) return;
    // Reset in both cases, so a tile whose animator is switched off in mid-turn does not stay
    // tilted.
    tile->GetTransform().SetLocalRotation(0);
    if (auto* animator = tile->GetComponent<eng::Animator>()) animator->SetEnabled(on);
}

}  // namespace GM::RewardRows
