#pragma once
// Layout seams: elements report preferred sizes, controllers (layout groups, size fitters) place and
// size rectangles. A rebuild runs the enabled controllers of a subtree children before parents (so a
// parent sees its children's fitted sizes), then once more parents before children (so a child lays
// out in the size its parent gave it); on one object self controllers (fitters) run before the others.
#include "engine/ui/RectTransform.h"

namespace eng {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Places and sizes what this controller drives.
    virtual void SetLayout() = 0;
};

// A controller that sizes its own rectangle (a fitter).
class ILayoutSelfController : public virtual ILayoutController {};

class LayoutRebuilder {
public:
    // Runs every enabled layout controller on rect's active subtree at once (children first).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Preferred size of an object: the largest of its enabled layout elements (0 without one).
    static float PreferredWidth(const GameObject& object);
    static float PreferredHeight(const GameObject& object);
};

}  // namespace eng
