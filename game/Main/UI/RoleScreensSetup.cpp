// The component kinds of the hero tab and the crystal modals.
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/JingShiOverviewModal.h"
#include "Main/UI/JingShiXiLianModal.h"
#include "Main/UI/RoleTabPanel.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// Registers the hero tab together with the modals it opens. RoleTabPanel fetches JingShiInLayModal
// from the opened template by its class, so without that entry a tap on a crystal would end in its
// error log instead of a filled modal.
void UiSetup::RegisterRoleScreens() {
    eng::ComponentRegistry::Register<JingShiComposeModal>("JingShiComposeModal");
    eng::ComponentRegistry::Register<JingShiDetModal>("JingShiDetModal");
    eng::ComponentRegistry::Register<JingShiInLayModal>("JingShiInLayModal");
    eng::ComponentRegistry::Register<JingShiXiLianModal>("JingShiXiLianModal");
    eng::ComponentRegistry::Register<JingShiOverviewModal>("JingShiOverviewModal");
    eng::ComponentRegistry::Register<RoleTabPanel>("RoleTabPanel");
}

}  // namespace GM
