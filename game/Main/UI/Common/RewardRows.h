#pragma once
// Small helpers of the reward screens' rows (sign-in, tasks, fund, events, achievements): children by
// slash path under a row, shown or hidden, plain and translated texts, bars scaled along x and the
// claimable tiles' animators. Each does nothing for a missing child.
#include <string>

namespace eng {
class GameObject;
}

namespace GM::RewardRows {

// The descendant of root at path ("" is root), or null.
eng::GameObject* Find(eng::GameObject* root, const std::string& path);
void Show(eng::GameObject* root, const std::string& path, bool on);
void SetText(eng::GameObject* root, const std::string& path, const std::string& text);
// The translated text's id (the component added when missing).
void SetId(eng::GameObject* root, const std::string& path, const std::string& id);
// Scales the bar along x by fill (y 1).
void SetBar(eng::GameObject* root, const std::string& path, float fill);
// text with its first "{}" replaced by value.
std::string Filled(std::string text, const std::string& value);
// Turns the tile back to no rotation and runs its animator exactly while on.
void Animate(eng::GameObject* tile, bool on);

}  // namespace GM::RewardRows
