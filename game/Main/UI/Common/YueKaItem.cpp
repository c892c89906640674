/*
 * Fills one card tile from the saved purchase time of its id: a zero time gives the unbought look,
 * any other time the running look. Set writes the shared objects in both branches, so it can run
 * again on the same tile, and the callback it hands to the advert button does just that.
 */
#include "Main/UI/Common/YueKaItem.h"

#include <string>

#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace st = ScreenTexts;

// Whole days and leftover hours, both rounded down: 90000 s gives "1d 1h", 3599 s gives "0d 0h". A
// card past its end counts as zero.
std::string YueKaItem::TimeLeft(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 86400) + "d " + std::to_string(seconds % 86400 / 3600) + "h";
}

void YueKaItem::Set(const std::string& id) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    const bool privilege = id == GameRuntimeData::BuyTimeYueKa2;
    const int64_t time = record.CheckBuyTime(id);
    if (auto* button = ChildComponent<AdProgressBtn>("AdProgressBtn")) {
        // The callback may run after the tile is gone, so it looks the tile up through a handle.
        // It copies id because the reference may not outlive this call.
        eng::Handle<YueKaItem> self(this);
        button->Set([self, id] {
            if (YueKaItem* item = self.Get()) item->Set(id);
        });
    }
    if (privilege) {
        st::Show(Child("Android"), true);
        st::Show(Child("IOS"), false);
    }
    if (time == 0) {
        st::Show(Child("TimeBg"), false);
        st::Show(Child("Buyed"), false);
        st::Show(Child("BuyedImage"), false);
        st::Show(Child("NoBuy"), true);
        st::Show(Child("AdProgressBtn"), true);
        if (privilege) {
            st::SetText(Child("Android/Tip2"), "体力上限+20");
            st::SetText(Child("Android/Tip3"), "扫荡次数+3");
            st::SetText(Child("Android/TipFree1"), "基础免广告");
            st::SetText(Child("Android/TipFree2"), "完全免广告");
            st::SetSuffix(Child("Tip"), " Lv1");
        }
        return;
    }
    st::Show(Child("TimeBg"), true);
    // The end is the purchase time plus 30 days: bought 86400 s ago, 2505600 s remain, shown as
    // "29d 0h".
    st::SetText(Child("TimeBg/Text"), TimeLeft(time + CardSeconds - RecordHooks::Now()));
    st::Show(Child("Buyed"), true);
    st::Show(Child("BuyedImage"), true);
    st::Show(Child("NoBuy"), false);
    st::Show(Child("AdProgressBtn"), false);
    if (!privilege) return;
    st::SetText(Child("Android/Tip2"), "体力上限+30");
    st::SetText(Child("Android/Tip3"), "扫荡次数+5");
    const int level = record.CheckYueKa2Level();
    // Overrides the hide above: below level 2 a running privilege card still offers the button.
    st::Show(Child("AdProgressBtn"), level < 2);
    st::SetSuffix(Child("Tip"), " Lv" + std::to_string(level));
    if (level >= 1) st::SetText(Child("Android/TipFree1"), "基础免广告(已激活)");
    if (level >= 2) {
        st::SetText(Child("Android/TipFree2"), "完全免广告(已激活)");
    } else {
        st::Show(Child("BuyedImage"), false);
        st::SetText(Child("Android/TipFree2"), "完全免广告");
    }
}

}  // namespace GM
