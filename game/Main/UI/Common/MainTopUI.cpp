/*
 * Keeps the top bar's labels in step with GameRuntimeData. OnEnable draws all values and then
 * subscribes to the change events; OnDisable unsubscribes, so changes made while the bar is off
 * show up at the next enable. TiLi, level and experience are read again from the record on their
 * events, whereas gold and diamond events carry an amount that is added to the number on screen.
 * Awake publishes the bar through Instance, which the static position getters depend on.
 */
#include "Main/UI/Common/MainTopUI.h"

#include <charconv>
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/CfgLevelUp.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace GM {

eng::Handle<MainTopUI> MainTopUI::Instance;

namespace {
GameRuntimeData& Record() { return GameRuntimeData::Instance(); }

// A child at (300, 900) gives (240, 900). Without a bar or that child the result is (0, 0), which
// callers can't tell from a real position.
eng::Vector2 LeftOf(const char* path) {
    MainTopUI* bar = MainTopUI::Instance.Get();
    eng::GameObject* child = bar ? bar->Child(path) : nullptr;
    if (!child) return {0, 0};
    const eng::Vector3 p = child->GetTransform().Position();
    return {p.X - 60, p.Y};
}
}  // namespace

eng::Vector2 MainTopUI::JinBiPos() { return LeftOf("JinBi"); }
eng::Vector2 MainTopUI::ZuanShiPos() { return LeftOf("Zuan"); }

void MainTopUI::Awake() {
    // If several bars wake, the last one is the one the position getters use.
    Instance = this;
    if (auto* name = ChildComponent<eng::InputField>("NameBg/Name")) {
        name->SetTextWithoutNotify(Record().UserName);
        // Runs on each change of the text, not at the end of editing, so every change is stored
        // and saved at once.
        name->OnValueChanged.AddListener([](const std::string& text) {
            Record().UserName = text;
            Record().OpSave();
        });
    }
    AddEventListener("TiLi")->OnClick.AddListener(
        [](eng::GameObject*, eng::PointerEventData&) { Buy2Modal::ShowBuyTiLi(); });
}

void MainTopUI::OnEnable() {
    // Drawn before subscribing: the gold and diamond handlers add to the number shown, so it must
    // be right first.
    UpdateTiLi();
    UpdateJinbi();
    UpdateZuanShi();
    UpdateLevel();
    UpdateExp();
    // The order is fixed: OnDisable removes each subscription by its index here, so a new event
    // needs the same place in both.
    _subscriptions = {GameRuntimeData::OnTiLiChange.Add([this] { UpdateTiLi(); }),
                      GameRuntimeData::OnJinBiAdd.Add([this](int add) { OnAddJinBi(add); }),
                      GameRuntimeData::OnZuanShiAdd.Add([this](int add) { OnAddZuanShi(add); }),
                      GameRuntimeData::OnLevelChange.Add([this] { UpdateLevel(); }),
                      GameRuntimeData::OnExpChange.Add([this] { UpdateExp(); })};
}

void MainTopUI::OnDisable() {
    GameRuntimeData::OnTiLiChange.Remove(_subscriptions[0]);
    GameRuntimeData::OnJinBiAdd.Remove(_subscriptions[1]);
    GameRuntimeData::OnZuanShiAdd.Remove(_subscriptions[2]);
    GameRuntimeData::OnLevelChange.Remove(_subscriptions[3]);
    GameRuntimeData::OnExpChange.Remove(_subscriptions[4]);
    _subscriptions = {};
}

void MainTopUI::SetText(const char* path, const std::string& text) {
    if (auto* t = ChildComponent<eng::Text>(path)) t->SetText(text);
}

void MainTopUI::UpdateTiLi() {
    SetText("TiLi/Value", std::to_string(Record().MaterialNum(MaterialInst::ID_TILI)) + "/" +
                              std::to_string(Record().TiLiFinalMax()));
}

void MainTopUI::UpdateJinbi() { SetText("JinBi/Value", std::to_string(Record().JinBi)); }
void MainTopUI::UpdateZuanShi() { SetText("Zuan/Value", std::to_string(Record().ZuanShi)); }

void MainTopUI::UpdateLevel() {
    eng::GameObject* level = Child("Level");
    if (!level) return;
    // A translated label takes the number as its suffix; a plain one shows the number.
    if (auto* i18n = level->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>())
        i18n->SetSuffix(std::to_string(Record().Level));
    else
        SetText("Level", std::to_string(Record().Level));
}

void MainTopUI::UpdateExp() {
    eng::GameObject* bar = Child("Exp/Value");
    if (!bar) return;
    // The requirement sits in the row of the next level: at level 4 with 30 experience, and 120 in
    // row 5, the bar fills to 0.25. A requirement of 0 or less leaves it full and avoids the
    // division.
    const auto* next = Base::Util::TablesUtil::Tables().TbLevelUp().GetOrDefault(Record().Level + 1);
    float fill = 1;  // the last level shows a full bar
    if (next && next->LevelUpExp > 0) fill = static_cast<float>(Record().Exp) / static_cast<float>(next->LevelUpExp);
    bar->GetTransform().SetLocalScale({fill, 1, 0});
}

// Works from the label's text, not the record: "950" with 50 added becomes "1000". The label must
// hold plain digits, as text that doesn't start with a number counts as 0.
void MainTopUI::AddShown(const char* path, int add) {
    auto* t = ChildComponent<eng::Text>(path);
    if (!t) return;
    long long shown = 0;
    const std::string& s = t->GetText();
    std::from_chars(s.data(), s.data() + s.size(), shown);
    t->SetText(std::to_string(shown + add));
}

void MainTopUI::OnAddJinBi(int add) { AddShown("JinBi/Value", add); }
void MainTopUI::OnAddZuanShi(int add) { AddShown("Zuan/Value", add); }

}  // namespace GM
