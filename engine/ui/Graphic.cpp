/*
 * Supplies what drawn components share: access to the object's rectangle, the search for a canvas,
 * and the material part of a draw item, to which Image adds its own fields after calling Describe
 * here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::Rect() const { return RectTransform::Ensure(*GetGameObject()); }

Canvas* Graphic::GetCanvas() const {
    // The climb starts at the object itself and passes over a disabled canvas, so an enabled one
    // further up is still found.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

void Graphic::Describe(DrawItem& item) const {
    item.Kind = DrawKind::Image;
    item.Material = _material.Path;
    item.TextureOffset = _material.TextureOffset;
    item.TextureScale = _material.TextureScale;
}

void Graphic::Awake() { Rect(); }

void Graphic::LoadGraphicFields(TemplateFields& fields) {
    RectTransform::Ensure(fields.Object());
    fields.Get("Color", _color);
    fields.Get("RaycastTarget", RaycastTarget);
    std::string material;
    if (fields.Get("Material", material)) _material.Path = material;
    fields.Get("TextureOffset", _material.TextureOffset);
    fields.Get("TextureScale", _material.TextureScale);
}

}  // namespace eng
