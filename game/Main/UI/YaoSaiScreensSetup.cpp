// The component kinds of the fortress tab and its map.
#include "Main/UI/BuildMove.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/YaoSai.h"
#include "Main/UI/YaoSaiRole.h"
#include "Main/UI/YaoSaiTabPanel.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

void UiSetup::RegisterYaoSaiScreens() {
    eng::ComponentRegistry::Register<YaoSaiTabPanel>("YaoSaiTabPanel");
    eng::ComponentRegistry::Register<YaoSai>("YaoSai");
    eng::ComponentRegistry::Register<YaoSaiRole>("YaoSaiRole");
    eng::ComponentRegistry::Register<BuildMove>("BuildMove");
}

}  // namespace GM
