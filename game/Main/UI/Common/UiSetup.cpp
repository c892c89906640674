/*
 * Ties the kind names used in templates to component classes and gives the two scenes their
 * builders. RegisterScenes only stores the builders. When one runs, it registers the kinds, builds
 * the battle objects if the scene is "Game", and instantiates the canvas last. Kinds have to be
 * registered before a template that names them is instantiated. RegisterComponents also sets the
 * callbacks through which purchases and the screen base reach the grant dialog and the top bar.
 */
#include "Main/UI/Common/UiSetup.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/GrantHooks.h"
#include "Base/i18n/I18NTextMeshProFont.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuyHeDanModal.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/BuyModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/CanvasFightScreen.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/AnnulusQuad.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/EndGameModal.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/ImageDisable.h"
#include "Main/UI/Common/JingShiDet.h"
#include "Main/UI/Common/LoopBg.h"
#include "Main/UI/Common/MainTopUI.h"
#include "Main/UI/Common/MatchScreen.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ModalCloseUI.h"
#include "Main/UI/Common/MoveTouch.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RadarUI.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/ShowHelpers.h"
#include "Main/UI/Common/SkeletonBlink.h"
#include "Main/UI/Common/UIPolygonColliderSetter.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/Common/YongBingItem.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/HouseBuild.h"
#include "Main/UI/LanChooseModal.h"
#include "Main/UI/LiLian2FightUI.h"
#include "Main/UI/LiLianPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/PrivacyModal.h"
#include "Main/UI/PrivacyText.h"
#include "Main/UI/SetupModal.h"
#include "Main/UI/StartPanel.h"
#include "Main/UI/WuPinDetModal.h"
#include "SDK/IAPHandler.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"

