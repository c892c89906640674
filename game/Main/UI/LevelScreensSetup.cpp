// The component kinds of the level tab, its carousel and the level detail.
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/FightRewardPreviewPop.h"
#include "Main/UI/FightTabPanel.h"
#include "Main/UI/LevelDetModal.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

void UiSetup::RegisterLevelScreens() {
    eng::ComponentRegistry::Register<FightTabPanel>("FightTabPanel");
    eng::ComponentRegistry::Register<LevelScrollView>("LevelScrollView");
    eng::ComponentRegistry::Register<LevelCell>("LevelCell");
    eng::ComponentRegistry::Register<LevelDetModal>("LevelDetModal");
    eng::ComponentRegistry::Register<FightRewardPreviewPop>("FightRewardPreviewPop");
}

}  // namespace GM
