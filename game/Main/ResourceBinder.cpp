/*
 * Takes the font paths from the template's fields and publishes the live binder through the static
 * pointers Instance and Current.
 */
#include "Main/ResourceBinder.h"

#include "engine/core/Scene.h"

namespace GM {

void ResourceBinder::LoadFields(eng::TemplateFields& fields) {
    fields.Get("zhtwFont", zhtwFont);
    fields.Get("zhtwBlackMaterial", zhtwBlackMaterial);
    fields.Get("defFont", defFont);
}

void ResourceBinder::Awake() {
    Instance = this;
    Current = this;
    eng::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void ResourceBinder::OnDestroy() {
    // Cleared only while they still point here, so destroying an older binder leaves a newer one
    // published.
    if (Instance == this) Instance = nullptr;
    if (Current == this) Current = nullptr;
}

}  // namespace GM
