/*
 * Finds the sorting group that governs a renderer by walking up its transforms, and reads a
 * group's own order from a template.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/res/TemplateFields.h"

namespace eng {

const SortingGroup* SortingGroup::Of(const Renderer& renderer) {
    // A disabled group is passed over, so an enabled one higher up still applies.
    for (const Transform* t = &renderer.GetGameObject()->GetTransform(); t; t = t->Parent())
        if (auto* group = t->GetGameObject()->GetComponent<SortingGroup>(); group && group->Enabled()) return group;
    return nullptr;
}

void SortingGroup::LoadFields(TemplateFields& fields) {
    int order = 0;
    if (fields.Get("SortingOrder", order)) _sortingOrder = order;
}

std::unique_ptr<Component> SortingGroup::Clone() const { return std::make_unique<SortingGroup>(*this); }

}  // namespace eng
