#pragma once
// The fonts the per-language texts switch between, bound in the template "Prefabs/Common/ResourceBinder".
// Its object survives scene loads.
#include <string>

#include "Base/i18n/I18NFontSource.h"
#include "engine/core/Component.h"
#include "engine/res/TemplateFields.h"

namespace GM {

class ResourceBinder : public eng::Component, public Base::Util::i18n::I18NFontSource {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/ResourceBinder";
    static inline ResourceBinder* Instance = nullptr;

    // Resource paths of the font assets.
    std::string zhtwFont;           // traditional Chinese texts
    std::string zhtwBlackMaterial;  // that font with a black outline
    std::string defFont;            // every other text

    void LoadFields(eng::TemplateFields& fields);

    const std::string& ZhTwFont() const override { return zhtwFont; }
    const std::string& ZhTwBlackMaterial() const override { return zhtwBlackMaterial; }
    const std::string& DefFont() const override { return defFont; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A component with no behaviour of its own.
class ShareMgr : public eng::Component {};

}  // namespace GM
