/*
 * Builds the entries for the chosen page and type filter, and pays one-time diamonds for met
 * kinds. The page is kept in a field, while the filter lives in the toggles and is read back
 * through Filter on each Refresh. Two id lists on the record drive an entry's look:
 * ZombieUnlockIds says whether the kind is met, ZombieRewardReceivedIds whether it is paid.
 * TapKind and ClaimAll both add to the second list, so a kind paid by one is skipped by the other.
 */
#include "Main/UI/ZombiePanel.h"

#include <algorithm>
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/ZombieDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Catalogues.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Pages count from 0 in code but from 1 in the object names: page 2 is "PageList/Page3".
std::string PagePath(int page) { return "PageList/Page" + std::to_string(page + 1); }

// A point 50 pixels to the right of the object, converted to world units; used as the position
// passed to ClickReceive.
eng::Vector3 RightOf(eng::GameObject& go) {
    eng::Vector3 pos = go.GetTransform().Position();
    pos.X += GameUtils::ConvertPxToUnit(50);
    return pos;
}

void SetSkeleton(eng::GameObject* go, int id, bool black) {
    auto* skeleton = go ? go->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    GameUtils::SetZombieIcon(*skeleton, id);
    if (black) GameUtils::SetZombieBlack(*skeleton, id);
}

}  // namespace

// An id that is not in the table falls through to 10, so the result is never 0; ClaimAll relies on
// that.
int ZombiePanel::ZombieRewardZuanshi(int dataId) {
    const cfg::CfgZombie* z = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(dataId);
    if (z && z->Type == "2") return 30;
    if (z && z->Type == "3") return 50;
    return 10;
}

// Drops rows without a name and ids from FirstUnlistedId (69) up, so 68 can be listed and 69
// cannot. The pointers refer to the table's own rows and are valid only as long as those rows are.
std::vector<const cfg::CfgZombie*> ZombiePanel::Kinds(const std::string& type) {
    std::vector<const cfg::CfgZombie*> kinds;
    for (const cfg::CfgZombie& z : Base::Util::TablesUtil::Tables().TbZombie().DataList())
        if (!z.Name.empty() && z.Id < FirstUnlistedId && (type.empty() || z.Type == type)) kinds.push_back(&z);
    return kinds;
}

