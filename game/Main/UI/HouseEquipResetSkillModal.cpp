/*
 * Replaces one affix id in the shared device record after payment. Set only stores the device and
 * the index; Ok checks them against the device and its table row, checks that a draw is possible,
 * takes the diamonds, writes the new id, saves and closes. The button's own sound is switched off
 * because Ok picks the sound to suit the outcome.
 */
#include "Main/UI/HouseEquipResetSkillModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

void HouseEquipResetSkillModal::Awake() {
    AddEventListener("Content/OkBtn")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Ok(); });
}

void HouseEquipResetSkillModal::Set(HouseEquipInstPtr equipInst, int skillIndex) {
    _equipInst = std::move(equipInst);
    _skillIndex = skillIndex;
}

void HouseEquipResetSkillModal::Ok() {
    if (!_equipInst) return;
    HouseEquipInst& d = *_equipInst;
    const auto* row = Base::Util::TablesUtil::Tables().TbHouseEquip().GetOrDefault(d.DataId);
    // With three affixes the indexes 0 to 2 pass. A missing table row stops here too, since its
    // Type is needed for the draw below.
    if (_skillIndex < 0 || _skillIndex >= static_cast<int>(d.SkillIds.size()) || !row) {
        eng::Log::Error("HouseEquipResetSkillModal: device " + std::to_string(d.DataId) + " has no affix " +
                        std::to_string(_skillIndex));
        return;
    }
    // The diamonds buy a draw only when some affix can be drawn.
    if (HouseEquipInst::QualitySkillIds(d.Quality, row->Type).empty()) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    // A failed payment leaves the affix as it was and this modal open under the store.
    if (!record.CostZuanShi(Cost)) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        BuyZuanShiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(HouseEquipDetModal::LevelUpSound, false);
    // Only an id above 0 counts as a drawn affix and overwrites the old one.
    if (const int id = HouseEquipInst::RandomSkillByQuality(d.Quality, row->Type); id > 0) {
        d.SkillIds[static_cast<size_t>(_skillIndex)] = id;
        record.OpSave();
    }
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
