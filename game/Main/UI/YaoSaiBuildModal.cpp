/*
 * Fills the build list, one row per kind in Kinds, and starts or speeds up constructions from it.
 * A fill reads the saved record and the building table and leaves at most one of four states
 * showing: finished, under construction, locked by level, or for sale. The button actions carry
 * the kind number and look the record up again when pressed, so they act on the state at the
 * press. A build pays, writes the record, saves, notifies and closes the modal; a speed-up goes
 * through a dialog whose confirm action finishes the building and refills the rows.
 */
#include "Main/UI/YaoSaiBuildModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgBuild.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseParts.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

namespace {

// The one click action of a row button: filling the row again replaces it.
void OnPress(eng::GameObject* button, std::function<void()> action) {
    if (!button) return;
    auto* listener = Base::UI::BaseUi::GetOrAddEventListener(button);
    // Without this, each fill would stack one more action on the button, and a single press would
    // run Build or SpeedUp several times.
    listener->OnClick.RemoveAllListeners();
    listener->OnClick.AddListener([action = std::move(action)](eng::GameObject*, eng::PointerEventData&) { action(); });
}

}  // namespace

void YaoSaiBuildModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/Title2Bg")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        Buy2Modal::ShowBuyBuild();
    });
}

void YaoSaiBuildModal::OnEnable() {
    Refresh();
    RefreshMaterial();
}

// Only the material count is read again here; the rows keep the state of the last Refresh.
void YaoSaiBuildModal::OnActiveModal() { RefreshMaterial(); }

void YaoSaiBuildModal::Update() {
#ifdef HOLDOUT_DEV_BUILD
    if (eng::Input::GetKeyDown(eng::Key::B))
        GameRuntimeData::Instance().AddMaterial(MaterialInst::ID_Build, DevMaterialAdd);
#endif
}

void YaoSaiBuildModal::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("YaoSaiBuildModal: no \"") + ListPath + "\"");
        return;
    }
    for (int type : Kinds) RefreshBuild(*list, type);
}

void YaoSaiBuildModal::RefreshMaterial() {
    st::SetText(Child("Content/Title2Bg/Material/Value"),
                std::to_string(GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_Build)));
}

void YaoSaiBuildModal::RefreshBuild(eng::GameObject& list, int type) {
    eng::GameObject* row = Under(list, std::to_string(type));
    if (!row) {
        eng::Log::Error("YaoSaiBuildModal: no row \"" + std::to_string(type) + "\"");
        return;
    }
    const cfg::CfgBuild* cfg = Base::Util::TablesUtil::Tables().TbBuild().GetOrDefault(type);
    // Hidden before the table check, so a kind with no table row shows none of the four; otherwise
    // exactly one branch below shows its part again.
    for (const char* path : {"Lock", "BuildBtn", "Own", "SpeedUpBtn"}) st::Show(Under(*row, path), false);
    if (!cfg) {
        eng::Log::Error("YaoSaiBuildModal: building " + std::to_string(type) + " has no table row");
        return;
    }
    st::SetId(Under(*row, "Desc"), cfg->Desc);
    GameRuntimeData& record = GameRuntimeData::Instance();
    BuildInstPtr build = record.BuildInst(type);
    // One clock reading serves both the state test and the countdown, so the construction cannot
    // run out between the two.
    const int64_t now = RecordHooks::Now();
    if (build->IsBuild) {
        st::Show(Under(*row, "Own"), true);
    } else if (build->IsBuilding(now)) {
        st::Show(Under(*row, "SpeedUpBtn"), true);
        if (eng::GameObject* value = Under(*row, "SpeedUpBtn/Time/Value"))
            if (auto* countdown = value->GetComponent<HmsTimeCountDown>())
                countdown->SetRemainSecond(build->BuildRemainTime(now));
        OnPress(Under(*row, "SpeedUpBtn"), [this, type] { SpeedUp(type); });
    } else if (record.Level < cfg->UnlockLevel) {
        st::Show(Under(*row, "Lock"), true);
        st::SetText(Under(*row, "Lock/Desc"), HouseParts::WithValue(LockTextId, cfg->UnlockLevel));
    } else {
        st::Show(Under(*row, "BuildBtn"), true);
        st::SetText(Under(*row, "BuildBtn/Cost/Num"), std::to_string(cfg->Cost));
        OnPress(Under(*row, "BuildBtn"), [this, type] { Build(type); });
    }
}

void YaoSaiBuildModal::Build(int type) {
    const cfg::CfgBuild* cfg = Base::Util::TablesUtil::Tables().TbBuild().GetOrDefault(type);
    if (!cfg) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    BuildInstPtr build = record.BuildInst(type);
    // A row filled before the state changed (built or started meanwhile) builds nothing.
    if (build->IsBuild || build->IsBuilding()) return;
    // The payment is the last check, so a press refused above costs nothing; when it fails, the
    // record stays unchanged and the purchase modal opens.
    if (!record.CostMaterial(MaterialInst::ID_Build, cfg->Cost)) {
        Buy2Modal::ShowBuyBuild();
        return;
    }
    build->BuildStartTime = RecordHooks::Now();
    const eng::Vector3 pos = TableHelper::BuildDefaultPos(static_cast<BuildTypeEnum>(type));
    build->PosX = pos.X;
    build->PosY = pos.Y;
    // The table value is turned from hours into seconds: 2 becomes 7200. The cast comes first so
    // that the product is computed in 64 bits.
    build->BuildTime = static_cast<int64_t>(cfg->BuildTime) * 3600;
    record.OpSave();
    // Listeners run after start time, position and duration are set and saved, so they see a
    // complete construction.
    GameRuntimeData::OnBuildStart.Invoke(*build);
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
}

void YaoSaiBuildModal::SpeedUp(int type) {
    BuildInstPtr build = GameRuntimeData::Instance().BuildInst(type);
    // The time may have run out since the row was filled, which leaves nothing to speed up.
    if (!build->IsBuilding()) return;
    Dialog* dialog = Dialog::Show();
    if (!dialog) return;
    const std::string title =
        Base::Util::i18n::I18NTranslation::FormatText(TableHelper::BuildNameId(static_cast<BuildTypeEnum>(type)));
    // The dialog can outlive this modal, so its action holds a handle instead of this: the
    // building is still finished and saved, and only the refill is skipped.
    eng::Handle<YaoSaiBuildModal> self(this);
    // The cost is worked out once, as the dialog opens. The lapse test turns true when the
    // construction ends while the offer is still open.
    dialog->SetCostZuanShi(build->SpeedUpCostZuanShi())
        ->SetLapse([build] { return !build->IsBuilding(); }, nullptr)
        ->Set(title, Base::Util::i18n::I18NTranslation::FormatText(SpeedUpTextId), [self, build] {
            Base::UI::UiSound::Play(LevelUpSound, false);
            build->SetBuildFinish();
            GameRuntimeData::Instance().OpSave();
            if (YaoSaiBuildModal* modal = self.Get()) modal->Refresh();
        });
}

}  // namespace GM
