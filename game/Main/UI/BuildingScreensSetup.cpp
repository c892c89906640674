// The component kinds of the fortress buildings' screens: the build list, the bomb workshop, the
// flower, the generator, the barracks, the skill centre and the zombie archive.
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/FaDianJiPanel.h"
#include "Main/UI/HeDanModal.h"
#include "Main/UI/HuaModal.h"
#include "Main/UI/SkillDetModal.h"
#include "Main/UI/SkillPanel.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Main/UI/YongBingDetModal.h"
#include "Main/UI/YongBingPanel.h"
#include "Main/UI/YongBingReplaceModal.h"
#include "Main/UI/ZombieDetModal.h"
#include "Main/UI/ZombiePanel.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

void UiSetup::RegisterBuildingScreens() {
    eng::ComponentRegistry::Register<YaoSaiBuildModal>("YaoSaiBuildModal");
    eng::ComponentRegistry::Register<HeDanModal>("HeDanModal");
    eng::ComponentRegistry::Register<HuaModal>("HuaModal");
    eng::ComponentRegistry::Register<FaDianJiPanel>("FaDianJiPanel");
    eng::ComponentRegistry::Register<YongBingPanel>("YongBingPanel");
    eng::ComponentRegistry::Register<YongBingDetModal>("YongBingDetModal");
    eng::ComponentRegistry::Register<YongBingReplaceModal>("YongBingReplaceModal");
    eng::ComponentRegistry::Register<SkillPanel>("SkillPanel");
    eng::ComponentRegistry::Register<SkillDetModal>("SkillDetModal");
    eng::ComponentRegistry::Register<ZombiePanel>("ZombiePanel");
    eng::ComponentRegistry::Register<ZombieDetModal>("ZombieDetModal");
}

}  // namespace GM
