/*
 * Draws one level card and handles its taps. Initialize attaches the help and chest listeners,
 * while UpdateContent can run many times on the same card, so the listeners read _level at the
 * moment of the tap instead of capturing a row. A chest tap goes to OnChestClick, which either
 * previews the chest or marks it received, grants its goods, saves and redraws the card. Results
 * and chest flags live in GameRuntimeData; the card itself keeps only the level row.
 */
#include "Main/UI/Common/LevelScrollView.h"

#include <cmath>
#include <cstdio>

#include "Base/UI/BaseUi.h"
#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/Tables.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/TipUI.h"
#include "Main/UI/FightRewardPreviewPop.h"
#include "Main/UI/LevelDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

using Base::Util::i18n::I18NTextMeshProUGUI;

namespace {

// The skill materials a random skill material is drawn from.
constexpr int SkillMaterials[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 44};

// Each call draws on its own, so two entries of one chest can name the same material.
MaterialInst RandomSkill(int num) {
    const int n = static_cast<int>(std::size(SkillMaterials));
    return {SkillMaterials[eng::Random::Shared().Range(0, n)], num};
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Gives null for a path the template lacks; Show accepts that null, other callers test for it.
eng::GameObject* LevelCell::ChildAt(const std::string& path) const {
    eng::Transform* t = GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// Negative input counts as 0. Hours are dropped, so 3600 also reads "00:00"; both parts stay below
// 60 and fit the buffer.
std::string LevelCell::MinutesSeconds(int seconds) {
    const int s = std::max(0, seconds);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", s / 60 % 60, s % 60);
    return buffer;
}

// A number outside 1 to 3 can't be claimed, so OnChestClick treats it as a preview, with an empty
// list.
bool LevelCell::CanReceive(const ::LevelInfo& info, int chest) {
    switch (chest) {
        case 1: return info.CanReceiveReward1();
        case 2: return info.CanReceiveReward2();
        case 3: return info.CanReceiveReward3();
        default: return false;
    }
}

std::vector<MaterialInst> LevelCell::ChestRewards(int chest) {
    std::vector<MaterialInst> list;
    switch (chest) {
        case 1: list = {{MaterialInst::ID_JinBi, 300}, RandomSkill(10), RandomSkill(50)}; break;
        case 2: {
            list.push_back({MaterialInst::ID_JinBi, 400});
            const std::vector<int> counts = MyUtil::RandomDistributionMinGuarantee(6, 2, 30);
            // counts[i] goes to material 6 + i, so the ids run from 6 to 11. The size test stops
            // the loop early if fewer counts come back.
            for (int i = 0; i < 6 && i < static_cast<int>(counts.size()); ++i) list.push_back({6 + i, counts[i]});
            list.push_back(RandomSkill(100));
            break;
        }
        case 3: list = {{MaterialInst::ID_JinBi, 500}, RandomSkill(150), {MaterialInst::ID_DuanZhaoShi, 10}}; break;
        default: break;
    }
    return list;
}

// Amounts repeat those of ChestRewards and must be changed together with them. Random entries show
// a general id instead of a draw, as a draw made here would not match the one made on claiming.
std::vector<MaterialInst> LevelCell::ChestPreview(int chest) {
    switch (chest) {
        case 1:
            return {
                {MaterialInst::ID_JinBi, 300}, {MaterialInst::ID_RandomSkill, 10}, {MaterialInst::ID_RandomSkill, 50}};
        case 2:
            return {{MaterialInst::ID_JinBi, 400},
                    {MaterialInst::ID_RandomEquipTuZhi, 30},
                    {MaterialInst::ID_RandomSkill, 100}};
        case 3:
            return {
                {MaterialInst::ID_JinBi, 500}, {MaterialInst::ID_RandomSkill, 150}, {MaterialInst::ID_DuanZhaoShi, 10}};
        default: return {};
    }
}

void LevelCell::Initialize() {
    // The listeners hold this handle rather than a bare pointer, and do nothing once it no longer
    // yields the cell.
    eng::Handle<LevelCell> self(this);
    if (eng::GameObject* help = ChildAt("Help"))
        Base::UI::BaseUi::AddEventListener(help)->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
            LevelCell* cell = self.Get();
            if (!cell || !cell->_level) return;
            LevelDetModal::Show(*cell->_level);
        });
    for (int chest = 1; chest <= 3; ++chest) {
        eng::GameObject* go = ChildAt("RewardList/" + std::to_string(chest));
        if (!go) continue;
        // The listener's own sound is off because OnChestClick plays ClickSound itself, on the
        // preview path only.
        Base::UI::BaseUi::AddEventListener(go)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [self, chest](eng::GameObject*, eng::PointerEventData&) {
                if (LevelCell* cell = self.Get()) cell->OnChestClick(chest);
            });
    }
}

