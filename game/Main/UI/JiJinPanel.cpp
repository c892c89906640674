/*
 * Builds the fund's rows from the level table and the player's record, and pays out a tile when it
 * is clicked. Refresh sets the head of the panel and rebuilds the list through AddRow; it runs
 * when the panel is enabled and again from the advert buttons' callback. The Tracks table drives
 * the three tiles of a row, so drawing, locking and claiming share one code path. ScrollToPlayer
 * finds its row by the name AddRow gave it, so it needs a list that is already filled.
 */
#include "Main/UI/JiJinPanel.h"

#include <algorithm>
#include <vector>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLevelUp.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/RewardRows.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace GM {

namespace {

using RewardRows::Find;

// The pictures a row above the player's level shows grey ("" is the row's own).
constexpr const char* GreyPaths[] = {"",      "Free",        "Free/Image", "Mid",   "Mid/Image", "Mid/Lock",
                                     "Right", "Right/Image", "Right/Lock", "Level", "Line",      "Line2"};

// One reward column: its child name in the row, the record's list of claimed levels and the
// material it pays. The list is a pointer to member, so the same entry works for reading a const
// record and for writing the live one.
struct Track {
    const char* Tile;
    std::vector<int> GameRuntimeData::*Received;
    int MaterialId;
};

// The order matters: the index is also the track number in TrackOpen and the position in AddRow's
// counts. Click listeners keep references to these entries, which works because the array lives as
// long as the program.
const Track Tracks[] = {
    {"Free", &GameRuntimeData::JiJin1ReceivedLevels, MaterialInst::ID_JinBi},
    {"Mid", &GameRuntimeData::JiJin2ReceivedLevels, MaterialInst::ID_ZuanShi},
    {"Right", &GameRuntimeData::JiJin3ReceivedLevels, MaterialInst::ID_ZuanShi},
};

bool Has(const std::vector<int>& list, int level) { return std::find(list.begin(), list.end(), level) != list.end(); }

// Track 0 needs no unlocking; 1 reads the JiJin2 flag and any other number the JiJin3 flag.
bool TrackOpen(const GameRuntimeData& record, int track) {
    return track == 0 || (track == 1 ? record.JiJin2IsUnlock : record.JiJin3IsUnlock);
}

}  // namespace

// Needs exactly two parts and a count that is not negative: "7,25" gives 25, while "25" and "7,-3"
// are logged and give 0. "7,0" also gives 0, but without a log entry.
int JiJinPanel::FundCount(const std::string& text) {
    const auto parts = cfg::NumberText::Split(text, ",");
    const auto count = parts.size() == 2 ? cfg::NumberText::ParseInt(parts[1]) : std::nullopt;
    if (!count || *count < 0) {
        eng::Log::Error("JiJinPanel: the fund text \"" + text + "\" has no count");
        return 0;
    }
    return *count;
}

void JiJinPanel::Awake() {
    // The junior track's button also clicks for the panel (its sound only).
    AddEventListener("Head/Mid/AdProgressBtn");
}

void JiJinPanel::OnEnable() { Refresh(); }

void JiJinPanel::Start() { ScrollToPlayer(); }

void JiJinPanel::Refresh() {
    const GameRuntimeData& record = GameRuntimeData::Instance();
    eng::GameObject* self = GetGameObject();
    RewardRows::Show(self, "Head/Mid/Tip", record.JiJin2IsUnlock);
    RewardRows::Show(self, "Head/Right/Tip", record.JiJin3IsUnlock);
    RewardRows::Show(self, "Head/Mid/AdProgressBtn", !record.JiJin2IsUnlock);
    RewardRows::Show(self, "Head/Right/AdProgressBtn", !record.JiJin3IsUnlock);
    // The callback may come after the panel is gone; the handle is then null and nothing happens.
    // Otherwise the full Refresh swaps button for tip and rebuilds the rows, which gives the newly
    // opened track its click listeners.
    eng::Handle<JiJinPanel> handle(this);
    for (const char* path : {"Head/Mid/AdProgressBtn", "Head/Right/AdProgressBtn"})
        if (auto* advert = ChildComponent<AdProgressBtn>(path))
            advert->Set([handle] {
                if (JiJinPanel* p = handle.Get()) p->Refresh();
            });
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("JiJinPanel: no child \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    for (const cfg::CfgLevelUp& row : Base::Util::TablesUtil::Tables().TbLevelUp().DataList()) {
        // Level 0 has no row in the fund. The break below relies on the table being sorted by
        // level: a row placed after one above MaxLevel would not be shown.
        if (row.Level == 0) continue;
        if (row.Level > MaxLevel) break;
        AddRow(*list, row);
    }
}

