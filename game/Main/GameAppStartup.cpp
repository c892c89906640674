// Start-up and focus handling of GameApp: the steps before and after the first scene, when the object
// starts, when the main screen starts, and when the application gains or loses focus.
#include <cstdint>
#include <exception>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/MainThreadDispatcher.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/DataCheck.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Main/GameApp.h"
#include "Main/NavMeshObstacle2d.h"
#include "Main/ResourceBinder.h"
#include "Main/UI/Common/UiSetup.h"
#include "SDK/AdManager.h"
#include "SDK/AndroidJava.h"
#include "SDK/RankManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/AppName.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Paths.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#ifdef HOLDOUT_DEV_BUILD
#include "Test/DevComponents.h"
#endif

namespace GM {
namespace {

// Zero means that no callback is registered. AppInit and RemoveLogHandler both test for it, so the
// handler is added at most once at a time and can be added again after a removal.
int gLogHandlerId = 0;
// One running game per data folder: held from start-up until the process ends.
eng::FolderLock gDataLock;

// Components the start-up templates name.
void RegisterComponents() {
    GameLayers::Register();
    eng::ComponentRegistry::Register<Base::Util::AudioManager>("AudioManager");
    eng::ComponentRegistry::Register<ResourceBinder>("ResourceBinder");
    eng::ComponentRegistry::Register<ShareMgr>("ShareMgr");
    eng::ComponentRegistry::Register<NavMeshObstacle2d>("NavMeshObstacle2d");
    Main::Fight::RegisterFightComponents();
    Main::Fight::GameScene::Register();
    UiSetup::RegisterComponents();
#ifdef HOLDOUT_DEV_BUILD
    RegisterDevComponents();
#endif
}

// Local time in 100-nanosecond ticks since 0001-01-01.
int64_t LocalTicks() {
    // The 719162 days from 0001-01-01 to 1970-01-01, times 864000000000 ticks a day.
    constexpr int64_t UnixEpochTicks = 621355968000000000;
    const int64_t ms = eng::Clock::NowMs();
    const int64_t offset = eng::Clock::ToLocal(ms / 1000).UtcOffsetSeconds;
    // The offset is in seconds and the clock in milliseconds, so both become milliseconds before
    // the scaling by 10000 ticks. At UTC+8 the offset of 28800 adds 28800000 ms.
    return UnixEpochTicks + (ms + offset * 1000) * 10000;
}

}  // namespace

void GameApp::Step(const char* name) {
    if (OnStartupStep) OnStartupStep(name);
}

void GameApp::NameApplication() { eng::AppName::Set(AppName); }

// Only registers the hooks. AppInit has to run first, because the objects made by SceneLoaded use
// the component names it registers.
void GameApp::RegisterStartupHooks() {
    NameApplication();
    eng::SceneManager::AddBeforeFirstSceneLoad(&GameApp::AppInit);
    eng::SceneManager::AddAfterFirstSceneLoad(&GameApp::SceneLoaded);
    eng::SceneManager::AddAfterFirstSceneLoad(&Base::UI::CanvasUi::SceneLoaded);
}

void GameApp::RemoveLogHandler() {
    if (gLogHandlerId == 0) return;
    eng::Log::RemoveCallback(gLogHandlerId);
    gLogHandlerId = 0;
}

// A lock already held on the same folder answers Acquired at once, so a repeated call does not
// sweep the folder a second time.
eng::FolderLock::Result GameApp::TryLockDataFolder(std::string* why) {
    const auto folder = eng::Paths::DataDir();
    if (gDataLock.Held() && gDataLock.Folder() == folder) return eng::FolderLock::Result::Acquired;
    const eng::FolderLock::Result result = gDataLock.TryAcquire(folder, why);
    // Only the holder of the lock deletes leftovers: without it, a temporary file could be a write
    // that another instance is still making.
    if (result == eng::FolderLock::Result::Acquired) RemoveUnfinishedWrites();
    return result;
}

// Returns false only when another instance holds the folder. A folder that cannot be locked at all
// still lets the start go on.
bool GameApp::LockDataFolder() {
    const auto folder = eng::Paths::DataDir();
    std::string why;
    switch (TryLockDataFolder(&why)) {
        case eng::FolderLock::Result::Acquired: return true;
        case eng::FolderLock::Result::HeldElsewhere:
            eng::Log::Error("another instance of the game is running on the data folder \"" + folder.string() +
                            "\"; this one exits");
            return false;
        case eng::FolderLock::Result::Unavailable:
            // Nothing can be written there either, so no two writers can meet.
            eng::Log::Warning("the data folder cannot be locked (" + why + "); running without the lock");
            return true;
    }
    return true;
}

void GameApp::RemoveUnfinishedWrites() {
    eng::Files::RemoveTempFiles(eng::Paths::DataDir(), false);
    // The configuration folder needs its own pass only where it differs from the data folder.
    if (eng::Paths::ConfigDir() != eng::Paths::DataDir()) eng::Files::RemoveTempFiles(eng::Paths::ConfigDir(), true);
}

void GameApp::ReleaseDataFolder() { gDataLock.Release(); }

// The lock comes before everything else, since the log handler already writes below the data
// folder. Each failure asks the application to quit and returns at once, so no later step runs on
// missing or rejected tables.
void GameApp::AppInit() {
    if (!LockDataFolder()) {
        eng::Application::Quit();
        return;
    }
    // The engine collects no analytics and reports no performance data: nothing to switch off.
    Step("AnalyticsOff");
    // Installed before the tables load, so that errors from loading and checking them reach the
    // error log too.
    if (gLogHandlerId == 0) gLogHandlerId = eng::Log::AddCallback(&GameApp::OnHandleLog);
    Step("LogHandler");
    try {
        Base::Util::TablesUtil::Load();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("configuration tables cannot be loaded: ") + e.what());
        eng::Application::Quit();
        return;
    }
    // Tables the rules cannot use stop the start as a load error does; nothing is left installed.
    if (const auto faults = cfg::DataCheck::Run(Base::Util::TablesUtil::Tables()); !faults.empty()) {
        // Each fault is logged before quitting, so that one start shows them all.
        for (const auto& fault : faults) eng::Log::Error("configuration tables fail a check: " + fault.Text());
        eng::Log::Error("configuration tables fail " + std::to_string(faults.size()) +
                        " check(s); the game does not start");
        Base::Util::TablesUtil::Unload();
        eng::Application::Quit();
        return;
    }
    Step("Tables");
    Main::Fight::SkillFactory::Init();
    Step("SkillFactory");
    using Base::Util::i18n::I18NTranslation;
    // The saved language wins; the system language is used only when none is saved.
    std::string code = I18NTranslation::GetSaveLanguage();
    if (code.empty()) code = I18NTranslation::GetSystemLanguage();
    I18NTranslation::SetLanguage(code);
    Step("Language");
    GameRuntimeData::Clear();
    Step("ClearRuntimeData");
    RegisterComponents();
    Base::Util::AudioManager::Create();
    Step("AudioManager");
}

