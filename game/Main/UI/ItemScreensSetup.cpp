// The component kinds of the item detail, forging and weapon tab screens.
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/DuanZhaoModal.h"
#include "Main/UI/DuanZhaoSuccessModal.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WeaponResetModal.h"
#include "Main/UI/WeaponTabPanel.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// Ties each screen class to the string under which eng::ComponentRegistry knows it. Each string
// repeats its class name exactly, but the compiler does not check that the two agree, so a renamed
// class needs a decision about its string as well.
void UiSetup::RegisterItemScreens() {
    eng::ComponentRegistry::Register<EquipDetModal>("EquipDetModal");
    eng::ComponentRegistry::Register<WeaponDetModal>("WeaponDetModal");
    eng::ComponentRegistry::Register<DuanZhaoModal>("DuanZhaoModal");
    eng::ComponentRegistry::Register<DuanZhaoSuccessModal>("DuanZhaoSuccessModal");
    eng::ComponentRegistry::Register<WeaponResetModal>("WeaponResetModal");
    eng::ComponentRegistry::Register<WeaponTabPanel>("WeaponTabPanel");
}

}  // namespace GM
