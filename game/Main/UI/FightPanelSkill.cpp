// The battle screen's skill offers, the chosen-skill bar and its cooldown and duration displays.
#include <charconv>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/UI/FightPanel.h"
#include "SDK/AdManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {

using Base::Util::i18n::I18NTranslation;
using Main::Fight::BattleState;
using Main::Fight::FightManager;

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

eng::GameObject* ChildOf(eng::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    eng::Transform* t = go->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// A missing child is ignored silently, unlike in CardSprite and CardText, which log an error.
void CardActive(eng::GameObject* root, const std::string& path, bool on) {
    if (eng::GameObject* go = ChildOf(root, path)) go->SetActive(on);
}

void CardSprite(eng::GameObject* root, const std::string& path, const std::string& sprite) {
    eng::GameObject* go = ChildOf(root, path);
    if (auto* image = go ? go->GetComponent<eng::Image>() : nullptr)
        image->SetSprite(sprite);
    else
        eng::Log::Error("FightPanel: no image at \"" + path + "\"");
}

void CardText(eng::GameObject* root, const std::string& path, const std::string& text) {
    eng::GameObject* go = ChildOf(root, path);
    if (auto* t = go ? go->GetComponent<eng::Text>() : nullptr)
        t->SetText(text);
    else
        eng::Log::Error("FightPanel: no text at \"" + path + "\"");
}

}  // namespace

// Puts each part of a comma-separated description on its own line. Commas followed by a space are
// reduced first, as the new line would otherwise begin with that space: "A, B，C" becomes "A,B，C"
// and then "A<br>B<br>C".
std::string FightPanel::BreakLines(std::string text) {
    ReplaceAll(text, ", ", ",");
    ReplaceAll(text, "， ", ",");
    ReplaceAll(text, ",", "<br>");
    ReplaceAll(text, "，", "<br>");
    ReplaceAll(text, "、", "<br>");
    return text;
}

void FightPanel::UpdateRefreshRemainTip() {
    // Shows what is left, not what is used: 1 refresh used out of 3 gives "2/3".
    const std::string count = std::to_string(_refreshNum - _refreshCounter) + "/" + std::to_string(_refreshNum);
    eng::GameObject* tip = Child("Skill/RemainTip");
    if (auto* label = tip ? tip->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>() : nullptr)
        label->SetSuffix(count);
    else
        SetText("Skill/RemainTip", count);
}

// The index counts live cards only. With two old cards still being destroyed in front of three new
// ones, Card(0) is the third child.
eng::GameObject* FightPanel::Card(size_t index) const {
    eng::GameObject* list = Child("Skill/List");
    if (!list) return nullptr;
    // Cards of an earlier list that are being destroyed do not count.
    size_t k = 0;
    for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
        eng::GameObject* card = list->GetTransform().GetChild(i)->GetGameObject();
        if (card->IsDestroying()) continue;
        if (k++ == index) return card;
    }
    return nullptr;
}

// Shows a new offer, both for a fresh choice and after a refresh. The refresh controls are updated
// even when the list of ids is empty, but the cards on screen then stay as they are.
void FightPanel::UpdateChooseSkillList(const std::vector<int>& chooseSkillIds) {
    std::string line = "ChooseSkillIds:";
    for (size_t i = 0; i < chooseSkillIds.size(); ++i) line += (i ? "," : "") + std::to_string(chooseSkillIds[i]);
    eng::Log::Info(line);
    const bool refreshLeft = _refreshCounter < _refreshNum;
    Show("Skill/AdBtn", refreshLeft);
    Show("Skill/RemainTip", refreshLeft);
    if (chooseSkillIds.empty()) return;
    Show("Skill", true);
    eng::GameObject* list = Child("Skill/List");
    if (!list) return;
    ClearChild(list);
    _offerIds.clear();
    // The new cards have to accept a tap again, and ChooseCard refuses one while this is set.
    _choosing = false;
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    for (int id : chooseSkillIds) {
        const cfg::CfgSkill* row = skills.GetOrDefault(id);
        if (!row) {
            eng::Log::Error("FightPanel: offered skill " + std::to_string(id) + " is not in the skill table");
            // An unknown id gets neither a card nor an entry in _offerIds, so the entries keep the
            // order of the live cards: _offerIds[i] belongs to Card(i).
            continue;
        }
        eng::GameObject* card = eng::Templates::Instantiate(SkillItemPath, &list->GetTransform());
        if (!card) {
            eng::Log::Error(std::string("FightPanel: the card template \"") + SkillItemPath + "\" cannot be made");
            return;
        }
        FillCard(*card, *row);
        _offerIds.push_back(id);
        eng::Handle<FightPanel> self(this);
        // Copied into the listener as a plain number, so a click does not depend on the table row.
        const int skillId = row->Id;
        AddEventListener(card)->OnClick.AddListener([self, skillId](eng::GameObject* go, eng::PointerEventData&) {
            if (FightPanel* p = self.Get()) p->ChooseCard(go, skillId);
        });
    }
}

