#pragma once
// Wiring of the screen framework: the component kinds its templates name, and the scene canvases of
// "Start" and "Game" (a root canvas with "Match" for panels and "Talk" for the battle's bubbles; "Game"
// also holds the battle's map and main camera).
namespace GM {

struct UiSetup {
    static constexpr const char* StartScene = "Start";
    static constexpr const char* GameScene = "Game";
    // Template of each scene's canvas: "Scenes/" + scene name + "/Canvas".
    static const char* CanvasTemplate(const char* scene);

    // Registers the framework's component kinds (again is harmless).
    static void RegisterComponents();
    // The item detail, forging and weapon tab screens' kinds (ItemScreensSetup.cpp).
    static void RegisterItemScreens();
    // The hero tab's and crystal modals' kinds (RoleScreensSetup.cpp).
    static void RegisterRoleScreens();
    // The house build screen's and the house-device modals' kinds (HouseScreensSetup.cpp).
    static void RegisterHouseScreens();
    // The fortress buildings' screens' kinds (BuildingScreensSetup.cpp).
    static void RegisterBuildingScreens();
    // The fortress tab's, its map's and walkers' kinds (YaoSaiScreensSetup.cpp).
    static void RegisterYaoSaiScreens();
    // The store tab's, chests' and pack lists' kinds (StoreScreensSetup.cpp).
    static void RegisterStoreScreens();
    // The reward screens: sign-in, tasks, fund, piggy bank, first-purchase gift, top-up events and
    // achievements (RewardScreensSetup.cpp).
    static void RegisterRewardScreens();
    // The battle's end: the prompts, the boss reward draw and its reels, the development modals, and the
    // normal mode's dialogs that open them (BattleScreensSetup.cpp).
    static void RegisterBattleScreens();
    // The level tab's, its carousel's and the level detail's kinds (LevelScreensSetup.cpp).
    static void RegisterLevelScreens();
    // Registers (or replaces) the builders of "Start" and "Game"; the battle's own registration of
    // "Game" then keeps this one.
    static void RegisterScenes();
};

}  // namespace GM
