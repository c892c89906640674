#pragma once
// Translated text on a text object: prefix + translation of ID (and ID2) with ParamArr filled + suffix.
// It follows language changes while it exists.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/TemplateFields.h"

namespace Base::Util::i18n {

class I18NTextMeshProUGUI : public eng::Component {
public:
    I18NTextMeshProUGUI() = default;
    explicit I18NTextMeshProUGUI(std::string id) : id(std::move(id)) {}
    ~I18NTextMeshProUGUI() override;

    const std::string& ID() const { return id; }
    // Renders again only when the id changes.
    void SetID(const std::string& value);
    const std::string& ID2() const { return id2; }
    void SetID2(const std::string& value);
    const std::vector<std::string>& ParamArr() const { return paramArr; }
    void SetParamArr(std::vector<std::string> value);
    const std::string& Prefix() const { return prefix; }
    void SetPrefix(std::string value);
    const std::string& Suffix() const { return suffix; }
    void SetSuffix(std::string value);

    // Renders the text in the current language.
    void UpdateTranslation();
    // Template kind "I18NTextMeshProUGUI": "ID", "Prefix", "Suffix".
    void LoadFields(eng::TemplateFields& fields) {
        fields.Get("ID", id);
        fields.Get("Prefix", prefix);
        fields.Get("Suffix", suffix);
    }
    // The rendered text that the text widget on this object shows.
    const std::string& Text() const { return _text; }

    std::string id;
    std::string id2;
    std::vector<std::string> paramArr;
    std::string prefix;
    std::string suffix;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string _text;
};

}  // namespace Base::Util::i18n
