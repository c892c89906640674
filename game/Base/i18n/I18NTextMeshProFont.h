#pragma once
// Font and font material of a text per language: an entry of lanFonts for the language, else the
// traditional-Chinese font (with its black outline material when the text had an outline), else the
// default font with the text's own material. Follows language changes while it exists.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/TemplateFields.h"

namespace Base::Util::i18n {

struct LanFont {
    std::string lan;
    std::string font;      // font path
    std::string material;  // font material path
};

class I18NTextMeshProFont : public eng::Component {
public:
    std::vector<LanFont> lanFonts;

    void UpdateFont();
    void OnLanChange(const std::string& lanCode);
    // Template fields: "LanFonts": [{"Lan", "Font", "Material"}].
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<eng::Component> Clone() const override;

private:
    std::string _fontMaterial;  // the text's own material, remembered on first need
    bool _remembered = false;
    int _listenerId = 0;
};

struct I18NTextSize {
    std::string lanCode;
    float size = 0;
};

// Font size of a text per language (defSize for any other); a text that sizes itself gets that as its
// maximum and 20 as its minimum.
class I18NTextMeshProSize : public eng::Component {
public:
    std::vector<I18NTextSize> i18NTextSizes;
    float defSize = 36;

    void UpdateSize();
    void OnLanChange(const std::string& lanCode);
    // Template fields: "Sizes": [{"Lan", "Size"}], "DefSize".
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<eng::Component> Clone() const override;

private:
    int _listenerId = 0;
};

}  // namespace Base::Util::i18n
