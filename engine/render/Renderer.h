#pragma once
// Base of everything drawn in the world (sprites, skeletons, world texts): a sorting order shared by
// all renderers, and the list of those that draw now. Draw order is ascending sorting order (a sorting
// group's above the renderer, else its own), then its own order inside a group, then creation order
// (older first), so it never depends on enabling order or memory.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class TemplateFields;

class Renderer : public Component {
public:
    Renderer();
    // A copy draws as a new renderer: its own creation order, listed once enabled.
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // Higher draws later (on top).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The order it draws at: that of the nearest sorting group above it (SortingGroup.h), else its own.
    int EffectiveSortingOrder() const;
    // Order of creation (smaller is older); breaks sorting-order ties.
    uint64_t CreationOrder() const { return _serial; }

    // Renderers enabled on active objects, in draw order.
    static std::vector<Renderer*> InDrawOrder();
    // True when a draws before b.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Reads the base settings of a template ("SortingOrder": int).
    void LoadRendererFields(TemplateFields& fields);

private:
    int _sortingOrder = 0;
    uint64_t _serial;
    bool _listed = false;
};

}  // namespace eng
