/*
 * Two components that fit a text's font and its size to the current language. Both subscribe to
 * language changes in Awake, unsubscribe in OnDestroy and recompute from I18NTranslation's current
 * code on each change. The font component first applies its choice in Start, the size component
 * already in Awake.
 */
#include "Base/i18n/I18NTextMeshProFont.h"

#include <nlohmann/json.hpp>

#include "Base/i18n/I18NFontSource.h"
#include "Base/i18n/I18NLanListeners.h"
#include "Base/i18n/I18NTranslation.h"
#include "engine/core/GameObject.h"
#include "engine/res/Catalogues.h"
#include "engine/ui/Text.h"

namespace Base::Util::i18n {
namespace {

// A missing key or a value that is not a string gives an empty string instead of an exception.
std::string StringField(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Font

void I18NTextMeshProFont::Awake() {
    _listenerId = I18NLanListeners::Subscribe([this](const std::string& code) { OnLanChange(code); });
}

void I18NTextMeshProFont::Start() { UpdateFont(); }

void I18NTextMeshProFont::OnDestroy() { I18NLanListeners::Unsubscribe(_listenerId); }

// The argument can be ignored because SetLanguage stores the code before it raises the action, so
// UpdateFont reads the same one.
void I18NTextMeshProFont::OnLanChange(const std::string&) { UpdateFont(); }

void I18NTextMeshProFont::UpdateFont() {
    auto* text = GetGameObject()->GetComponent<eng::Text>();
    if (!text) return;
    const std::string code = I18NTranslation::GetLanguage();
    // Has to run before the first change of material; later calls keep the first value, otherwise
    // a replacement would be taken for the text's own material.
    auto remember = [&] {
        if (_remembered) return;
        _fontMaterial = text->FontMaterial();
        _remembered = true;
    };
    // The first entry for the language wins, and it takes precedence over the shared fonts below.
    for (const auto& entry : lanFonts) {
        if (entry.lan != code) continue;
        remember();
        text->Font = entry.font;
        text->SetFontMaterial(entry.material);
        return;
    }
    // Without a registered font source the text keeps the font it has.
    const I18NFontSource* binder = I18NFontSource::Current;
    if (!binder) return;
    if (code == "zhTw") {
        remember();
        float outline = 0;
        // The outline is looked up on the remembered material, not the present one, so an earlier
        // language's material does not affect the choice.
        if (!_fontMaterial.empty())
            if (auto info = eng::Fonts::Find(_fontMaterial)) outline = info->OutlineWidth;
        text->Font = binder->ZhTwFont();
        if (outline > 0) text->SetFontMaterial(binder->ZhTwBlackMaterial());
        return;
    }
    if (text->Font != binder->DefFont()) {
        text->Font = binder->DefFont();
        // Nothing was remembered if no branch above has touched the text, and its material is then
        // left alone.
        if (_remembered && !_fontMaterial.empty()) text->SetFontMaterial(_fontMaterial);
    }
}

void I18NTextMeshProFont::LoadFields(eng::TemplateFields& fields) {
    const nlohmann::json* list = fields.Raw("LanFonts");
    if (!list || !list->is_array()) return;
    for (const auto& e : *list)
        if (e.is_object())
            lanFonts.push_back({StringField(e, "Lan"), StringField(e, "Font"), StringField(e, "Material")});
}

// Copies the configured entries alone. The remembered material and the listener id belong to one
// instance, and the copy gets its own when it wakes.
std::unique_ptr<eng::Component> I18NTextMeshProFont::Clone() const {
    auto copy = std::make_unique<I18NTextMeshProFont>();
    copy->lanFonts = lanFonts;
    return copy;
}

// Size

void I18NTextMeshProSize::Awake() {
    UpdateSize();
    _listenerId = I18NLanListeners::Subscribe([this](const std::string& code) { OnLanChange(code); });
}

void I18NTextMeshProSize::OnDestroy() { I18NLanListeners::Unsubscribe(_listenerId); }

void I18NTextMeshProSize::OnLanChange(const std::string&) { UpdateSize(); }

void I18NTextMeshProSize::UpdateSize() {
    auto* text = GetGameObject()->GetComponent<eng::Text>();
    if (!text) return;
    const std::string code = I18NTranslation::GetLanguage();
    float size = defSize;
    for (const auto& entry : i18NTextSizes)
        if (entry.lanCode == code) {
            size = entry.size;
            break;
        }
    // A self-sizing text takes the size as its upper bound: with the default of 36 it may range
    // from 20 to 36.
    if (text->AutoSize) {
        text->FontSizeMax = size;
        text->FontSizeMin = 20;
    } else {
        text->FontSize = size;
    }
}

void I18NTextMeshProSize::LoadFields(eng::TemplateFields& fields) {
    fields.Get("DefSize", defSize);
    const nlohmann::json* list = fields.Raw("Sizes");
    if (!list || !list->is_array()) return;
    for (const auto& e : *list) {
        if (!e.is_object()) continue;
        const auto size = e.find("Size");
        i18NTextSizes.push_back({StringField(e, "Lan"), size != e.end() && size->is_number() ? size->get<float>() : 0});
    }
}

std::unique_ptr<eng::Component> I18NTextMeshProSize::Clone() const {
    auto copy = std::make_unique<I18NTextMeshProSize>();
    copy->i18NTextSizes = i18NTextSizes;
    copy->defSize = defSize;
    return copy;
}

}  // namespace Base::Util::i18n
