// The component kinds of the reward screens the level tab's feature buttons open.
#include "Main/UI/AchievementModal.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/HuoDongDayTab.h"
#include "Main/UI/HuoDongTotalTab.h"
#include "Main/UI/JiJinPanel.h"
#include "Main/UI/QianGuanModal.h"
#include "Main/UI/ShouCongModal.h"
#include "Main/UI/SignModal.h"
#include "Main/UI/TaskModal.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// Ties component names to the classes that implement them, so a template can ask for a screen by
// name. The names are matched as text: renaming a class leaves the string as it is, and a changed
// string no longer fits templates that use the old one.
void UiSetup::RegisterRewardScreens() {
    eng::ComponentRegistry::Register<SignModal>("SignModal");
    eng::ComponentRegistry::Register<TaskModal>("TaskModal");
    eng::ComponentRegistry::Register<JiJinPanel>("JiJinPanel");
    eng::ComponentRegistry::Register<QianGuanModal>("QianGuanModal");
    eng::ComponentRegistry::Register<ShouCongModal>("ShouCongModal");
    eng::ComponentRegistry::Register<HuoDongDayTab>("HuoDongDayTab");
    eng::ComponentRegistry::Register<HuoDongTotalTab>("HuoDongTotalTab");
    eng::ComponentRegistry::Register<AchievementModal>("AchievementModal");
}

}  // namespace GM
