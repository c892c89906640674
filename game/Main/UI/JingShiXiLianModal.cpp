/*
 * Shows one crystal with its wash price and redraws its kind on request. Set stores the crystal
 * and calls Refresh, which draws everything from the crystal and the current material count. Wash
 * changes the stored crystal in place and calls Refresh again, so the modal is ready for the next
 * press.
 */
#include "Main/UI/JingShiXiLianModal.h"

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;
using Base::Util::i18n::I18NTranslation;

void JingShiXiLianModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        Wash();
    });
    AddEventListener("Content/Cost")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(JingShiInst::XiLianMaterialId);
    });
}

void JingShiXiLianModal::Set(const JingShiInstPtr& jingShiInst) {
    _jingShiInst = jingShiInst;
    Refresh();
}

void JingShiXiLianModal::Refresh() {
    if (!_jingShiInst) return;
    const JingShiInst& c = *_jingShiInst;
    if (auto* icon = ChildComponent<eng::Image>("Content/Icon")) icon->SetSprite(GameUtils::LoadJingShiIcon(c.Quality));
    st::Show(Child("Content/Icon/New"), false);
    const cfg::CfgJingShi* row = JingShiKinds::Find(c);
    // A kind missing from the tables hides the type picture and blanks the description, so nothing
    // from an earlier crystal stays visible.
    st::Show(Child("Content/Icon/Type"), row != nullptr);
    if (row) {
        if (auto* type = ChildComponent<eng::Image>("Content/Icon/Type"))
            type->SetSprite(GameUtils::LoadJingShiEquipIcon(row->EquipType));
        st::SetText(Child("Content/Desc"), I18NTranslation::FormatText(row->Desc, c.DescParams()));
    } else {
        eng::Log::Error("JingShiXiLianModal: crystal \"" + c.Id + "\" has unknown kind " + std::to_string(c.DataId));
        st::SetText(Child("Content/Desc"), "");
    }
    // The owned amount is read anew on each refresh, so the cost display follows what the previous
    // wash spent.
    if (eng::GameObject* cost = Child("Content/Cost"))
        if (auto* widget = cost->GetComponent<MaterialCost>())
            widget->SetCost(c.XiLianCost(), GameRuntimeData::Instance().MaterialNum(JingShiInst::XiLianMaterialId));
}

bool JingShiXiLianModal::Wash() {
    if (!_jingShiInst) return false;
    JingShiInst& c = *_jingShiInst;
    const cfg::CfgJingShi* row = JingShiKinds::Find(c);
    if (!row) {
        eng::Log::Error("JingShiXiLianModal: crystal \"" + c.Id + "\" has unknown kind " + std::to_string(c.DataId));
        return false;
    }
    // The candidates are collected before any material is taken, so an unknown kind or an empty
    // choice costs the player nothing.
    const auto kinds = JingShiKinds::OfQualityAndType(c.Quality, row->EquipType);
    if (kinds.empty()) {
        eng::Log::Error("JingShiXiLianModal: no crystal kind of quality " + std::to_string(c.Quality) +
                        " for item type " + std::to_string(row->EquipType));
        return false;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    // This is the last check that can fail; once the cost is accepted, the wash runs through to
    // the end.
    if (!record.CostMaterial(JingShiInst::XiLianMaterialId, c.XiLianCost())) {
        Base::Util::TipHook::ShowTip(I18NTranslation::FormatText(ShortTip));
        return false;
    }
    Base::UI::UiSound::Play(WashSound, false);
    // Only the kind id changes. The same kind may be drawn again, and that still counts as a paid
    // wash and returns true.
    c.DataId = kinds[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(kinds.size())))]->Id;
    // Saving after the assignment puts the payment and the new kind into the same save; listeners
    // and the display are updated afterwards.
    record.OpSave();
    GameRuntimeData::OnJingShiChange();
    Refresh();
    return true;
}

}  // namespace GM
