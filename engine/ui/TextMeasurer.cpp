/*
 * Keeps one process-wide measurer in a function-local static that Current reads and Set replaces,
 * and supplies the headless metrics it starts with.
 */
#include "engine/ui/TextMeasurer.h"

namespace eng {

namespace {
std::shared_ptr<const TextMeasurer>& Installed() {
    static std::shared_ptr<const TextMeasurer> measurer = std::make_shared<HeadlessTextMeasurer>();
    return measurer;
}
}  // namespace

// The reference does not own the measurer: once Set replaces it, it lives on only if someone else
// holds a shared pointer.
const TextMeasurer& TextMeasurer::Current() { return *Installed(); }

void TextMeasurer::Set(std::shared_ptr<const TextMeasurer> measurer) {
    Installed() = measurer ? std::move(measurer) : std::make_shared<HeadlessTextMeasurer>();
}

bool HeadlessTextMeasurer::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At font size 20 a hangul syllable advances 20 and a Latin letter 11.
float HeadlessTextMeasurer::Advance(char32_t c, float fontSize, const std::string&) const {
    return IsWide(c) ? fontSize : 0.55f * fontSize;
}

float HeadlessTextMeasurer::LineHeight(float fontSize, const std::string&) const { return 1.2f * fontSize; }

}  // namespace eng
