/*
 * Maps each UiKind to the engine component it stands for, once as a test on an object and once as
 * a name. The two switches run in parallel, so a new kind needs a case in both.
 */
#include "Base/UI/UiBinding.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Base::UI {

// Only looks the component up and adds nothing, so checking a template leaves it unchanged.
// Components on children do not count: the caller must pass the object the binding's path leads
// to.
bool HasKind(const eng::GameObject& object, UiKind kind) {
    switch (kind) {
        case UiKind::Object: return true;
        // The rectangle is reached through RectTransform's own lookup, not GetComponent.
        case UiKind::Rect: return eng::RectTransform::Of(object) != nullptr;
        case UiKind::Image: return object.GetComponent<eng::Image>() != nullptr;
        case UiKind::Text: return object.GetComponent<eng::Text>() != nullptr;
        case UiKind::Button: return object.GetComponent<eng::Button>() != nullptr;
        case UiKind::CanvasGroup: return object.GetComponent<eng::CanvasGroup>() != nullptr;
        case UiKind::Toggle: return object.GetComponent<eng::Toggle>() != nullptr;
        case UiKind::InputField: return object.GetComponent<eng::InputField>() != nullptr;
        case UiKind::Skeleton: return object.GetComponent<eng::SkeletonAnimation>() != nullptr;
        case UiKind::ToggleGroup: return object.GetComponent<eng::ToggleGroup>() != nullptr;
        case UiKind::ScrollRect: return object.GetComponent<eng::ScrollRect>() != nullptr;
        case UiKind::Sprite: return object.GetComponent<eng::SpriteRenderer>() != nullptr;
        case UiKind::BoxCollider: return object.GetComponent<eng::BoxCollider2D>() != nullptr;
        case UiKind::PolygonCollider: return object.GetComponent<eng::PolygonCollider2D>() != nullptr;
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when an
    // enumerator is not handled.
    return false;
}

// Gives the component's type name, which can differ from the enumerator: Rect becomes
// "RectTransform". The views point at string literals, so they stay valid for the whole run.
std::string_view KindName(UiKind kind) {
    switch (kind) {
        case UiKind::Object: return "Object";
        case UiKind::Rect: return "RectTransform";
        case UiKind::Image: return "Image";
        case UiKind::Text: return "Text";
        case UiKind::Button: return "Button";
        case UiKind::CanvasGroup: return "CanvasGroup";
        case UiKind::Toggle: return "Toggle";
        case UiKind::InputField: return "InputField";
        case UiKind::Skeleton: return "SkeletonAnimation";
        case UiKind::ToggleGroup: return "ToggleGroup";
        case UiKind::ScrollRect: return "ScrollRect";
        case UiKind::Sprite: return "SpriteRenderer";
        case UiKind::BoxCollider: return "BoxCollider2D";
        case UiKind::PolygonCollider: return "PolygonCollider2D";
    }
    return "?";
}

}  // namespace Base::UI
