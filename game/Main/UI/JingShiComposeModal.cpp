/*
 * Turns runs of RunSize crystals of one item type and quality into one crystal of the next
 * quality. CalCanComposeJingShiInsts picks the runs from the bag; Show opens the modal only if
 * there are some, and Set lists them. The OK button calls Compose, which picks the runs afresh,
 * swaps them in the record for the new crystals, counts the task and achievements, saves and shows
 * the result. Compose cuts the flat list by position, so it depends on the order the picking
 * produces.
 */
#include "Main/UI/JingShiComposeModal.h"

#include <algorithm>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/JingShiDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {

eng::GameObject* ChildOf(eng::GameObject& item, const char* path) {
    eng::Transform* t = item.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void ShowTip(const char* id) { Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(id)); }

}  // namespace

// Returns true only when the modal is open and filled. An empty bag of candidates gives a tip, a
// modal that cannot be opened a log entry, and both return false.
bool JingShiComposeModal::Show() {
    const auto candidates = CalCanComposeJingShiInsts();
    if (candidates.empty()) {
        ShowTip(NothingTip);
        return false;
    }
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<JingShiComposeModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("JingShiComposeModal: ") + TemplatePath + " cannot be opened");
        return false;
    }
    modal->Set(candidates);
    return true;
}

// The result is flat, but each stretch of RunSize entries, counted from the start, shares one item
// type and quality. Groups come in the order they are first met, and members in bag order.
std::vector<JingShiInstPtr> JingShiComposeModal::CalCanComposeJingShiInsts() {
    struct Group {
        int EquipType, Quality;
        std::vector<JingShiInstPtr> Members;
    };
    std::vector<Group> groups;
    for (const JingShiInstPtr& c : GameRuntimeData::Instance().JingShiInsts) {
        // Locked crystals are never offered, nor are those above TopComposeQuality; crystals of
        // unknown kind drop out just below.
        if (!c || c->Quality > TopComposeQuality || c->IsLock) continue;
        const cfg::CfgJingShi* row = JingShiKinds::Find(*c);
        if (!row) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.EquipType == row->EquipType && g.Quality == c->Quality;
        });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{row->EquipType, c->Quality, {}});
        it->Members.push_back(c);
    }
    std::vector<JingShiInstPtr> out;
    for (const Group& g : groups) {
        // Whole runs only: with a RunSize of 5, a group of 12 gives 2 runs, so its first 10
        // members go out and the last 2 stay behind. A group smaller than RunSize adds nothing.
        const size_t runs = g.Members.size() / RunSize;
        out.insert(out.end(), g.Members.begin(), g.Members.begin() + static_cast<std::ptrdiff_t>(runs * RunSize));
    }
    return out;
}

// The quality icon is set even for an unknown kind; the type icon is then hidden, the crystal
// logged and null returned.
const cfg::CfgJingShi* JingShiComposeModal::SetItemPictures(eng::GameObject& item, const JingShiInst& inst) {
    if (auto* image = item.GetComponent<eng::Image>()) image->SetSprite(GameUtils::LoadJingShiIcon(inst.Quality));
    const cfg::CfgJingShi* row = JingShiKinds::Find(inst);
    eng::GameObject* type = ChildOf(item, "Type");
    ScreenTexts::Show(type, row != nullptr);
    if (!row) {
        eng::Log::Error("crystal \"" + inst.Id + "\" has unknown kind " + std::to_string(inst.DataId));
        return nullptr;
    }
    if (auto* image = type ? type->GetComponent<eng::Image>() : nullptr)
        image->SetSprite(GameUtils::LoadJingShiEquipIcon(row->EquipType));
    return row;
}

void JingShiComposeModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        Compose();
    });
    AddEventListener("Content/CancelBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

// Replaces the shown list and remembers the candidates, which Compose later compares with the bag.
void JingShiComposeModal::Set(const std::vector<JingShiInstPtr>& canComposeJingShiInsts) {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("JingShiComposeModal: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    for (const JingShiInstPtr& c : canComposeJingShiInsts) {
        if (!c) continue;
        eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list->GetTransform());
        if (!item) {
            eng::Log::Error(std::string("JingShiComposeModal: the template \"") + ItemPath +
                            "\" cannot be instantiated");
            break;
        }
        SetItemPictures(*item, *c);
        ScreenTexts::Show(ChildOf(*item, "New"), false);
        // The listener shares ownership of the crystal, so its details can still be opened if it
        // leaves the bag meanwhile.
        AddEventListener(item)->OnClick.AddListener(
            [c](eng::GameObject*, eng::PointerEventData&) { JingShiDetModal::Show(*c); });
    }
    _canComposeJingShiInsts = canComposeJingShiInsts;
}

std::vector<JingShiInstPtr> JingShiComposeModal::Compose() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // The bag may have changed since the list was made (a crystal socketed, locked or washed): the press
    // consumes what can be composed now.
    std::vector<JingShiInstPtr> runs = CalCanComposeJingShiInsts();
    // The comparison goes by pointer and order, not by content: a replaced or moved crystal counts
    // as a change, one altered in place does not unless it alters the selection.
    if (runs != _canComposeJingShiInsts) eng::Log::Info("JingShiComposeModal: the bag changed; candidates recomputed");
    _canComposeJingShiInsts = runs;
    std::vector<JingShiInstPtr> made;
    for (size_t at = 0; at + RunSize <= runs.size(); at += RunSize) {
        // The reference outlives the erase below because runs still owns the crystal.
        const JingShiInst& first = *runs[at];
        const int quality = first.Quality + 1;
        const int equipType = first.Data().EquipType;
        // Checked before anything is removed, so that no crystal is lost for a kind the tables lack.
        const auto kinds = JingShiKinds::OfQualityAndType(quality, equipType);
        if (kinds.empty()) {
            eng::Log::Error("JingShiComposeModal: no crystal kind of quality " + std::to_string(quality) +
                            " for item type " + std::to_string(equipType) + "; those five stay in the bag");
            continue;
        }
        // The pick is even over the list's indexes and needs Range to leave out its upper bound:
        // with 3 kinds the index must be 0, 1 or 2.
        const cfg::CfgJingShi* kind =
            kinds[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(kinds.size())))];
        // Removes by pointer, so another crystal with the same values stays in the bag.
        for (size_t i = at; i < at + RunSize; ++i) std::erase(record.JingShiInsts, runs[i]);
        made.push_back(std::make_shared<JingShiInst>(kind->Id, quality));
    }
    if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    // Also reached when every run lacked a target kind. Nothing has been removed then, so
    // returning without counting or saving leaves the record as it was.
    if (made.empty()) {
        ShowTip(NothingTip);
        return made;
    }
    record.FinishTask(DailyTaskId, 1);
    // The task above is reported once per press, whereas this grows by each crystal made: 10
    // consumed in runs of 5 add 2.
    record.JingHeComposeCount += static_cast<int64_t>(made.size());
    for (int id : AchievementIds) TableHelper::Report(id);
    record.AddJingShis(made);
    // New crystals are granted: saved at once.
    record.OpSave();
    BuySuccessModal::Show(made, false);
    return made;
}

}  // namespace GM
