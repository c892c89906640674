#pragma once
// Layout groups and the content size fitter.
//
// A group places its active children (those with a rectangle) inside its rectangle less the padding,
// measured from its upper-left corner: children get anchors and pivot-independent positions at the
// upper left (anchors (0, 1)). Along the main axis each child takes its preferred size when the group
// controls that size, else its own size; spacing goes between children; force-expand shares the room
// left over equally among the children (their slots grow; a controlled child grows with its slot).
// Across the main axis a controlled child takes the inner size when force-expanded, else its preferred
// size up to the inner size. The block and each child in its slot sit by the child alignment.
// A grid gives every child the cell size, in rows (start axis horizontal) or columns, from a start
// corner, with a flexible or fixed column or row count.
// The fitter sets its own rectangle's width and/or height to its preferred size.
//
// Layout runs on demand (LayoutRebuilder::ForceRebuildLayoutImmediate) and by itself late in a frame
// whenever a controller's rectangle, its children, their sizes or their preferred sizes changed; only
// enabled controllers run, so a group switched off leaves its children where it put them.
//
// Template kinds and fields:
//   "HorizontalLayoutGroup", "VerticalLayoutGroup": "Padding": [left, right, top, bottom], "Spacing",
//     "ChildAlignment": "UpperLeft" | "UpperCenter" | "UpperRight" | "MiddleLeft" | "MiddleCenter" |
//     "MiddleRight" | "LowerLeft" | "LowerCenter" | "LowerRight", "ChildControlWidth",
//     "ChildControlHeight", "ChildForceExpandWidth", "ChildForceExpandHeight": bool (false)
//   "GridLayoutGroup": "Padding", "ChildAlignment", "CellSize": [w, h] (100 x 100), "Spacing": [x, y],
//     "StartCorner": "UpperLeft" | "UpperRight" | "LowerLeft" | "LowerRight", "StartAxis":
//     "Horizontal" | "Vertical", "Constraint": "Flexible" | "FixedColumnCount" | "FixedRowCount",
//     "ConstraintCount": int >= 1
//   "ContentSizeFitter": "HorizontalFit", "VerticalFit": "Unconstrained" | "PreferredSize"
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

// Base of the layout controllers: change detection for the late-frame layout.
class LayoutControllerBase : public Component, public virtual ILayoutController {
protected:
    void OnEnable() override { _signature.clear(); }
    void LateUpdate() override;
    // What the layout depends on, recorded after each layout.
    virtual std::vector<double> Signature() const;
    void Laid() { _signature = Signature(); }

private:
    std::vector<double> _signature;
};

class LayoutGroup : public LayoutControllerBase, public ILayoutElement {
public:
    LayoutPadding Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    // The children it places, in child order.
    std::vector<RectTransform*> Children() const;

protected:
    void LoadGroupFields(TemplateFields& fields);
    // Puts child at (x, y) from the group's upper-left corner (y downward) with a size.
    void Place(RectTransform& child, float x, float y, float width, float height) const;
    // 0, 0.5 or 1 across x (left to right) and y (top to bottom) for the alignment.
    float AlignX() const;
    float AlignY() const;
    std::vector<double> Signature() const override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = false, ChildControlHeight = false;
    bool ChildForceExpandWidth = false, ChildForceExpandHeight = false;

    void SetLayout() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void LoadFields(TemplateFields& fields);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    // A child's size along an axis as the group sees it.
    float ChildSize(const RectTransform& child, bool verticalAxis) const;

private:
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing{};
    GridCorner StartCorner = GridCorner::UpperLeft;
    RectAxis StartAxis = RectAxis::Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    // Columns and rows for n children in the current rectangle.
    std::pair<int, int> ColumnsAndRows(int n) const;
    void SetLayout() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public LayoutControllerBase, public ILayoutSelfController {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;
    void SetLayout() override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }
    std::vector<double> Signature() const override;
};

}  // namespace eng
