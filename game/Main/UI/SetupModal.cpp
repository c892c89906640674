/*
 * Wires the settings buttons and toggles once in Awake, prepares the player's id in Start, and
 * writes the language name when OnActiveModal runs. The buttons lead to another modal through the
 * canvas or to a web page. The three toggles share one table of rows: their state comes from the
 * stored settings, and a change is applied first, then stored under the same key. The id lives in
 * the game record, so it is generated when that record holds none.
 */
#include "Main/UI/SetupModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/PlayerPrefDefine.h"
#include "Main/UI/Common/WebPages.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace GM {
namespace {

void OpenModal(const char* path) {
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(path);
}

}  // namespace

// The letters are drawn first and the shuffle then spreads them among the digits, giving 11
// characters. Each draw passes the table's size as the upper bound, which Range must exclude for
// the index to stay valid.
std::string SetupModal::GenerateRandomString() {
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view Digits = "0123456789";
    eng::Random& random = eng::Random::Shared();
    std::string id;
    for (int i = 0; i < 2; ++i) id += Letters[static_cast<size_t>(random.Range(0, static_cast<int>(Letters.size())))];
    for (int i = 0; i < 9; ++i) id += Digits[static_cast<size_t>(random.Range(0, static_cast<int>(Digits.size())))];
    MyUtil::Shuffle(id);
    return id;
}

void SetupModal::Awake() {
    AddEventListener("Content/ZhiZuoBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        OpenModal(ZhiZuoModalPath);
    });
    AddEventListener("Content/PrivateBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(WebPages::PrivacyKey);
    });
    AddEventListener("Content/MoreBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(WebPages::MoreGamesKey);
    });
    AddEventListener("Content/List/Lan")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        OpenModal(LanChooseModalPath);
    });
    AddEventListener("Content/DescTap")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(WebPages::CommunityKey);
    });
    // Apply is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Row {
        const char* Path;
        const char* Key;
        void (*Apply)(bool on);
    };
    const Row rows[] = {
        {"Content/List/Sound/Toggle", PlayerPrefDefine::Sound,
         [](bool on) { Base::Util::AudioManager::SetSoundOn(on); }},
        {"Content/List/Music/Toggle", PlayerPrefDefine::Music,
         [](bool on) { Base::Util::AudioManager::SetMusicOn(on); }},
        // Read by the battle when it starts.
        {"Content/List/Shake/Toggle", PlayerPrefDefine::Vibrate, [](bool) {}},
    };
    // A key not stored yet reads as 1, so its toggle starts on; any stored value other than 1
    // shows as off. Filling a toggle does not run its Apply.
    for (const Row& row : rows) {
        // A listener without an action: its clicks play the click sound.
        AddEventListener(row.Path);
        auto* toggle = ChildComponent<eng::Toggle>(row.Path);
        if (!toggle) continue;
        // Set first, then listened to, so that setting up raises nothing.
        toggle->SetIsOnWithoutNotify(eng::Settings::GetInt(row.Key, 1) == 1);
        // The handler outlives this function and its local table, so it holds copies of the key
        // and the function pointer instead of a reference to the row.
        const std::string key = row.Key;
        auto apply = row.Apply;
        toggle->OnValueChanged.AddListener([key, apply](bool on) {
            apply(on);
            eng::Settings::SetInt(key, on ? 1 : 0);
        });
    }
    Bind("OnActiveModal", [this] { OnActiveModal(); });
}

void SetupModal::Start() {
    GameRuntimeData& data = GameRuntimeData::Instance();
    // Saved at once, so that the id shown below is the one found next time.
    if (data.UserId.empty()) {
        data.UserId = GenerateRandomString();
        data.OpSave();
    }
    if (eng::GameObject* title = Child("Content/Title2Bg/Text")) {
        auto* i18n = title->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>();
        if (!i18n) i18n = title->AddComponent<Base::Util::i18n::I18NTextMeshProUGUI>();
        i18n->SetSuffix(":" + data.UserId);
    }
    if (eng::GameObject* upload = Child("Content/UploadSaveBtn")) upload->SetActive(false);
}

void SetupModal::OnActiveModal() {
    if (auto* value = ChildComponent<eng::Text>("Content/List/Lan/ValueBg/Value"))
        value->SetText(GameUtils::LanName(Base::Util::i18n::I18NTranslation::lanCode));
}

}  // namespace GM
