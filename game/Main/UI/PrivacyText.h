#pragma once
// A rich text with links that turns a click on a link into its action: "yszc" opens the privacy policy,
// "yhxy" the user agreement (both in the modal "Prefabs/UIPanel/PrivacyXieYiModal"), any other link id
// is opened as a web address (http and https only).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace GM {

class PrivacyText : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr const char* XieYiModalPath = "Prefabs/UIPanel/PrivacyXieYiModal";

    void OnPointerClick(eng::PointerEventData& e) override;
    // The action of one link id.
    static void OpenLink(const std::string& id);

protected:
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<PrivacyText>(*this); }
};

}  // namespace GM
