#pragma once
// Where per-language texts find the fonts they fall back to. The game's resource binder registers itself,
// so this folder needs nothing from the screens above it.
#include <string>

namespace Base::Util::i18n {

class I18NFontSource {
public:
    static inline const I18NFontSource* Current = nullptr;

    virtual ~I18NFontSource() = default;
    virtual const std::string& ZhTwFont() const = 0;           // traditional Chinese texts
    virtual const std::string& ZhTwBlackMaterial() const = 0;  // that font with a black outline
    virtual const std::string& DefFont() const = 0;            // every other text
};

}  // namespace Base::Util::i18n
