/*
 * Arranges child rectangles in rows, columns or grids, and fits a rectangle to its preferred size.
 * LateUpdate compares a list of measured sizes with the stored one and, on a difference, rebuilds
 * from the topmost enabled controller above; the rebuild calls SetLayout on each controller it
 * reaches. Groups compute positions from the upper left corner with y growing downwards, and Place
 * turns these into anchors and pivot positions. Preferred sizes are computed from the same child
 * sizes, so that a fitter or an outer group can size a group around its content.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"

namespace eng {

namespace {

// The index of the matching name is cast to E, so names must follow the enum's order. A missing
// field gives the fallback, which callers set to the current value; an unknown name throws.
template <class E>
E Named(TemplateFields& fields, std::string_view key, std::initializer_list<const char*> names, E fallback) {
    std::string value;
    if (!fields.Get(key, value)) return fallback;
    int i = 0;
    for (const char* n : names) {
        if (value == n) return static_cast<E>(i);
        ++i;
    }
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + "\"" + n + "\"";
    throw TemplateError("field \"" + std::string(key) + "\": expected one of " + list + ", not \"" + value + "\"");
}

}  // namespace

// Change detection.

void LayoutControllerBase::LateUpdate() {
    if (Signature() == _signature) return;
    // Lay out from the topmost controller above, so nested groups settle together.
    Transform* root = &GetTransform();
    // The climb goes on to the top even past objects without a controller, so the last match is
    // the highest one.
    for (Transform* t = root->Parent(); t; t = t->Parent())
        for (auto* c : t->GetGameObject()->GetComponents<LayoutControllerBase>())
            if (c->Enabled()) root = t;
    if (auto* rect = RectTransform::Of(*root->GetGameObject())) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Needed here as well, because a SetLayout that finds no rectangle returns before its own
    // call.
    Laid();
}

std::vector<double> LayoutControllerBase::Signature() const {
    std::vector<double> s;
    if (auto* rect = RectTransform::Of(*GetGameObject())) {
        Vector2 size = rect->Size();
        s = {size.X, size.Y};
    }
    return s;
}

// Groups.

std::vector<RectTransform*> LayoutGroup::Children() const {
    // Keeps sibling order, which is the order of placement. Inactive children, those being
    // destroyed and those without a rectangle take up no slot and no spacing.
    std::vector<RectTransform*> out;
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject* go = t.GetChild(i)->GetGameObject();
        if (!go->ActiveSelf() || go->IsDestroying()) continue;
        if (auto* r = RectTransform::Of(*go)) out.push_back(r);
    }
    return out;
}

std::vector<double> LayoutGroup::Signature() const {
    std::vector<double> s = LayoutControllerBase::Signature();
    for (RectTransform* r : Children()) {
        Vector2 size = r->Size();
        const GameObject& go = *r->GetGameObject();
        // The object's address makes a swap or reorder of equally sized children count as a
        // change, and the preferred sizes catch new content before any rectangle has changed.
        // Positions are not in the list, so moving a child leaves it equal.
        s.insert(s.end(), {static_cast<double>(reinterpret_cast<std::uintptr_t>(&go)), size.X, size.Y,
                           LayoutRebuilder::PreferredWidth(go), LayoutRebuilder::PreferredHeight(go)});
    }
    return s;
}

// The nine alignments are numbered row by row, so the remainder gives the column and the quotient
// the row, each halved to 0, 0.5 or 1. MiddleRight is 5: AlignX is 2 / 2 = 1 and AlignY is 1 / 2 =
// 0.5.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(ChildAlignment) % 3) / 2; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(ChildAlignment) / 3) / 2; }

// Takes the distance of the child's upper left corner from the parent's, right and down. Both
// anchors go to that parent corner, so the size delta is the full size, and the position is that
// of the pivot with y up: a 100 by 40 child with a central pivot at x 10, y 20 gets (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) const {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({x + width * pivot.X, -(y + height * (1 - pivot.Y))});
}

void LayoutGroup::LoadGroupFields(TemplateFields& fields) {
    std::vector<float> pad;
    if (fields.Get("Padding", pad)) {
        if (pad.size() != 4) throw TemplateError("field \"Padding\": expected [left, right, top, bottom]");
        Padding = {pad[0], pad[1], pad[2], pad[3]};
    }
    ChildAlignment = Named(fields, "ChildAlignment",
                           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                            "LowerLeft", "LowerCenter", "LowerRight"},
                           ChildAlignment);
}

// A controlled axis uses the preferred size, which is 0 for a child without layout elements; an
// uncontrolled one uses the size the child has now.
float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, bool verticalAxis) const {
    bool controlled = verticalAxis ? ChildControlHeight : ChildControlWidth;
    if (!controlled) return verticalAxis ? child.Size().Y : child.Size().X;
    const GameObject& go = *child.GetGameObject();
    return verticalAxis ? LayoutRebuilder::PreferredHeight(go) : LayoutRebuilder::PreferredWidth(go);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* own = RectTransform::Of(*GetGameObject());
    if (!own) return;
    std::vector<RectTransform*> children = Children();
    Vector2 size = own->Size();
    float innerW = std::max(0.0f, size.X - Padding.Left - Padding.Right);
    float innerH = std::max(0.0f, size.Y - Padding.Top - Padding.Bottom);
    // From here on the code speaks of main (the stacking direction) and cross, so one calculation
    // serves both rows and columns.
    float innerMain = _vertical ? innerH : innerW, innerCross = _vertical ? innerW : innerH;
    bool controlMain = _vertical ? ChildControlHeight : ChildControlWidth;
    bool controlCross = _vertical ? ChildControlWidth : ChildControlHeight;
    bool expandMain = _vertical ? ChildForceExpandHeight : ChildForceExpandWidth;
    bool expandCross = _vertical ? ChildForceExpandWidth : ChildForceExpandHeight;
    float alignMain = _vertical ? AlignY() : AlignX(), alignCross = _vertical ? AlignX() : AlignY();

    std::vector<float> sizes;
    float total = 0;
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, _vertical));
        total += sizes.back();
    }
    if (!children.empty()) total += Spacing * static_cast<float>(children.size() - 1);
    float share = 0;
    // Only spare room is shared out, equally; children are never shrunk. In a row 300 wide with
    // spacing 10 and children of 50 and 90, total is 150 and share 75, giving slots of 125 and 165
    // that fill the row.
    if (expandMain && innerMain > total && !children.empty())
        share = (innerMain - total) / static_cast<float>(children.size());
    float block = total + share * static_cast<float>(children.size());
    // Without a share the whole block is aligned: the 150 above, centred in 300, starts at 75. A
    // block larger than the room makes this offset negative unless the alignment is 0, so it
    // sticks out at the start too.
    float cursor = (_vertical ? Padding.Top : Padding.Left) + (innerMain - block) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float slot = sizes[i] + share;
        float mainSize = controlMain ? slot : sizes[i];
        // A child whose size is not controlled keeps it and is aligned inside its larger slot; a
        // controlled one fills the slot, and this offset is 0.
        float mainPos = cursor + (slot - mainSize) * alignMain;
        cursor += slot + Spacing;
        float crossSize = ChildSize(c, !_vertical);
        // A controlled child is stretched across or held to the inner size; an uncontrolled one
        // may stick out.
        if (controlCross) crossSize = expandCross ? innerCross : std::min(crossSize, innerCross);
        float crossPos = (_vertical ? Padding.Left : Padding.Top) + (innerCross - crossSize) * alignCross;
        if (_vertical)
            Place(c, crossPos, mainPos, crossSize, mainSize);
        else
            Place(c, mainPos, crossPos, mainSize, crossSize);
    }
    Laid();
}

// Adds the widths and gaps of a row, or takes the widest child of a column. A group without
// children still reports its padding.
float HorizontalOrVerticalLayoutGroup::PreferredWidth() const {
    std::vector<RectTransform*> children = Children();
    float w = 0;
    for (RectTransform* c : children) w = _vertical ? std::max(w, ChildSize(*c, false)) : w + ChildSize(*c, false);
    if (!_vertical && !children.empty()) w += Spacing * static_cast<float>(children.size() - 1);
    return w + Padding.Left + Padding.Right;
}

float HorizontalOrVerticalLayoutGroup::PreferredHeight() const {
    std::vector<RectTransform*> children = Children();
    float h = 0;
    for (RectTransform* c : children) h = _vertical ? h + ChildSize(*c, true) : std::max(h, ChildSize(*c, true));
    if (_vertical && !children.empty()) h += Spacing * static_cast<float>(children.size() - 1);
    return h + Padding.Top + Padding.Bottom;
}

void HorizontalOrVerticalLayoutGroup::LoadFields(TemplateFields& fields) {
    LoadGroupFields(fields);
    fields.Get("Spacing", Spacing);
    fields.Get("ChildControlWidth", ChildControlWidth);
    fields.Get("ChildControlHeight", ChildControlHeight);
    fields.Get("ChildForceExpandWidth", ChildForceExpandWidth);
    fields.Get("ChildForceExpandHeight", ChildForceExpandHeight);
}

// Grid.

std::pair<int, int> GridLayoutGroup::ColumnsAndRows(int n) const {
    // Rounds up, so a partly filled line counts: 7 cells in lines of 3 need 3 lines.
    auto ceilDiv = [](int a, int b) { return b <= 0 ? a : (a + b - 1) / b; };
    int count = std::max(1, ConstraintCount);
    if (Constraint == GridConstraint::FixedColumnCount) return {count, ceilDiv(n, count)};
    if (Constraint == GridConstraint::FixedRowCount) return {ceilDiv(n, count), count};
    Vector2 size{};
    if (auto* own = RectTransform::Of(*GetGameObject())) size = own->Size();
    auto fit = [](float inner, float cell, float spacing) {
        float step = cell + spacing;
        if (!(step > 0)) return 1;
        // The last cell has no gap after it, so one spacing is added to the room: 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
        // that fits exactly, and at least one is returned even when none fits.
        return std::max(1, static_cast<int>(std::floor((inner + spacing + 0.001f) / step)));
    };
    if (StartAxis == RectAxis::Horizontal) {
        int cols = fit(size.X - Padding.Left - Padding.Right, CellSize.X, Spacing.X);
        return {cols, ceilDiv(n, cols)};
    }
    int rows = fit(size.Y - Padding.Top - Padding.Bottom, CellSize.Y, Spacing.Y);
    return {ceilDiv(n, rows), rows};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* own = RectTransform::Of(*GetGameObject());
    if (!own) return;
    std::vector<RectTransform*> children = Children();
    int n = static_cast<int>(children.size());
    // With no children the row or column count can be 0, and the divisions below rely on both
    // being at least 1.
    if (n > 0) {
        auto [cols, rows] = ColumnsAndRows(n);
        // The cells actually filled.
        int usedCols = StartAxis == RectAxis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
        int usedRows = StartAxis == RectAxis::Horizontal ? (n + cols - 1) / cols : std::min(rows, n);
        Vector2 size = own->Size();
        // The block spans only the filled cells, so two cells in a grid with room for five are
        // aligned as a pair.
        float blockW = static_cast<float>(usedCols) * CellSize.X + static_cast<float>(usedCols - 1) * Spacing.X;
        float blockH = static_cast<float>(usedRows) * CellSize.Y + static_cast<float>(usedRows - 1) * Spacing.Y;
        float x0 = Padding.Left + (size.X - Padding.Left - Padding.Right - blockW) * AlignX();
        float y0 = Padding.Top + (size.Y - Padding.Top - Padding.Bottom - blockH) * AlignY();
        bool right = StartCorner == GridCorner::UpperRight || StartCorner == GridCorner::LowerRight;
        bool lower = StartCorner == GridCorner::LowerLeft || StartCorner == GridCorner::LowerRight;
        for (int i = 0; i < n; ++i) {
            int col = StartAxis == RectAxis::Horizontal ? i % usedCols : i / usedRows;
            int row = StartAxis == RectAxis::Horizontal ? i / usedCols : i % usedRows;
            // Mirroring the index makes filling begin at the chosen corner: with 4 children in 3
            // columns from UpperRight, the last has column 0, row 1 and moves to column 2, under
            // the first.
            if (right) col = usedCols - 1 - col;
            if (lower) row = usedRows - 1 - row;
            Place(*children[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (CellSize.X + Spacing.X),
                  y0 + static_cast<float>(row) * (CellSize.Y + Spacing.Y), CellSize.X, CellSize.Y);
        }
    }
    Laid();
}

float GridLayoutGroup::PreferredWidth() const {
    int n = static_cast<int>(Children().size());
    // A flexible grid asks for a nearly square shape, 3 columns for 7 cells, instead of counting
    // from its current width, which would make the wish depend on the size it leads to.
    int cols = Constraint == GridConstraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                      : ColumnsAndRows(n).first;
    cols = std::min(cols, std::max(n, 1));
    float w = n == 0 ? 0 : static_cast<float>(cols) * CellSize.X + static_cast<float>(cols - 1) * Spacing.X;
    return w + Padding.Left + Padding.Right;
}

float GridLayoutGroup::PreferredHeight() const {
    int n = static_cast<int>(Children().size());
    // In a flexible grid that fills by rows, the row count comes from the current width, so the
    // width has to be settled before this is asked.
    int rows = std::min(ColumnsAndRows(n).second, std::max(n, 1));
    float h = n == 0 ? 0 : static_cast<float>(rows) * CellSize.Y + static_cast<float>(rows - 1) * Spacing.Y;
    return h + Padding.Top + Padding.Bottom;
}

void GridLayoutGroup::LoadFields(TemplateFields& fields) {
    LoadGroupFields(fields);
    fields.Get("CellSize", CellSize);
    fields.Get("Spacing", Spacing);
    StartCorner = Named(fields, "StartCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, StartCorner);
    StartAxis = Named(fields, "StartAxis", {"Horizontal", "Vertical"}, StartAxis);
    Constraint = Named(fields, "Constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, Constraint);
    // Rejects only a value given in the template; one set from code is raised to 1 in
    // ColumnsAndRows.
    if (fields.Get("ConstraintCount", ConstraintCount) && ConstraintCount < 1)
        throw TemplateError("field \"ConstraintCount\": expected 1 or more");
}

// Fitter.

void ContentSizeFitter::SetLayout() {
    RectTransform* own = RectTransform::Of(*GetGameObject());
    if (!own) return;
    // Width goes before height, because a preferred height can depend on the width just set, as in
    // a flexible grid. An unconstrained axis is left as it is.
    if (HorizontalFit == FitMode::PreferredSize)
        own->SetSizeWithCurrentAnchors(RectAxis::Horizontal, LayoutRebuilder::PreferredWidth(*GetGameObject()));
    if (VerticalFit == FitMode::PreferredSize)
        own->SetSizeWithCurrentAnchors(RectAxis::Vertical, LayoutRebuilder::PreferredHeight(*GetGameObject()));
    Laid();
}

std::vector<double> ContentSizeFitter::Signature() const {
    std::vector<double> s = LayoutControllerBase::Signature();
    // The preferred sizes are included so that new content is noticed while the rectangle still
    // has its old size.
    s.push_back(LayoutRebuilder::PreferredWidth(*GetGameObject()));
    s.push_back(LayoutRebuilder::PreferredHeight(*GetGameObject()));
    return s;
}

void ContentSizeFitter::LoadFields(TemplateFields& fields) {
    HorizontalFit = Named(fields, "HorizontalFit", {"Unconstrained", "PreferredSize"}, HorizontalFit);
    VerticalFit = Named(fields, "VerticalFit", {"Unconstrained", "PreferredSize"}, VerticalFit);
}

}  // namespace eng
