#pragma once
// Glyph metrics for text layout. Headless (the default) it is deterministic: a CJK or full-width
// character advances by the font size, any other by 0.55 of it, and a line is 1.2 font sizes high.
// The window front end installs one measuring its real font.
#include <memory>
#include <string>

namespace eng {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance of one character, in the same units as fontSize.
    virtual float Advance(char32_t c, float fontSize, const std::string& face) const = 0;
    virtual float LineHeight(float fontSize, const std::string& face) const = 0;

    // The measurer in use.
    static const TextMeasurer& Current();
    // Installs measurer (null: the headless one).
    static void Set(std::shared_ptr<const TextMeasurer> measurer);
};

class HeadlessTextMeasurer : public TextMeasurer {
public:
    float Advance(char32_t c, float fontSize, const std::string& face) const override;
    float LineHeight(float fontSize, const std::string& face) const override;
    // CJK ideographs, kana, hangul and full-width forms.
    static bool IsWide(char32_t c);
};

}  // namespace eng
