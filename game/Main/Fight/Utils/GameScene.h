#pragma once
// The game scene a battle runs in: the map (with "Preview", "Fight" and the house object, which carries
// the wall's controller, its damage sprites and "Range") and the main camera tagged "MainCamera" with its
// shake. Built from the templates "Prefabs/Scene/Map" and "Prefabs/Scene/MainCamera".
namespace Main::Fight {

class GameScene {
public:
    static constexpr const char* Name = "Game";
    static constexpr const char* MapTemplate = "Prefabs/Scene/Map";
    static constexpr const char* CameraTemplate = "Prefabs/Scene/MainCamera";

    // Registers the scene "Game" with the scene manager (idempotent).
    static void Register();
    // Places the scene's objects in the active scene; false (logged) when a template is missing.
    static bool Build();
};

}  // namespace Main::Fight
