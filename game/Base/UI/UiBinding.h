#pragma once
// The child paths a screen binds and the component each must carry; every screen class lists them
// in one table (static constexpr Bindings) so that its template can be checked.
#include <span>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Base::UI {

enum class UiKind {
    Object,
    Rect,
    Image,
    Text,
    Button,
    CanvasGroup,
    Toggle,
    InputField,
    Skeleton,
    ToggleGroup,
    ScrollRect,
    // World objects.
    Sprite,
    BoxCollider,
    PolygonCollider
};

struct UiBinding {
    std::string_view Path;  // under the screen's object; "" is the object itself
    UiKind Kind;
};

// True when object carries the component of kind (Object: always).
bool HasKind(const eng::GameObject& object, UiKind kind);
std::string_view KindName(UiKind kind);

}  // namespace Base::UI
