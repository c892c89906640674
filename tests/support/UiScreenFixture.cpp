/*
 * Boots the game's screens for one test, drives them with simulated pointer input and puts the
 * globals back afterwards. SetUp resets the engine, loads data, installs the spies and only then
 * loads the scene, so sounds and toasts raised during loading are recorded too. The pointer
 * helpers turn a path into an object, the object into a screen point, and the point into input
 * followed by a frame. Most of the state is static and outlives the fixture, so whatever SetUp
 * changes needs its counterpart in TearDown.
 */
#include "support/UiScreenFixture.h"

#include <algorithm>
#include <filesystem>

#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Main/UI/Common/UiSetup.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "holdout_paths.h"

namespace support {

void UiScreenTest::SetUp() {
    eng::Engine::Reset();
    eng::Application::ResetQuit();
    eng::Application::ClearOpenedURLs();
    // The root has to be set before the catalogues reload and the template cache is dropped, so
    // that what is read next comes from the source tree.
    eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
    eng::Catalogues::Reload();
    eng::Templates::ClearCache();
    // Must come before FirstLevel is written, or the wipe would remove that value as well.
    eng::Settings::DeleteAll();
    // A new record's first start plays level 1 at once; only the tests of that start keep it.
    if (!FirstLaunch()) eng::Settings::SetInt("FirstLevel", 1);
    Base::Util::TablesUtil::Load();
    GameRuntimeData::Clear();
    GameRuntimeData::ClearEvents();
    eng::Camera::SetScreenSize(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag(std::string(eng::Camera::MainCameraTag));
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    // The camera is made before LoadScene, so it is marked to survive the scene change.
    eng::SceneManager::DontDestroyOnLoad(cam);
    // Both spies capture this, so they must not outlive the fixture; TearDown clears them. The
    // flag passed with the sound is ignored, so a request counts whatever its value.
    Base::UI::UiSound::Observer = [this](const std::string& id, bool) { Sounds.push_back(id); };
    Base::Util::TipHook::Show = [this](const std::string& text) {
        Toasts.push_back(text);
        // The text is recorded first, so a toast raised while no canvas exists still shows up in
        // Toasts.
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowTip(text);
    };
    // Components and scenes are registered before LoadScene, which looks the scene up by name.
    GM::UiSetup::RegisterComponents();
    GM::UiSetup::RegisterScenes();
    eng::SceneManager::LoadScene(Scene());
    Frames(1);
}

const char* UiScreenTest::Scene() const { return GM::UiSetup::GameScene; }

// When the panel is already gone this only runs the frame.
void UiScreenTest::RemoveMainScreen() {
    if (eng::GameObject* main = At("Match/MainPanel")) eng::Object::Destroy(main);
    Frames(1);
}

void UiScreenTest::TearDown() {
    // The engine goes first, while the spies and the player record are still in place for anything
    // that runs during the reset.
    eng::Engine::Reset();
    eng::Time::SetTimeScale(1);
    Base::UI::UiSound::Observer = nullptr;
    Base::Util::TipHook::Show = nullptr;
    GameRuntimeData::Clear();
    GameRuntimeData::ClearEvents();
    eng::Application::ClearOpenedURLs();
    eng::Application::ResetQuit();
    eng::Templates::ClearCache();
    // The root is restored before the catalogues reload, the same order as in SetUp, so the next
    // test program code does not see this fixture's data.
    eng::Resources::ResetRoot();
    eng::Catalogues::Reload();
}

Base::UI::CanvasUi& UiScreenTest::Canvas() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    // Throws instead of returning, since a reference cannot be null; At and every helper taking a
    // path therefore throw too when there is no canvas.
    if (!canvas) throw std::runtime_error("no screen manager in the scene");
    return *canvas;
}

eng::GameObject* UiScreenTest::At(const std::string& path) {
    eng::Transform* t = Canvas().GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void UiScreenTest::Advance(double realSeconds) { eng::Engine::RunSeconds(realSeconds); }
void UiScreenTest::Frames(int n) { eng::Engine::RunFrames(n); }
void UiScreenTest::SetTimeScale(float scale) { eng::Time::SetTimeScale(scale); }

// Writes screen only when it returns true. A null object fails quietly because the path overloads
// have already reported it, which keeps a missing path to one failure message.
bool UiScreenTest::PointAt(eng::GameObject* object, eng::Vector2& screen) {
    if (!object) return false;
    auto p = eng::EventSystem::ScreenPointOf(*object);
    if (!p) {
        ADD_FAILURE() << "no rectangle on " << object->Name();
        return false;
    }
    screen = *p;
    return true;
}

bool UiScreenTest::Click(const std::string& path) {
    eng::GameObject* go = At(path);
    if (!go) ADD_FAILURE() << "no object at " << path;
    // Still called with null after a failure: PointAt turns that into false, so the test goes on.
    return Click(go);
}

bool UiScreenTest::Click(eng::GameObject* object) {
    eng::Vector2 p;
    if (!PointAt(object, p)) return false;
    TapAt(p);
    return true;
}

void UiScreenTest::TapAt(eng::Vector2 screen) {
    // Down and up are both queued before the single frame, so a tap has no frame in between; use
    // Press and Release to hold the pointer.
    eng::Input::PointerDown(screen);
    eng::Input::PointerUp(screen);
    Frames(1);
}

bool UiScreenTest::Press(const std::string& path) {
    eng::GameObject* go = At(path);
    if (!go) ADD_FAILURE() << "no object at " << path;
    return Press(go);
}

bool UiScreenTest::Press(eng::GameObject* object) {
    eng::Vector2 p;
    if (!PointAt(object, p)) return false;
    eng::Input::PointerDown(p);
    Frames(1);
    return true;
}

bool UiScreenTest::Release(const std::string& path) {
    eng::GameObject* go = At(path);
    if (!go) ADD_FAILURE() << "no object at " << path;
    return Release(go);
}

bool UiScreenTest::Release(eng::GameObject* object) {
    // The point is worked out afresh, so the pointer goes up where the object is now, even if it
    // moved since Press or is a different object.
    eng::Vector2 p;
    if (!PointAt(object, p)) return false;
    eng::Input::PointerUp(p);
    Frames(1);
    return true;
}

bool UiScreenTest::Drag(const std::string& path, eng::Vector2 by, int steps) {
    eng::Vector2 p;
    if (!PointAt(At(path), p)) return false;
    // The offset is in screen units from the object's point: from (100, 200), by (0, 50) ends at
    // (100, 250), divided into the given steps.
    eng::EventSystem::Drag(p, p + by, steps);
    Frames(1);
    return true;
}

std::vector<std::string> UiScreenTest::OpenedUrls() const { return eng::Application::OpenedURLs(); }

// Matches the whole id and counts from SetUp on, loading included; clear Sounds first to count one
// action only.
int UiScreenTest::SoundCount(const std::string& id) const {
    return static_cast<int>(std::count(Sounds.begin(), Sounds.end(), id));
}

}  // namespace support