// Fills one card in either of two looks: the weapon line shows the saved weapon's picture, any
// other skill its own. The New mark is set explicitly in both cases.
void FightPanel::FillCard(eng::GameObject& card, const cfg::CfgSkill& row) {
    const bool weaponLine = row.MainId == WeaponLineSkillId;
    CardActive(&card, "Weapon", weaponLine);
    CardActive(&card, "Skill", !weaponLine);
    std::string desc;
    if (weaponLine) {
        CardSprite(&card, "Weapon/Icon", "Weapon/" + std::to_string(GameRuntimeData::Instance().WeaponId) + "skill");
        CardActive(&card, "New", false);
        desc = BreakLines(I18NTranslation::FormatText(row.Desc));
    } else {
        // Upgrades share the icon of their line: a row with Id 1203 and MainId 1200 uses
        // "Skill/1200". A row without a positive MainId uses its own Id.
        CardSprite(&card, "Skill/Icon", "Skill/" + std::to_string(row.MainId > 0 ? row.MainId : row.Id));
        // The first row of a line is offered as a new skill, with the "new" text and its name as
        // the description. Later rows show what they change.
        const bool fresh = row.MainId == row.Id;
        CardActive(&card, "New", fresh);
        desc = fresh ? I18NTranslation::FormatText(NewSkillTextId) + " " + I18NTranslation::FormatText(row.Name)
                     : BreakLines(I18NTranslation::FormatText(row.Desc));
    }
    CardText(&card, "Desc", desc);
    eng::GameObject* name = ChildOf(&card, "Name");
    // A translated label gets the text id and a plain text the finished translation.
    if (auto* label = name ? name->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>() : nullptr)
        label->SetID(row.Name);
    else
        CardText(&card, "Name", I18NTranslation::FormatText(row.Name));
}

// Grows the tapped card, shrinks the others away and hands the choice to the battle when the
// growing ends. The _choosing flag also keeps OnRefreshClick from replacing the cards meanwhile.
void FightPanel::ChooseCard(eng::GameObject* tapped, int skillId) {
    if (_choosing || !tapped) return;
    _choosing = true;
    eng::GameObject* list = Child("Skill/List");
    if (!list) return;
    eng::Handle<FightPanel> self(this);
    eng::TweenPtr grow;
    for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
        eng::GameObject* card = list->GetTransform().GetChild(i)->GetGameObject();
        // Every card stops listening at once: a second tap does nothing.
        for (auto* listener : card->GetComponents<Base::UI::UIEventListener>()) listener->OnClick.RemoveAllListeners();
        // Only the tapped card's tween is kept in grow, because the choice must be reported once
        // and not for each card. Unscaled time lets the cards move while the battle stands still.
        if (card == tapped)
            grow = eng::Tweens::Scale(card, eng::Vector3{1.2f, 1.2f, 1}, ChooseSeconds)->SetUnscaledTime();
        else
            ManageTween(eng::Tweens::Scale(card, eng::Vector3{0, 0, 0}, ChooseSeconds)->SetUnscaledTime());
    }
    if (!grow) return;
    grow->OnComplete([self, skillId] {
        FightPanel* p = self.Get();
        if (!p) return;
        // The panel is hidden and its state reset before ChooseSkill is called. If that call leads
        // to another offer, the new cards and flags are not wiped afterwards.
        p->Show("Skill", false);
        p->_offerIds.clear();
        p->_choosing = false;
        if (BattleState* fm = BattleState::Current()) fm->ChooseSkill(skillId, 0);
    });
    ManageTween(grow);
}

// Asks for a video and draws new skills only in its reward callback, so a video that earns no
// reward uses up no refresh.
void FightPanel::OnRefreshClick() {
    if (_refreshCounter >= _refreshNum || _choosing) return;
    eng::Handle<FightPanel> self(this);
    Base::Util::AdManager::Show(
        [self] {
            FightPanel* p = self.Get();
            BattleState* fm = BattleState::Current();
            if (!p || !fm) return;
            std::vector<int> ids = fm->GenerateChooseSkillIds();
            // An empty draw leaves the cards and the budget as they were.
            if (ids.empty()) return;
            // Counted before the two updates, since both read the counter. When the last refresh
            // is used, UpdateChooseSkillList then hides the button and the tip.
            ++p->_refreshCounter;
            p->UpdateRefreshRemainTip();
            p->UpdateChooseSkillList(ids);
        },
        Base::Util::AdType::Level1);
}