void GameApp::SceneLoaded() {
    eng::GameObject::Create("GameApp")->AddComponent<GameApp>();
    Step("GameAppObject");
    // ResourceBinder stands for the whole set: if its name is absent, RegisterComponents has not
    // run yet, and the template below could not resolve its components.
    if (!eng::ComponentRegistry::Has("ResourceBinder")) RegisterComponents();
    // A missing template still leaves a binder in the scene, but one whose font paths no template
    // has filled.
    if (!eng::Templates::Instantiate(ResourceBinder::TemplatePath))
        eng::GameObject::Create("ResourceBinder")->AddComponent<ResourceBinder>();
    Step("ResourceBinder");
}

void GameApp::Awake() {
    Instance = this;
    // The timers and coroutines of the daily rules run on this object, so it has to outlive scene
    // changes.
    eng::SceneManager::DontDestroyOnLoad(GetGameObject());
    Step("GameAppAwake");
}

void GameApp::Start() {
    eng::GameObject::Create("MainThreadDispather")->AddComponent<Base::Util::MainThreadDispatcher>();
    Step("Dispatcher");
    eng::GameObject::Create("RankManager")->AddComponent<Base::Util::RankManager>();
    Step("RankManager");
    // The seed is the low 32 bits of the tick count. It changes with each millisecond and wraps
    // after 2^32 ticks, about 429 seconds.
    eng::Random::Shared().Seed(static_cast<uint32_t>(static_cast<uint64_t>(LocalTicks()) & 0xffffffffu));
    Step("SeedRandom");
    StartCoroutine(Init());
}

// Runs alongside SetStart, and either may finish first. The one that comes second runs the daily
// check: if the clock is synchronised before the main screen starts, IsStarted is still false here
// and SetStart does it; otherwise it happens here.
eng::Routine GameApp::Init() {
    Step("SyncNetworkTime");
    co_await SyncNetworkTime();
    Step("ClockSynced");
    if (IsStarted) RunDailyCheck();
    // Raised before OnInitFinish is called, so listeners already see the initialisation as
    // finished.
    IsInitFinish = true;
    Step("InitFinish");
    if (OnInitFinish) OnInitFinish();
}

void GameApp::SetStart() {
    Base::Util::AdManager::Init();
    Step("AdInit");
    InitCrashReport();
    Step("CrashReport");
    // Also opens OnApplicationFocus, which ignores focus changes until now.
    IsStarted = true;
    Step("Started");
    if (IsInitFinish) RunDailyCheck();
}

void GameApp::InitCrashReport() {
    try {
        const AndroidJavaObject activity = AndroidJavaObject::CurrentActivity();
        const AndroidJavaObject bugly("com.kq.bugly.Bugly");
        bugly.CallStatic("init", activity);
    } catch (const std::exception&) {
        // Without the plug-in the game runs without crash reports.
    }
}

void GameApp::RunDailyCheck() {
    Step("CheckReward");
    CheckReward(NowDateTime());
}

// Waits in real time, so a paused battle does not hold the check back. Quick focus changes can
// start several of these; CheckReward cancels its earlier timers and routines before scheduling
// again, so they do not pile up.
eng::Routine GameApp::DelayCheckReward() {
    co_await eng::WaitForSecondsRealtime{5};
    RunDailyCheck();
}

void GameApp::AddGameDuration() { GameRuntimeData::Instance().GameDuration += 10; }

void GameApp::OnApplicationFocus(bool hasFocus) {
    eng::Log::Info(std::string("OnApplicationFocus:") + (hasFocus ? "True" : "False"));
    if (!IsStarted) return;
    if (hasFocus) {
        _hasFocus = true;
        // Start of the span that the next loss of focus adds to the play time.
        appliationFocusStartTime = eng::Time::UnscaledTime();
        StartCoroutine(DelayCheckReward());
        return;
    }
    // A second loss without a gain in between would count the same span twice.
    if (!_hasFocus) return;
    _hasFocus = false;
    GameRuntimeData& data = GameRuntimeData::Instance();
    // The cast drops the fraction: focus gained at 100.0 and lost at 165.9 adds 65 seconds.
    data.GameDuration += static_cast<int64_t>(eng::Time::UnscaledTime() - appliationFocusStartTime);
    data.OpSave();
    eng::SaveFile::Flush();  // the process may not come back: the saves land before focus is given up
    Base::Util::RankManager::ReportScore("playtime", data.GameDuration);
}

}  // namespace GM
