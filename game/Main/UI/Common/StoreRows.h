#pragma once
// Helpers the store's lists share: a descendant by path, a button's caption, and filling a list's children
// from the store rows of one kind, each child named after its row's id.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace cfg {
class CfgStore;
}

namespace GM::StoreRows {

// The descendant at path, or null.
eng::GameObject* Under(eng::GameObject& go, const std::string& path);
// The first text under the button (inactive ones included) shows value; nothing for a null button.
void SetButtonText(eng::GameObject* button, const std::string& value);
// Walks the store rows whose id (idOf) is above 0 in table order: the i-th fills the i-th child of list,
// renamed to the decimal id. A row without a child is logged (owner names the list) and ends the walk.
void Fill(eng::Transform& list, const char* owner, const std::function<int(const cfg::CfgStore&)>& idOf,
          const std::function<void(eng::GameObject& child, const cfg::CfgStore& row)>& fill);

}  // namespace GM::StoreRows