// Fills the bar's slots from the front, in the order of the list. The weapon line has its own
// level text and takes no slot.
void FightPanel::OnSkillChange(const FightManager::SkillChooseList& infos) {
    eng::GameObject* list = _chooseSkillList.Get();
    int k = 0;
    for (const auto& [id, info] : infos) {
        if (!info) continue;
        if (id == WeaponLineSkillId) {
            SetText("Weapon/Level", GameUtils::LvText(true) + std::to_string(info->Level()));
            continue;
        }
        if (!list || k >= list->GetTransform().ChildCount()) {
            eng::Log::Error("FightPanel: no slot left for skill " + std::to_string(id));
            continue;
        }
        eng::GameObject* slot = list->GetTransform().GetChild(k++)->GetGameObject();
        // The slot's name is its link to the skill: SlotOf finds the slot by it, and OnSlotDown
        // reads the id back from it.
        slot->SetName(std::to_string(id));
        CardActive(slot, "Image", true);
        const std::string sprite = "Skill/" + std::to_string(id) + "fight";
        CardSprite(slot, "Image", sprite);
        // The same picture lies on both images; OnSkillCoolDown changes the fill of the Value one.
        CardSprite(slot, "Image/Value", sprite);
        CardActive(slot, "Level", true);
        CardText(slot, "Level", std::to_string(info->Level()));
    }
}

// Returns null for a skill that OnSkillChange has not given a slot, and the displays below then do
// nothing.
eng::GameObject* FightPanel::SlotOf(int skillId) const {
    eng::GameObject* list = _chooseSkillList.Get();
    if (!list) return nullptr;
    eng::Transform* slot = list->GetTransform().TryFind(std::to_string(skillId));
    return slot ? slot->GetGameObject() : nullptr;
}

void FightPanel::OnSkillCoolDown(int skillId, float coolDownTime, float remainTime) {
    eng::GameObject* value = ChildOf(SlotOf(skillId), "Image/Value");
    auto* image = value ? value->GetComponent<eng::Image>() : nullptr;
    if (!image) return;
    // With 3 of 12 seconds left the fill starts at 0.25 and runs down to 0 in those 3 seconds. A
    // cooldown of zero gives an empty fill instead of a division by zero.
    image->SetFillAmount(coolDownTime > 0 ? remainTime / coolDownTime : 0.0f);
    // An earlier sweep on this image has to stop first, or two tweens would set the fill at once.
    // The new one does not ask for unscaled time, so it follows the battle's time scale.
    eng::Tweens::Kill(image);
    eng::UiTweens::FillAmount(*image, 0, std::max(0.0f, remainTime))->SetEase(eng::Ease::Linear);
}

// Runs the opposite way to the cooldown: the bar fills from 0 to 1 over the duration and is then
// hidden.
void FightPanel::OnSkillDuration(int skillId, float duration) {
    eng::GameObject* slot = SlotOf(skillId);
    eng::GameObject* bar = ChildOf(slot, "Duration");
    eng::GameObject* value = ChildOf(slot, "Duration/Value");
    auto* image = value ? value->GetComponent<eng::Image>() : nullptr;
    if (!bar || !image) return;
    bar->SetActive(true);
    image->SetFillAmount(0);
    // When the skill starts again early, the old fill would otherwise run to its end and hide the
    // bar while the new duration still lasts.
    eng::Tweens::Kill(image);
    // The slot may be destroyed before the fill ends, so the callback checks a handle and not a
    // raw pointer.
    eng::Handle<eng::GameObject> barHandle(bar);
    eng::UiTweens::FillAmount(*image, 1, std::max(0.0f, duration))->SetEase(eng::Ease::Linear)->OnComplete([barHandle] {
        if (eng::GameObject* b = barHandle.Get()) b->SetActive(false);
    });
}

// Shows the attack range of the skill in the pressed slot around the house, until OnSlotUp hides
// it.
void FightPanel::OnSlotDown(eng::GameObject* slot) {
    BattleState* fm = BattleState::Current();
    if (!fm || !slot) return;
    const std::string& name = slot->Name();
    int id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number. A slot not yet named by OnSkillChange, or a name such as
    // "12a", is ignored.
    if (ec != std::errc() || end != name.data() + name.size()) return;
    Main::Fight::SkillChooseInfo* info = fm->SkillChooseInfo(id);
    if (!info) return;
    // AttackRange is stored in pixels, while ShowRange is given world units.
    if (Main::Fight::HouseController* house = fm->House())
        house->ShowRange(GameUtils::ConvertPxToUnit(info->Skill().AttackRange));
}

// Needs no slot or id, since it hides whatever range the house is showing.
void FightPanel::OnSlotUp() {
    if (BattleState* fm = BattleState::Current())
        if (Main::Fight::HouseController* house = fm->House()) house->HideRange();
}

}  // namespace GM
