#pragma once
// A drag handle: follows the pointer up to 75 units from where the drag began, while Pos reports the
// full offset; it springs back when the drag ends.
#include <functional>

#include "Base/UI/IMoveTouch.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"

namespace GM {

class MoveTouch : public eng::Component,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler,
                  public eng::IEndDragHandler,
                  public Base::UI::IMoveTouch {
public:
    static constexpr float MaxOffset = 75;

    std::function<void(MoveTouch&)> OnStartMove;
    std::function<void(MoveTouch&)> OnEndMove;
    // Pointer offset from the drag's start (not shortened); zero outside a drag.
    eng::Vector2 Pos() const { return _pos; }
    eng::Vector2 MoveVector() override { return _pos; }

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

private:
    eng::Vector2 _startPos;
    eng::Vector2 _pos;
};

}  // namespace GM
