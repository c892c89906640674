#pragma once
// The fonts the per-language texts switch between, bound in the template "Prefabs/Common/ResourceBinder".
// Its object survives scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/TemplateFields.h"

namespace GM {

class ResourceBinder : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/ResourceBinder";
    static inline ResourceBinder* Instance = nullptr;

    // Resource paths of the font assets.
    std::string zhtwFont;           // traditional Chinese texts
    std::string zhtwBlackMaterial;  // that font with a black outline
    std::string defFont;            // every other text

    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A component with no behaviour of its own.
class ShareMgr : public eng::Component {};

}  // namespace GM