void ZombiePanel::Awake() {
    for (int page = 0; page < Pages; ++page)
        AddEventListener(PagePath(page))->OnClick.AddListener([this, page](eng::GameObject*, eng::PointerEventData&) {
            SetCurrentPage(page);
        });
    AddEventListener("OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ClaimAll(); });
    for (const char* type : {"1", "2", "3"}) {
        const std::string path = std::string("TypeList/") + type;
        const bool boss = std::string(type) == "3";
        AddEventListener(path)->OnClick.AddListener([this, path, boss](eng::GameObject*, eng::PointerEventData&) {
            // The tapped type is the filter whichever of the toggle's and this handler runs first.
            if (auto* toggle = ChildComponent<eng::Toggle>(path)) toggle->SetIsOn(true);
            // The boss filter hides the third and fourth page buttons, leaving two pages of nine;
            // the other types show them again.
            st::Show(Child(PagePath(2)), !boss);
            st::Show(Child(PagePath(3)), !boss);
            // Must follow SetIsOn, since the Refresh it triggers reads the filter from the
            // toggles. Going back to page 0 also avoids staying on a page whose button was just
            // hidden.
            SetCurrentPage(0);
        });
    }
}

void ZombiePanel::OnEnable() { SetCurrentPage(0); }

void ZombiePanel::SetCurrentPage(int page) {
    _currentPage = page;
    for (int i = 0; i < Pages; ++i) st::Show(Child(PagePath(i) + "/Select"), i == page);
    Refresh();
}

// The toggle's object name doubles as the type value, so renaming the objects under TypeList would
// break the filter. With no toggle on, the result is "", which Kinds takes as every type.
std::string ZombiePanel::Filter() const {
    eng::GameObject* list = Child("TypeList");
    auto* group = list ? list->GetComponent<eng::ToggleGroup>() : nullptr;
    eng::Toggle* on = group ? group->GetFirstActiveToggle() : nullptr;
    return on ? on->GetGameObject()->Name() : "";
}

void ZombiePanel::RefreshOkBtn() {
    if (auto* button = ChildComponent<eng::Button>("OkBtn"))
        button->SetInteractable(GameRuntimeData::Instance().ZombieHasUnReceiveReward());
}

void ZombiePanel::Refresh() {
    RefreshOkBtn();
    const std::string type = Filter();
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("ZombiePanel: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    const std::vector<const cfg::CfgZombie*> kinds = Kinds(type);
    const GameRuntimeData& record = GameRuntimeData::Instance();
    const int count = static_cast<int>(kinds.size());
    // Runs over all nine slots of the page, even past the end of kinds, because the boss filter
    // fills the slots after the last kind with placeholders.
    for (int i = _currentPage * PageSize; i < _currentPage * PageSize + PageSize; ++i) {
        if (i < count) {
            const cfg::CfgZombie& z = *kinds[i];
            eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
            if (!item) continue;
            const bool met = Contains(record.ZombieUnlockIds, z.Id);
            st::Show(Under(*item, "Lock"), !met);
            // Lock/Boss is for placeholders only, so it is hidden for every real kind.
            st::Show(Under(*item, "Lock/Boss"), false);
            auto* listener = AddEventListener(item);
            if (met) {
                st::SetText(Under(*item, "Name"), Base::Util::i18n::I18NTranslation::FormatText(z.Name));
                st::Show(Under(*item, "Icon"), true);
                SetSkeleton(Under(*item, "Icon"), z.Id, false);
                // The reward mark stays until the kind's id is in the received list.
                st::Show(Under(*item, "Reward"), !Contains(record.ZombieRewardReceivedIds, z.Id));
                const cfg::CfgZombie* row = &z;
                // The handler reaches the panel through a checked handle, and the row by a pointer
                // into the table, not into the local kinds vector, which is gone by the time of a
                // tap.
                eng::Handle<ZombiePanel> self(this);
                listener->OnClick.AddListener([self, row](eng::GameObject* go, eng::PointerEventData&) {
                    if (ZombiePanel* panel = self.Get()) panel->TapKind(*row, *go);
                });
            } else {
                // A kind not met gets a masked name and a black figure under Lock, and no tap
                // action.
                st::SetText(Under(*item, "Name"), "????");
                st::Show(Under(*item, "Icon"), false);
                st::Show(Under(*item, "Reward"), false);
                st::Show(Under(*item, "Lock/Icon"), true);
                SetSkeleton(Under(*item, "Lock/Icon"), z.Id, true);
            }
        } else if (type == "3") {
            // Placeholder numbers start at 1 right after the last real boss and run on across
            // pages: with 5 bosses, slot 5 shows ZombieBoss/1, and slot 9, the first on the second
            // page, shows ZombieBoss/5.
            const std::string sprite = "ZombieBoss/" + std::to_string(i - count + 1);
            // The existing sprites decide how many placeholders appear; a number without one
            // leaves its slot out.
            if (!eng::Sprites::Exists(sprite)) continue;
            eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
            if (!item) continue;
            st::SetText(Under(*item, "Name"), "????");
            st::Show(Under(*item, "Lock"), true);
            st::Show(Under(*item, "Lock/Boss"), true);
            if (eng::GameObject* boss = Under(*item, "Lock/Boss"))
                if (auto* image = boss->GetComponent<eng::Image>()) {
                    image->SetSprite(sprite);
                    image->SetNativeSize();
                }
            st::Show(Under(*item, "Icon"), false);
            st::Show(Under(*item, "Lock/Icon"), false);
            st::Show(Under(*item, "Reward"), false);
            AddEventListener(item);
        }
    }
}

// The first tap pays and a later one opens the detail. The id is booked and saved before the
// diamonds are handed out, so another tap finds the kind already paid.
void ZombiePanel::TapKind(const cfg::CfgZombie& zombie, eng::GameObject& entry) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (Contains(record.ZombieRewardReceivedIds, zombie.Id)) {
        ZombieDetModal::Show(zombie, false);
        return;
    }
    record.ZombieRewardReceivedIds.push_back(zombie.Id);
    record.OpSave();
    st::Show(Under(entry, "Reward"), false);
    ClickReceive(RightOf(entry), MaterialInst::ID_ZuanShi, ZombieRewardZuanshi(zombie.Id));
    GameRuntimeData::OnUpdateMainTabTip.Invoke();
    // Only this entry has changed, so the button is updated without rebuilding the list.
    RefreshOkBtn();
}

void ZombiePanel::ClaimAll() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    int sum = 0;
    for (int id : record.ZombieUnlockIds) {
        // Ids added during this loop are seen by the check, so an id listed twice is still paid
        // once. The loop walks the unlock list and appends to the other, so its iterators stay
        // valid.
        if (Contains(record.ZombieRewardReceivedIds, id)) continue;
        record.ZombieRewardReceivedIds.push_back(id);
        // Unpaid kinds of types "1", "2" and "3", one each, add up to 10 + 30 + 50 = 90, paid in
        // one go.
        sum += ZombieRewardZuanshi(id);
    }
    // Each reward is at least 10, so a sum of 0 means nothing was unpaid and nothing was added.
    if (sum == 0) return;
    if (eng::GameObject* ok = Child("OkBtn")) ClickReceive(RightOf(*ok), MaterialInst::ID_ZuanShi, sum);
    GameRuntimeData::OnUpdateMainTabTip.Invoke();
    Refresh();
}

}  // namespace GM