void JiJinPanel::AddRow(eng::GameObject& list, const cfg::CfgLevelUp& row) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    const GameRuntimeData& record = GameRuntimeData::Instance();
    const int level = row.Level;
    item->SetName(std::to_string(level));
    const int counts[] = {FundCount(row.JijinFree), FundCount(row.Jijin2), FundCount(row.Jijin3)};
    // The line marks the next level to reach: a player at level 12 sees it on row 13.
    RewardRows::Show(item, "LevelLine", level == record.Level + 1);
    RewardRows::SetText(item, "Level/Value", std::to_string(level));
    for (int t = 0; t < 3; ++t) {
        RewardRows::SetText(item, std::string(Tracks[t].Tile) + "/Num", "x" + std::to_string(counts[t]));
        RewardRows::Animate(Find(item, Tracks[t].Tile), false);
    }
    RewardRows::Show(item, "Free/Received", Has(record.JiJin1ReceivedLevels, level));
    const bool reached = record.Level >= level;
    // Unreached tiles stay still and grey. On a reached row a tile animates while its track is
    // open and its level is not yet in the claimed list.
    if (!reached) {
        for (const char* path : GreyPaths)
            if (eng::GameObject* go = Find(item, path))
                if (auto* graphic = go->GetComponent<eng::Graphic>()) graphic->SetMaterial(eng::Material::GreyPath);
    } else {
        for (int t = 0; t < 3; ++t)
            RewardRows::Animate(Find(item, Tracks[t].Tile),
                                TrackOpen(record, t) && !Has(record.*Tracks[t].Received, level));
    }
    RewardRows::Show(item, "Line2", level > 1);
    for (int t = 0; t < 3; ++t) {
        eng::GameObject* tile = Find(item, Tracks[t].Tile);
        if (!tile) continue;
        if (t > 0) {
            RewardRows::Show(item, std::string(Tracks[t].Tile) + "/Received", Has(record.*Tracks[t].Received, level));
            RewardRows::Show(item, std::string(Tracks[t].Tile) + "/Lock", !TrackOpen(record, t));
            // A locked tile gets no listener at all; it gains one when Refresh rebuilds the row
            // after the unlock.
            if (!TrackOpen(record, t)) continue;
        }
        const Track& track = Tracks[t];
        const int count = counts[t];
        // A rebuild can remove the tile while its listener is still held, so the listener asks the
        // handle instead of keeping a pointer.
        eng::Handle<eng::GameObject> tileRef(tile);
        AddEventListener(tile)->OnClick.AddListener(
            [&track, level, count, tileRef](eng::GameObject*, eng::PointerEventData&) {
                GameRuntimeData& player = GameRuntimeData::Instance();
                std::vector<int>& received = player.*track.Received;
                // The row is not rebuilt after a claim, so the listener stays on the tile and this
                // check is what turns a second click away.
                if (Has(received, level) || player.Level < level) return;
                // Recorded before the reward is handed over, so the level already counts as
                // claimed in everything that follows, including the tab tip update.
                received.push_back(level);
                eng::GameObject* go = tileRef.Get();
                RewardRows::Show(go, "Received", true);
                RewardRows::Animate(go, false);
                const eng::Vector3 pos = go ? go->GetTransform().Position() : eng::Vector3{};
                BaseUi::ClickReceive(pos + eng::Vector3{FlyOffsetX, 0, 0}, track.MaterialId, count);
                GameRuntimeData::OnUpdateMainTabTip();
            });
    }
}

void JiJinPanel::ScrollToPlayer() {
    eng::GameObject* list = Child(ListPath);
    auto* scroll = ChildComponent<eng::ScrollRect>("List");
    if (!list || !scroll) return;
    // Levels past the end use the last row: level 130 scrolls to row 100. A level without a row,
    // such as 0, finds nothing and leaves the list where it is.
    const int level = std::min(GameRuntimeData::Instance().Level, MaxLevel);
    eng::Transform* row = list->GetTransform().TryFind(std::to_string(level));
    auto* rect = row ? eng::RectTransform::Of(*row->GetGameObject()) : nullptr;
    if (!rect) return;
    // Fresh rows get their positions from the layout pass, so it is forced now; otherwise the
    // scroll target would be computed from positions not yet set.
    if (auto* content = eng::RectTransform::Of(*list)) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    GameUtils::Nevigate(*scroll, *rect, {0, ScrollOffsetY, 0});
}

}  // namespace GM
