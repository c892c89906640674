/*
 * Registers the battle scene under its name, with a builder that fills it from the map template
 * and then the camera template.
 */
#include "Main/Fight/Utils/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void GameScene::Register() {
    if (!eng::SceneManager::HasScene(Name)) eng::SceneManager::RegisterScene(Name, [](eng::Scene&) { Build(); });
}

bool GameScene::Build() {
    bool ok = true;
    // A failed map does not stop the camera, so one run logs every template that is missing.
    for (const char* path : {MapTemplate, CameraTemplate})
        if (!eng::Templates::Instantiate(path)) {
            eng::Log::Error(std::string("GameScene: missing template \"") + path + "\"");
            ok = false;
        }
    return ok;
}

}  // namespace Main::Fight