namespace GM {

// Any name other than "Game" gets the start canvas. The std::string makes this a comparison of
// text; two plain char pointers would be compared by address.
const char* UiSetup::CanvasTemplate(const char* scene) {
    return std::string(scene) == GameScene ? "Scenes/Game/Canvas" : "Scenes/Start/Canvas";
}

// The string is what templates use to name a kind, so changing one here breaks the templates that
// still use the old name. This runs each time a scene is built, so every step in it must bear
// repeating. Near the end, the grant hook copies the value IAPHandler::ShowGranted has at that
// moment; that callback must therefore be set first, and a later change to it would not reach the
// hook.
void UiSetup::RegisterComponents() {
    eng::ComponentRegistry::Register<Base::UI::CanvasUi>("CanvasUi");
    eng::ComponentRegistry::Register<DialogTip>("DialogTip");
    eng::ComponentRegistry::Register<DialogYesNo>("DialogYesNo");
    eng::ComponentRegistry::Register<EndGameModal>("EndGameModal");
    // The kind string leaves out the C++ namespace, so kinds from different namespaces share one
    // set of names and must not clash.
    eng::ComponentRegistry::Register<Base::Util::i18n::I18NTextMeshProFont>("I18NTextMeshProFont");
    eng::ComponentRegistry::Register<Base::Util::i18n::I18NTextMeshProSize>("I18NTextMeshProSize");
    eng::ComponentRegistry::Register<MainTopUI>("MainTopUI");
    eng::ComponentRegistry::Register<RewardItem>("RewardItem");
    eng::ComponentRegistry::Register<RewardMaterialItem>("RewardMaterialItem");
    eng::ComponentRegistry::Register<MaterialCost>("MaterialCost");
    eng::ComponentRegistry::Register<ModalCloseUI>("ModalCloseUI");
    eng::ComponentRegistry::Register<ModalMaskUI>("ModalMaskUI");
    eng::ComponentRegistry::Register<BottomBackUI>("BottomBackUI");
    eng::ComponentRegistry::Register<MoveTouch>("MoveTouch");
    eng::ComponentRegistry::Register<ImageDisable>("ImageDisable");
    eng::ComponentRegistry::Register<HmsTimeCountDown>("HmsTimeCountDown");
    eng::ComponentRegistry::Register<ProgressAnim>("ProgressAnim");
    eng::ComponentRegistry::Register<ProgressUI>("ProgressUI");
    eng::ComponentRegistry::Register<AnnulusQuad>("AnnulusQuad");
    // This kind and the next three are declared together in ShowHelpers.h. DisableShow reads the
    // "Show" path from its template, and ToggleOnHide reads "Hide" and "Show".
    eng::ComponentRegistry::Register<DisableShow>("DisableShow");
    eng::ComponentRegistry::Register<ToggleOnHide>("ToggleOnHide");
    eng::ComponentRegistry::Register<ImageHover>("ImageHover");
    eng::ComponentRegistry::Register<BlinkTip>("BlinkTip");
    eng::ComponentRegistry::Register<HouseEquipItem>("HouseEquipItem");
    eng::ComponentRegistry::Register<HouseEquipItemSmall>("HouseEquipItemSmall");
    eng::ComponentRegistry::Register<WeaponEffect>("WeaponEffect");
    eng::ComponentRegistry::Register<JingShiDet>("JingShiDet");
    eng::ComponentRegistry::Register<RadarUI>("RadarUI");
    eng::ComponentRegistry::Register<TextOutLine>("TextOutLine");
    eng::ComponentRegistry::Register<YongBingItem>("YongBingItem");
    eng::ComponentRegistry::Register<MatchScreen>("MatchScreen");
    eng::ComponentRegistry::Register<UIMatch>("UIMatch");
    eng::ComponentRegistry::Register<IOSTopMatch>("IOSTopMatch");
    eng::ComponentRegistry::Register<UIPolygonColliderSetter>("UIPolygonColliderSetter");
    eng::ComponentRegistry::Register<LoopBg>("LoopBg");
    eng::ComponentRegistry::Register<SkeletonBlink>("SkeletonBlink");
    eng::ComponentRegistry::Register<BuySuccessModal>("BuySuccessModal");
    eng::ComponentRegistry::Register<Buy2Modal>("Buy2Modal");
    eng::ComponentRegistry::Register<BuyModal>("BuyModal");
    eng::ComponentRegistry::Register<BuyHeDanModal>("BuyHeDanModal");
    eng::ComponentRegistry::Register<FightPanel>("FightPanel");
    eng::ComponentRegistry::Register<BuyJinBiModal>("BuyJinBiModal");
    eng::ComponentRegistry::Register<BuyZuanShiModal>("BuyZuanShiModal");
    eng::ComponentRegistry::Register<WuPinDetModal>("WuPinDetModal");
    eng::ComponentRegistry::Register<AdProgressBtn>("AdProgressBtn");
    eng::ComponentRegistry::Register<Base::Util::i18n::I18NTextMeshProUGUI>("I18NTextMeshProUGUI");
    eng::ComponentRegistry::Register<StartPanel>("StartPanel");
    eng::ComponentRegistry::Register<PrivacyModal>("PrivacyModal");
    eng::ComponentRegistry::Register<PrivacyText>("PrivacyText");
    eng::ComponentRegistry::Register<MainPanel>("MainPanel");
    eng::ComponentRegistry::Register<SetupModal>("SetupModal");
    eng::ComponentRegistry::Register<LanChooseModal>("LanChooseModal");
    // Larger groups of screens register their kinds in functions of their own, called from here so
    // that a scene builder needs only one call. A new group must be added to these calls too, or
    // its kinds stay unknown when the canvas is built.
    RegisterItemScreens();
    RegisterRoleScreens();
    RegisterHouseScreens();
    RegisterBuildingScreens();
    RegisterYaoSaiScreens();
    RegisterStoreScreens();
    RegisterBattleScreens();
    RegisterRewardScreens();
    RegisterLevelScreens();
    eng::ComponentRegistry::Register<LiLian2FightUI>("LiLian2FightUI");
    eng::ComponentRegistry::Register<LiLianPanel>("LiLianPanel");
    eng::ComponentRegistry::Register<LiLianAdModal>("LiLianAdModal");
    // Goods the purchase grant has already added are shown in the grant dialog.
    IAPHandler::ShowGranted = [](const std::vector<MaterialInst>& items) { BuySuccessModal::Show(items, false); };
    // The grants of the screen base show their dialog and fly to the top bar through these.
    Base::UI::GrantHooks::ShowGranted = IAPHandler::ShowGranted;
    // The top bar is looked up at each call, not now, because the hooks are set before this
    // scene's canvas is built. With no top bar the result is nullopt, so the caller has to handle
    // a missing position.
    Base::UI::GrantHooks::JinBiPos = []() -> std::optional<eng::Vector2> {
        if (!MainTopUI::Instance) return std::nullopt;
        return MainTopUI::JinBiPos();
    };
    // Needs the same test as the hook above, since the bar can be absent here too.
    Base::UI::GrantHooks::ZuanShiPos = []() -> std::optional<eng::Vector2> {
        if (!MainTopUI::Instance) return std::nullopt;
        return MainTopUI::ZuanShiPos();
    };
}

// Nothing is instantiated here; each builder does its work when the scene manager runs it.
void UiSetup::RegisterScenes() {
    for (const char* scene : {StartScene, GameScene}) {
        const std::string path = CanvasTemplate(scene);
        // Compares the text of the two paths: "Scenes/Start/Canvas" gives false and
        // "Scenes/Game/Canvas" gives true, so the battle steps run for "Game" alone.
        const bool game = path == CanvasTemplate(GameScene);
        // Both values are captured by copy, because the loop's locals are gone by the time the
        // builder runs.
        eng::SceneManager::RegisterScene(scene, [path, game](eng::Scene&) {
            // Comes before every Instantiate in this builder, as the templates refer to these
            // kinds by name.
            RegisterComponents();
            // The battle's map and camera come first, so the canvas finds the main camera.
            if (game) {
                GameLayers::Register();
                Main::Fight::RegisterFightComponents();
                // The namespace is needed: inside UiSetup, plain GameScene means the scene name
                // constant.
                Main::Fight::GameScene::Build();
                // Battles started in this scene open their screen over the main screen.
                CanvasFightScreen::Install();
                // The house of the house build screen, hidden until that screen shows it.
                if (!eng::Templates::Instantiate(HouseBuild::TemplatePath))
                    eng::Log::Error(std::string("the house build object \"") + HouseBuild::TemplatePath +
                                    "\" cannot be built");
            }
            // The last step for both scenes, and for "Start" the only one after registration. A
            // failure is logged and not passed on, so the scene then stays without its canvas
            // while whatever was built before remains.
            if (!eng::Templates::Instantiate(path))
                eng::Log::Error("the scene canvas \"" + path + "\" cannot be built");
        });
    }
}

}  // namespace GM
