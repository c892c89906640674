#include "engine/render/Renderer.h"

#include <algorithm>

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

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    if (a._sortingOrder != b._sortingOrder) return a._sortingOrder < b._sortingOrder;
    return a._serial < b._serial;
}

std::vector<Renderer*> Renderer::InDrawOrder() {
    std::vector<Renderer*> out = Listed();
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) { return DrawsBefore(*a, *b); });
    return out;
}

}  // namespace eng
