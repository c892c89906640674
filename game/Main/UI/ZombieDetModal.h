#pragma once
// A zombie kind's detail: name, description and figure; a kind not met shows as a black silhouette
// unless the caller ignores the lock (the level detail does).
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgZombie;
}

namespace GM {

class ZombieDetModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/ZombieDetModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Name", UiKind::Text},
        {"Content/Desc", UiKind::Object},
        {"Content/Icon", UiKind::Skeleton},
    };

    // Opens the modal on that kind (bIgnoreLock: the figure even for a kind not met).
    static void Show(const cfg::CfgZombie& zombie, bool bIgnoreLock);
    void Set(const cfg::CfgZombie& zombie, bool bIgnoreLock);
};

}  // namespace GM
