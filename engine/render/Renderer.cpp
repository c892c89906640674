/*
 * Keeps the enabled renderers in a shared list and sorts them for drawing. The order goes by
 * effective sorting order first, then by the renderer's own order, then by creation serial. The
 * list itself is unsorted; the order is worked out afresh on each request.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/res/TemplateFields.h"

namespace eng {

namespace {
std::vector<Renderer*>& Listed() {
    static std::vector<Renderer*> listed;
    return listed;
}
uint64_t g_nextSerial = 1;
}  // namespace

Renderer::Renderer() : _serial(g_nextSerial++) {}

// A copy takes a new serial, since sharing one would leave two renderers with no defined order
// between them. The listed flag is not copied either, because the copy is not in the list.
Renderer::Renderer(const Renderer& other)
    : Component(other), _sortingOrder(other._sortingOrder), _serial(g_nextSerial++) {}

void Renderer::LoadRendererFields(TemplateFields& fields) {
    int order = 0;
    if (fields.Get("SortingOrder", order)) SetSortingOrder(order);
}

Renderer::~Renderer() {
    if (_listed) std::erase(Listed(), this);
}

void Renderer::OnEnable() {
    if (!_listed) Listed().push_back(this);
    _listed = true;
}

void Renderer::OnDisable() {
    if (_listed) std::erase(Listed(), this);
    _listed = false;
}

int Renderer::EffectiveSortingOrder() const {
    const SortingGroup* group = SortingGroup::Of(*this);
    // Inside a group the group's order replaces the renderer's own, which then only breaks ties.
    return group ? group->SortingOrder() : _sortingOrder;
}

// An ungrouped renderer of order 5 ties with one of own order 9 in a group of order 5, and draws
// first because 5 < 9.
bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int ea = a.EffectiveSortingOrder(), eb = b.EffectiveSortingOrder();
    if (ea != eb) return ea < eb;
    if (a._sortingOrder != b._sortingOrder) return a._sortingOrder < b._sortingOrder;
    return a._serial < b._serial;
}

std::vector<Renderer*> Renderer::InDrawOrder() {
    // Each renderer's group is looked up once, not at every comparison.
    struct Entry {
        int Effective;
        Renderer* R;
    };
    std::vector<Entry> entries;
    entries.reserve(Listed().size());
    for (Renderer* r : Listed()) entries.push_back({r->EffectiveSortingOrder(), r});
    // Must use the same keys as DrawsBefore, or the two would disagree.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Effective != b.Effective) return a.Effective < b.Effective;
        if (a.R->_sortingOrder != b.R->_sortingOrder) return a.R->_sortingOrder < b.R->_sortingOrder;
        return a.R->_serial < b.R->_serial;
    });
    std::vector<Renderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.R);
    return out;
}

}  // namespace eng
