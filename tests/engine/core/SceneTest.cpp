/*
 * Drives scene loading and object lookup through the engine's static calls and checks what
 * results. The fixture registers two small scenes whose builders create one root each, so the
 * presence of a root tells which scene is loaded. The load tests cover hook order, kept objects
 * and a load requested from inside a frame. The last test turns to lookups and messages, where an
 * inactive object hides itself and its subtree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
class Marker : public Component {
public:
    int Messages = 0;

protected:
    void Awake() override {
        // Bound by name in Awake, so a message reaches the counter only once the component has
        // been woken.
        Bind("OnActivePanel", [this] { ++Messages; });
    }
};
}  // namespace

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registering only stores the builder; the roots appear when LoadScene runs it.
        SceneManager::RegisterScene("Start", [](Scene&) { GameObject::Create("StartRoot")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    }
};

TEST_F(SceneTest, HooksRunAroundTheFirstLoadAndLoadedRunsForEveryLoad) {
    std::vector<std::string> events;
    // Records the root count at call time: 0 proves that the hook runs before the builder has
    // created StartRoot.
    SceneManager::AddBeforeFirstSceneLoad(
        [&] { events.push_back("before:" + std::to_string(SceneManager::GetActiveScene().RootCount())); });
    SceneManager::AddAfterFirstSceneLoad([&] { events.push_back("after:" + SceneManager::GetActiveScene().Name()); });
    SceneManager::AddSceneLoaded([&](Scene& s) { events.push_back("loaded:" + s.Name()); });
    SceneManager::LoadScene("Start");
    SceneManager::LoadScene("Game");
    EXPECT_EQ(events, (std::vector<std::string>{"before:0", "loaded:Start", "after:Start", "loaded:Game"}));
    // The second load has removed the first scene's root.
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndLoadsDuringAFrameWaitForItsEnd) {
    SceneManager::LoadScene("Start");
    GameObject* app = GameObject::Create("GameApp");
    SceneManager::DontDestroyOnLoad(app);
    Handle<GameObject> startRoot(GameObject::Find("StartRoot"));
    bool stillThereAfterRequest = false;
    auto* loader = app->AddComponent<Marker>();
    // A delay of 0 still runs the callback inside the frame, so this load is requested while
    // objects are being updated. The old scene must stay whole until that frame is over.
    loader->Invoke("load", 0, [&] {
        SceneManager::LoadScene("Game");
        stillThereAfterRequest = static_cast<bool>(startRoot) && SceneManager::GetActiveScene().Name() == "Start";
    });
    Engine::RunFrames(1);
    EXPECT_TRUE(stillThereAfterRequest);
    EXPECT_FALSE(startRoot);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_EQ(GameObject::Find("GameApp"), app);
    // Being kept moves the object into the persistent scene, which is why the switch to Game
    // leaves the same pointer valid.
    EXPECT_EQ(app->GetScene(), &SceneManager::GetPersistentScene());
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndLoadsNothing) {
    SceneManager::LoadScene("Start");
    SceneManager::LoadScene("Nowhere");
    // A failed load leaves the current scene in place.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
    EXPECT_EQ(CountLogged(LogType::Error), 1);
}

TEST_F(SceneTest, SearchesAndMessagesHonourTheActiveFlag) {
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hidden = GameObject::Create("Hidden");
    auto* a = shown->AddComponent<Marker>();
    auto* b = hidden->AddComponent<Marker>();
    auto* nested = GameObject::Create("Nested", &hidden->GetTransform())->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{a}));
    // Passing true includes inactive objects, with Nested counted because its parent is off.
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{a, b, nested}));
    EXPECT_EQ(FindObjectOfType<Marker>(), a);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{b, nested}));
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Shown"), shown);

    shown->SendMessage("OnActivePanel");
    hidden->SendMessage("OnActivePanel");
    shown->SendMessage("NoSuchMessage");
    EXPECT_EQ(a->Messages, 1);
    EXPECT_EQ(b->Messages, 0);  // messages reach active objects only
}
