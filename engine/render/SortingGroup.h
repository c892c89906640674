#pragma once
// Draws every renderer on its object and below it at the group's sorting order, as one layer: inside the
// group the renderers keep their own order. The nearest enabled group above a renderer wins.
//
// Template kind "SortingGroup", field "SortingOrder": int.
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Renderer;
class TemplateFields;

class SortingGroup final : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The nearest enabled group on the renderer's object or an ancestor, or null.
    static const SortingGroup* Of(const Renderer& renderer);

    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    int _sortingOrder = 0;
};

}  // namespace eng
