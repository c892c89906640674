// The component kinds of the house build screen and the house-device modals.
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/HouseBuild.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/HouseEquipComposeModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseEquipReplaceModal.h"
#include "Main/UI/HouseEquipResetModal.h"
#include "Main/UI/HouseEquipResetSkillModal.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// Registers the components of the house screens, each under its class name as text, so that
// templates can name them. HouseParts::ShowModal finds a modal by GetComponent on the opened
// template, so this has to run before the first of these screens opens. A new house modal needs
// its own line here.
void UiSetup::RegisterHouseScreens() {
    eng::ComponentRegistry::Register<HouseBuild>("HouseBuild");
    eng::ComponentRegistry::Register<HouseBuildPanel>("HouseBuildPanel");
    eng::ComponentRegistry::Register<HouseEquipDetModal>("HouseEquipDetModal");
    eng::ComponentRegistry::Register<HouseEquipComposeModal>("HouseEquipComposeModal");
    eng::ComponentRegistry::Register<HouseEquipReplaceModal>("HouseEquipReplaceModal");
    eng::ComponentRegistry::Register<HouseEquipResetModal>("HouseEquipResetModal");
    eng::ComponentRegistry::Register<HouseEquipResetSkillModal>("HouseEquipResetSkillModal");
}

}  // namespace GM
