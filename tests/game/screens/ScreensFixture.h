#pragma once
// Screen tests with rewarded videos: the shared screen fixture plus a main-thread dispatcher and the
// simulated video SDK (quick timings), and helpers to read translated texts and the saved record.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Base/Util/MainThreadDispatcher.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/GameApp.h"
#include "Main/UI/Common/MainTopUI.h"
#include "SDK/AdManager.h"
#include "SDK/SimulatedRewardedVideo.h"
#include "SDK/TakuManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/res/Template.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace screens {

using Mode = Base::Util::SimulatedRewardedVideo::Mode;

class ScreensTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        eng::GameObject::Create("Dispatcher")->AddComponent<Base::Util::MainThreadDispatcher>();
        Record().OpSave();
    }
    void TearDown() override {
        Base::Util::TakuManager::Reset();  // joins the video's thread first
        Video.reset();
        UiScreenTest::TearDown();
    }

    // The open modal's component of type T, or null.
    template <class C>
    C* Top() {
        if (Canvas().Modals().empty()) return nullptr;
        eng::GameObject* go = Canvas().Modals().back().ui.Get();
        return go ? go->GetComponent<C>() : nullptr;
    }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    // The record as written on disk, after the background writer finished.
    static GameRuntimeData& Saved() {
        eng::SaveFile::Flush();
        GameRuntimeData::Clear();
        return GameRuntimeData::Instance();
    }
    static std::string T(const std::string& id) { return Base::Util::i18n::I18NTranslation::FormatText(id); }

    void StartVideos(Mode mode = Mode::Success) {
        Video = std::make_shared<Base::Util::SimulatedRewardedVideo>(
            Base::Util::SimulatedRewardedVideo::Timing{0.01, 0.02});
        Video->SetMode(mode);
        Base::Util::TakuManager::SetSdk(Video);
        Base::Util::AdManager::Init();
        ASSERT_TRUE(PumpUntil([&] { return Video->Loaded(); }));
    }
    // Steps frames with real time passing (the video plays on its own thread) until pred holds.
    static bool PumpUntil(const std::function<bool()>& pred, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs press, then waits until the video's answer was handled (no answer pending).
    static void Watch(const std::function<void()>& press) {
        press();
        PumpUntil([] { return !Base::Util::TakuManager::IsShowing(); });
        Frames(2);
    }
    // The privilege card of that level, running from now (level 1 skips Level1 videos).
    static void SetCard(int level) {
        Record().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = GM::GameApp::NowTime();
        Record().YueKa2Level = level;
    }
    GM::MainTopUI* MakeBar() {
        eng::GameObject* go = eng::Templates::Instantiate(GM::MainTopUI::TemplatePath, &At("Match")->GetTransform());
        Frames(1);
        return go ? go->GetComponent<GM::MainTopUI>() : nullptr;
    }
    static const Base::Util::i18n::I18NTextMeshProUGUI* I18n(eng::GameObject* go) {
        return go ? go->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>() : nullptr;
    }
    static std::string TextOf(eng::GameObject* go) {
        auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }

    std::shared_ptr<Base::Util::SimulatedRewardedVideo> Video;
};

}  // namespace screens
