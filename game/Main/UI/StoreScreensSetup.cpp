// The component kinds of the store tab, the chests and the gold and diamond pack lists.
#include "Main/UI/BaoXiangModal.h"
#include "Main/UI/BaoXiangOpenModal.h"
#include "Main/UI/Common/BaoXiangItem.h"
#include "Main/UI/Common/JinBiLayout.h"
#include "Main/UI/Common/LevelLiBaoItem.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/Common/YueKaItem.h"
#include "Main/UI/Common/ZuanShiLayout.h"
#include "Main/UI/StoreTabPanel.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// Ties the name of each component kind to its class, so that a template can ask for it by name.
// The strings must match those in the templates. Run this before the first store screen is
// created: StoreTabPanel finds its cards, chests and packs by component type and passes over those
// it does not find.
void UiSetup::RegisterStoreScreens() {
    eng::ComponentRegistry::Register<BaoXiangItem>("BaoXiangItem");
    eng::ComponentRegistry::Register<BaoXiangModal>("BaoXiangModal");
    eng::ComponentRegistry::Register<BaoXiangOpenModal>("BaoXiangOpenModal");
    eng::ComponentRegistry::Register<JinBiLayout>("JinBiLayout");
    eng::ComponentRegistry::Register<ZuanShiLayout>("ZuanShiLayout");
    eng::ComponentRegistry::Register<YueKaItem>("YueKaItem");
    eng::ComponentRegistry::Register<LevelLiBaoItem>("LevelLiBaoItem");
    eng::ComponentRegistry::Register<StoreTabPanel>("StoreTabPanel");
}

}  // namespace GM
