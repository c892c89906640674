/*
 * Shows a short-lived talk bubble picked by TalkType, either on a fighter's Skin/Talk child or at
 * a world position under the battle's talk parent. Both Show overloads go through Make, which
 * instantiates the template and finds or adds the component; Start then schedules the object's
 * removal after LifeTime. They return null when no bubble could be made.
 */
#include "Main/Fight/Effect/EffectTalk.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/Healther.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {

const char* TalkName(TalkType type) {
    switch (type) {
        case TalkType::FenNu: return "FenNu";
        case TalkType::Yun: return "Yun";
        case TalkType::Yb: return "Yb";
        case TalkType::Bang: return "Bang";
        case TalkType::Crack: return "Crack";
    }
    return "FenNu";
}

// Without a main camera the world position comes back unconverted.
eng::Vector3 ScreenPoint(const eng::Vector3& world) {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

// Yb has numbered templates, and each call for it draws from the battle's generator. Make
// therefore calls this once and keeps the path, so its error names the template it really tried.
std::string EffectTalk::Prefab(TalkType talkType) {
    std::string path = std::string("Prefabs/Fight/Talk/") + TalkName(talkType);
    if (talkType == TalkType::Yb) path += std::to_string(BattleState::CurrentRandom().Range(1, 3));
    return path;
}

EffectTalk* EffectTalk::Make(TalkType talkType, eng::Transform* parent) {
    const std::string path = Prefab(talkType);
    eng::GameObject* object = eng::Templates::Instantiate(path, parent);
    if (!object) {
        eng::Log::Error("EffectTalk: missing template \"" + path + "\"");
        return nullptr;
    }
    auto* talk = object->GetComponent<EffectTalk>();
    return talk ? talk : object->AddComponent<EffectTalk>();
}

EffectTalk* EffectTalk::Show(const Healther* fighter, const eng::Vector3& offset, TalkType talkType) {
    eng::GameObject* unit = fighter ? fighter->Transform.Get() : nullptr;
    if (!unit) return nullptr;
    eng::Transform* parent = unit->GetTransform().TryFind("Skin/Talk");
    if (!parent) {
        eng::Log::Error("EffectTalk: '" + unit->Name() + "' has no child \"Skin/Talk\"");
        return nullptr;
    }
    EffectTalk* talk = Make(talkType, parent);
    // The offset is scaled by 100 into the parent's local units: 0.5 becomes 50.
    if (talk) talk->GetTransform().SetLocalPosition(offset * 100.0f);
    return talk;
}

EffectTalk* EffectTalk::Show(const eng::Vector3& position, TalkType talkType) {
    EffectTalk* talk = Make(talkType, BattleState::TalkParent());
    if (talk) talk->UpdatePos(position);
    return talk;
}

void EffectTalk::UpdatePos(const eng::Vector3& position) { GetTransform().SetPosition(ScreenPoint(position)); }

void EffectTalk::Start() { eng::Object::Destroy(GetGameObject(), LifeTime); }

}  // namespace Main::Fight
