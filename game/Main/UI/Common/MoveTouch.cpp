/*
 * Turns drag events into a handle position and an offset that others can read. The start point
 * stored when the drag begins is the base for each later move and for the return.
 */
#include "Main/UI/Common/MoveTouch.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace GM {

void MoveTouch::OnBeginDrag(eng::PointerEventData&) {
    const eng::Vector3 p = GetTransform().Position();
    _startPos = {p.X, p.Y};
    if (OnStartMove) OnStartMove(*this);
}

void MoveTouch::OnDrag(eng::PointerEventData& e) {
    _pos = {e.Position.X - _startPos.X, e.Position.Y - _startPos.Y};
    eng::Vector2 shown = _pos;
    const float sq = shown.X * shown.X + shown.Y * shown.Y;
    // An offset of (90, 120) is 150 long, so k is 0.5 and the handle is shown at (45, 60), keeping
    // its direction.
    if (sq > MaxOffset * MaxOffset) {
        const float k = MaxOffset / std::sqrt(sq);
        shown = {shown.X * k, shown.Y * k};
    }
    GetTransform().SetPosition({_startPos.X + shown.X, _startPos.Y + shown.Y, 0});
}

void MoveTouch::OnEndDrag(eng::PointerEventData&) {
    // Cleared before the callback, so OnEndMove already reads a zero offset.
    _pos = {0, 0};
    GetTransform().SetPosition({_startPos.X, _startPos.Y, 0});
    if (OnEndMove) OnEndMove(*this);
}

}  // namespace GM
