#pragma once
// A text on the user interface: string, font and font material (outline) by path from the font
// catalogue, size (or a size fitted between a minimum and a maximum), colour, alignment in its
// rectangle, word wrapping, and rich text: <color=#RRGGBB[AA]> or <color=name> ... </color>, <br>,
// <link="id"> ... </link> (clickable, found by FindLinkAt); <b>, <i>, <u>, <s>, <size=..>, <sup>, <sub>
// are accepted and not shown; any other tag shows as written. Sizes come from TextMeasurer.
//
// Template kind "Text": the graphic fields, and "Text": string, "Font": path, "FontMaterial": path,
// "FontSize", "AutoSize": bool, "FontSizeMin", "FontSizeMax", "Alignment": "TopLeft" | "Top" |
// "TopRight" | "Left" | "Center" | "Right" | "BottomLeft" | "Bottom" | "BottomRight", "RichText": bool,
// "WordWrap": bool, "OutlineWidth": number, "OutlineColor": colour.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Camera;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextGlyph {
    char32_t Char = 0;
    std::optional<Color> Tint;  // from a colour tag
    int Link = -1;              // index into the layout's links
    UiRect Box;                 // local space of the text's rectangle
    int Line = 0;
};

struct TextLink {
    std::string Id;
    std::string Text;
    std::vector<UiRect> Boxes;  // one per line it spans, local space
};

struct TextLayout {
    float FontSize = 0;
    float Width = 0, Height = 0;  // of the laid-out block
    int LineCount = 0;
    std::vector<TextGlyph> Glyphs;
    std::vector<TextLink> Links;
    std::string Plain;  // the text without tags
};

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        ++_textRevision;
    }

    std::string Font;
    float FontSize = 36;
    bool AutoSize = false;
    float FontSizeMin = 18, FontSizeMax = 72;
    TextAlignment Alignment = TextAlignment::TopLeft;
    bool RichText = true;
    bool WordWrap = true;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();

    const std::string& FontMaterial() const { return _fontMaterial; }
    // Takes the outline of the font material from the font catalogue (an unknown path is logged and
    // leaves the outline as it is).
    void SetFontMaterial(const std::string& path);
    void SetOutline(float width, const Color& color) {
        OutlineWidth = width;
        OutlineColor = color;
    }

    // The size drawn: FontSize, or with AutoSize the largest of FontSizeMax, FontSizeMax - 1, ... down
    // to FontSizeMin at which the text fits its rectangle (FontSizeMin when none fits), found by
    // bisection. Kept, like the layout and the preferred sizes, until the text, a size or style field,
    // the rectangle or the measurer changes.
    float RenderedFontSize() const;
    // The layout in the current rectangle (recomputed after changes).
    const TextLayout& Layout() const;
    std::string PlainText() const { return Layout().Plain; }
    // The link under a screen point (camera null: overlay canvas), or -1; its id is Layout().Links[i].Id.
    int FindLinkAt(Vector2 screen, const Camera* camera) const;
    std::optional<std::string> LinkIdAt(Vector2 screen, const Camera* camera) const;
    // Width of the longest line unwrapped, and the height wrapped to the rectangle's width, at the
    // rendered size.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Lays out text at a size in a box (width 0 or less: no wrapping); used by the component itself.
    static TextLayout LayOut(const std::string& text, bool rich, bool wrap, float fontSize, const std::string& face,
                             const UiRect& box, TextAlignment alignment);

    void Describe(DrawItem& item) const override;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    // What a layout depends on; compared field by field.
    struct LayoutKey {
        uint64_t TextRevision = 0;
        float FontSize = 0, FontSizeMin = 0, FontSizeMax = 0;
        bool AutoSize = false, RichText = false, WordWrap = false;
        TextAlignment Alignment = TextAlignment::TopLeft;
        UiRect Rect;
        const void* Measurer = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    // Brings the kept size and layout up to date.
    void Refresh() const;
    float FitFontSize(const UiRect& r, const std::string& face) const;
    std::string Face() const;
    std::string _text;
    uint64_t _textRevision = 0;
    std::string _fontMaterial;
    mutable TextLayout _layout;
    mutable LayoutKey _key;
    mutable std::string _keyFont;
    mutable bool _keyValid = false;
    mutable float _renderedSize = 0;
    mutable std::optional<float> _preferredWidth, _preferredHeight;
};

}  // namespace eng
