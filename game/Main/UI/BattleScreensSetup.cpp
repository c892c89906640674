// The component kinds of the battle's end, and the normal mode's dialogs that open them.
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/UI/AutoLoopScroll.h"
#include "Main/UI/BossRewardModal.h"
#include "Main/UI/BossRewardScrollView.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/TipModals.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"

#ifdef HOLDOUT_DEV_BUILD
#include "Main/UI/Test/TestModals.h"
#endif

namespace GM {

// Ties each component type to the name it is created by, then fills two static hooks of
// NormalFightMode, through which the fight opens its dialogs. The names are plain strings, so
// renaming a class does not rename its registration.
void UiSetup::RegisterBattleScreens() {
    eng::ComponentRegistry::Register<TipUnlockHouseEquipModal>("TipUnlockHouseEquipModal");
    eng::ComponentRegistry::Register<TipUnlockWeaponModal>("TipUnlockWeaponModal");
    eng::ComponentRegistry::Register<TipUnlockSkillModal>("TipUnlockSkillModal");
    eng::ComponentRegistry::Register<TipPingLunModal>("TipPingLunModal");
    eng::ComponentRegistry::Register<TipBianQiangModal>("TipBianQiangModal");
    eng::ComponentRegistry::Register<TipTapBuyModal>("TipTapBuyModal");
    eng::ComponentRegistry::Register<BossRewardModal>("BossRewardModal");
    eng::ComponentRegistry::Register<BossRewardScrollView>("BossRewardScrollView");
    eng::ComponentRegistry::Register<BossRewardCell>("BossRewardCell");
    eng::ComponentRegistry::Register<AutoLoopScroll>("AutoLoopScroll");
#ifdef HOLDOUT_DEV_BUILD
    // The include of the test modals stands under the same macro, so the two conditions must
    // change together.
    RegisterTestModals();
#endif
    using Main::Fight::NormalFightMode;
    // Without a screen manager (a battle of the headless tests) the dialogs are logged as before.
    NormalFightMode::ShowBossRewardDialog = [](const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward) {
        // The canvas is looked up at each call, not at registration, so one created later is still
        // found. Without it onReward is never called. Open is used rather than Show because it
        // waits for a running skill offer.
        if (Base::UI::CanvasUi::Instance())
            BossRewardModal::Open(level, std::move(onReward));
        else
            eng::Log::Info(std::string("Open ") + BossRewardModal::TemplatePath);
    };
    // The fight picks the dialog by its path and row id, and both are passed on unchanged.
    NormalFightMode::OpenExitDialog = [](const std::string& path, int rowId) {
        if (Base::UI::CanvasUi::Instance())
            OpenExitPrompt(path, rowId);
        else
            eng::Log::Info("Open " + path + " " + std::to_string(rowId));
    };
}

}  // namespace GM
