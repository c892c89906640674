/*
 * Holds a sprite pointer and fill settings, and copies them into the draw item when the draw list
 * asks for a description. Template loading goes through the same setters as code does, so a loaded
 * fill amount is clamped too.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/res/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace eng {

void Image::SetSprite(const std::string& path) { _sprite = Sprite::Load(path); }

std::string Image::SpritePath() const { return _sprite ? _sprite->Path() : std::string(); }

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = Rect();
    // Joining the anchors first takes the parent's size out of the result: the size delta alone is
    // then the rectangle's size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->Size());
}

float Image::PreferredWidth() const { return _sprite ? _sprite->Size().X : 0; }
float Image::PreferredHeight() const { return _sprite ? _sprite->Size().Y : 0; }

void Image::Describe(DrawItem& item) const {
    Graphic::Describe(item);
    item.Kind = DrawKind::Image;
    item.Sprite = SpritePath();
    item.Filled = Type == ImageType::Filled;
    // An image that is not Filled reports a full 1, while its stored fill amount stays for a later
    // change of type.
    item.Fill = item.Filled ? _fillAmount : 1;
    item.Method = Method;
}

namespace {
// The position of the matching name becomes the enum value, so names must stand in the order of E:
// "Filled" is at index 3, which is ImageType::Filled. An absent key leaves out alone; an unknown
// name throws with the accepted list.
template <class E, size_t N>
bool ReadEnum(TemplateFields& fields, const char* key, const char* const (&names)[N], E& out) {
    std::string text;
    if (!fields.Get(key, text)) return false;
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    std::string list;
    for (size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(names[i]);
    throw TemplateError("\"" + std::string(key) + "\" is \"" + text + "\", not one of " + list);
}
}  // namespace

void Image::LoadFields(TemplateFields& fields) {
    LoadGraphicFields(fields);
    std::string sprite;
    if (fields.Get("Sprite", sprite)) SetSprite(sprite);
    static const char* const types[] = {"Simple", "Sliced", "Tiled", "Filled"};
    static const char* const methods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    // "Type" names the component kind in a template, so the image's own type is "ImageType".
    ReadEnum(fields, "ImageType", types, Type);
    ReadEnum(fields, "FillMethod", methods, Method);
    float fill = _fillAmount;
    if (fields.Get("FillAmount", fill)) SetFillAmount(fill);
    fields.Get("FillOrigin", FillOrigin);
    fields.Get("FillClockwise", FillClockwise);
    fields.Get("PreserveAspect", PreserveAspect);
    // Has to follow the sprite field, since SetNativeSize does nothing without a sprite.
    bool native = false;
    if (fields.Get("NativeSize", native) && native) SetNativeSize();
}

}  // namespace eng
