/*
 * Matches a list's existing children to store rows by position, with lookups that tolerate a
 * missing object.
 */
#include "Main/UI/Common/StoreRows.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgStore.h"
#include "Gen/Tables.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace GM::StoreRows {

eng::GameObject* Under(eng::GameObject& go, const std::string& path) {
    eng::Transform* t = go.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void SetButtonText(eng::GameObject* button, const std::string& value) {
    if (auto* text = button ? button->GetComponentInChildren<eng::Text>(true) : nullptr) text->SetText(value);
}

void Fill(eng::Transform& list, const char* owner, const std::function<int(const cfg::CfgStore&)>& idOf,
          const std::function<void(eng::GameObject& child, const cfg::CfgStore& row)>& fill) {
    // Counts rows taken, not rows seen: for ids 0, 7, 9 the row with 7 gets child 0 and the row
    // with 9 gets child 1.
    int i = 0;
    for (const cfg::CfgStore& row : Base::Util::TablesUtil::Tables().TbStore().DataList()) {
        const int id = idOf(row);
        if (id <= 0) continue;
        // No children are created here. Those filled before the error stay filled, and children
        // left over after the last row keep their old name and content.
        if (i >= list.ChildCount()) {
            eng::Log::Error(std::string(owner) + ": no child for store row " + std::to_string(id));
            return;
        }
        eng::GameObject& child = *list.GetChild(i++)->GetGameObject();
        child.SetName(std::to_string(id));
        fill(child, row);
    }
}

}  // namespace GM::StoreRows