void LevelCell::UpdateContent(const cfg::CfgLevel& itemData) {
    // Stands only for an id the tables lack; the caller's row must then outlive its use here.
    _level = &itemData;
    // The row as the tables hold it (the list's copies move when it is filled again).
    if (const auto* row = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(itemData.Id)) _level = row;
    if (eng::GameObject* name = ChildAt("Name"))
        if (auto* text = name->GetComponent<I18NTextMeshProUGUI>()) text->SetID(itemData.Name);
    GameRuntimeData& data = GameRuntimeData::Instance();
    const ::LevelInfo info = data.LevelInfo(itemData.Id);
    // Everything optional is hidden first, because the switch below only turns on what fits this
    // result. Without the reset, a reused card would keep marks of another level.
    Show(ChildAt("Perfect"), false);
    Show(ChildAt("Time"), false);
    Show(ChildAt("Blood"), false);
    Show(ChildAt("Lock"), !data.IsLevelUnlock(itemData.Id));
    auto marks = [this](int chest, bool on) {
        const std::string at = "RewardList/" + std::to_string(chest);
        Show(ChildAt(at + "/Finish"), on);
        Show(ChildAt(at + "/Get"), on);
    };
    for (int chest = 1; chest <= 3; ++chest) {
        marks(chest, false);
        if (eng::GameObject* image = ChildAt("RewardList/" + std::to_string(chest) + "/Image")) {
            // Clears any angle left from before, since the animator is switched off for a chest
            // that can't be claimed now and would not correct it.
            image->GetTransform().SetLocalRotation(0);
            if (auto* animator = image->GetComponent<eng::Animator>()) animator->SetEnabled(CanReceive(info, chest));
        }
    }
    // An unplayed level keeps all marks hidden. A perfect result can mark all three chests, a
    // success chest 1 and, from 50 percent of blood left, chest 2 (50 counts, 49 doesn't), and a
    // fail none.
    if (info.IsPlayed) {
        switch (info.FinishType) {
            case FinishTypeEnum::Perfect:
                Show(ChildAt("Perfect"), true);
                marks(1, info.IsReceiveReward1);
                marks(2, info.IsReceiveReward2);
                marks(3, info.IsReceiveReward3);
                break;
            case FinishTypeEnum::Fail:
                Show(ChildAt("Time"), true);
                if (eng::GameObject* time = ChildAt("Time"))
                    if (auto* text = time->GetComponent<I18NTextMeshProUGUI>())
                        text->SetSuffix(": " + MinutesSeconds(info.FinishSecond));
                break;
            case FinishTypeEnum::Success:
                Show(ChildAt("Blood"), true);
                if (eng::GameObject* blood = ChildAt("Blood"))
                    if (auto* text = blood->GetComponent<I18NTextMeshProUGUI>())
                        text->SetSuffix(": " + std::to_string(info.HouseRemainBloodPct) + "%");
                marks(1, info.IsReceiveReward1);
                if (info.HouseRemainBloodPct >= 50) marks(2, info.IsReceiveReward2);
                break;
        }
    }
    // Has to follow the switch, which decides whether Time is showing. Time2 is written only when
    // it isn't, and a finish time of 0 gives an empty text rather than "00:00".
    eng::GameObject* time = ChildAt("Time");
    if (!time || !time->ActiveSelf())
        if (eng::GameObject* time2 = ChildAt("Time2"))
            if (auto* text = time2->GetComponent<eng::Text>())
                text->SetText(info.FinishSecond > 0 ? MinutesSeconds(info.FinishSecond) : std::string());
}

void LevelCell::UpdatePosition(float, float localPosition) {
    eng::RectTransform* rect = eng::RectTransform::Of(*GetGameObject());
    if (!rect) return;
    const eng::Vector2 size = rect->SizeDelta();
    const float w = size.X;
    // With w = 500, a card at the centre gets 1.0, one 100 away 0.96 and one 500 away 0.8. A width
    // of 0 or less takes 1.0, which avoids the division.
    const float s = w > 0 ? 0.8f + 0.2f * (w - std::fabs(localPosition)) / w : 1.0f;
    GetTransform().SetLocalScale({s, s, 0});
    rect->SetAnchoredPosition({-localPosition, -size.Y / 2});
    // Later siblings are drawn over earlier ones, so this order puts the centre card above its
    // neighbours.
    if (s > 0.9f)
        GetTransform().SetAsLastSibling();
    else
        GetTransform().SetAsFirstSibling();
}

void LevelCell::OnChestClick(int chest) {
    if (!_level) return;
    GameRuntimeData& data = GameRuntimeData::Instance();
    // A copy, good for the test only. The received flags are written through the stored reference
    // below, which is what OpSave and the redraw rely on.
    const ::LevelInfo info = data.LevelInfo(_level->Id);
    eng::GameObject* anchor = ChildAt("RewardList/" + std::to_string(chest));
    if (!CanReceive(info, chest)) {
        if (anchor) ShowRewardPreview(*anchor, ChestPreview(chest));
        Base::UI::UiSound::Play(ClickSound, true);
        return;
    }
    ::LevelInfo& stored = data.IdToLevelInfos[_level->Id];
    if (chest == 1) stored.IsReceiveReward1 = true;
    if (chest == 2) stored.IsReceiveReward2 = true;
    if (chest == 3) stored.IsReceiveReward3 = true;
    // Drawn once and kept: a second call would draw other materials, and the popup would differ
    // from what was granted.
    const std::vector<MaterialInst> list = ChestRewards(chest);
    data.AddMaterials(list);
    // One save after both the flag and the goods, so this path doesn't save one without the other.
    data.OpSave();
    BuySuccessModal::Show(list, false);
    // Redraws from the changed record, so the chest's marks and animator follow the claim.
    UpdateContent(*_level);
}

void LevelCell::ShowRewardPreview(eng::GameObject& anchor, const std::vector<MaterialInst>& materialInsts) {
    auto prefab = Base::UI::BaseUi::LoadPrefab(PreviewPopPath);
    if (!prefab) return;
    TipUI* tip = TipUI::ShowOnPosition(prefab, anchor.GetTransform().Position(), PreviewOffsetY);
    // Without a prefab or a popup the tap shows nothing; the list is filled in only after the
    // popup exists.
    if (!tip) return;
    if (auto* pop = tip->GetGameObject()->GetComponent<FightRewardPreviewPop>()) pop->Set(materialInsts);
}

}  // namespace GM
