/*
 * Counts rewarded videos per goods id and grants the goods once enough were watched. Click checks
 * the goods and asks AdManager for a video with Reward as callback; Reward raises the count in the
 * record and, on the last video, resets it, grants by kind of goods and runs the finish action.
 * The privilege card differs: a press only shows a tip, and the button reacts to
 * OnYueKa2AdNumChange instead.
 */
#include "Main/UI/Common/AdProgressBtn.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgWeapon.h"
#include "Main/GameApp.h"
#include "SDK/AdManager.h"
#include "SDK/IAPHandler.h"
#include "SDK/IAPManager.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

constexpr const char* GrantSound = "升级和进阶音效";
constexpr const char* WeaponPrefix = "weapon";

// The weapon id after "weapon", when the rest is plain digits naming a weapon of the table.
std::optional<int> WeaponIdOf(const std::string& goods) {
    // Skips the six letters of the prefix, so callers test IsWeaponGoods first; substr throws on a
    // shorter string.
    const std::string digits = goods.substr(6);
    // Nine digits at most keep stoi within the range of int, where a number of ten digits could
    // overflow and throw.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int id = std::stoi(digits);
    if (!Base::Util::TablesUtil::Tables().TbWeapon().ContainsKey(id)) return std::nullopt;
    return id;
}

// A search backwards from position 0 can match only at the start, which makes this a prefix test.
bool IsWeaponGoods(const std::string& goods) { return goods.rfind(WeaponPrefix, 0) == 0; }

// Store id 1 to 3 of "Diamond1" to "Diamond3", else 0.
int DiamondStoreId(const std::string& goods) {
    if (goods == "Diamond1") return 1;
    if (goods == "Diamond2") return 2;
    if (goods == "Diamond3") return 3;
    return 0;
}

std::string LimitTip(int remain) {
    return Base::Util::i18n::I18NTranslation::FormatText(AdProgressBtn::LimitTipId) + ":" + std::to_string(remain);
}

}  // namespace

int AdProgressBtn::ZuanShiPackAmount(int storeId) {
    switch (storeId) {
        case 1: return 60;
        case 2: return 330;
        case 3: return 750;
        default: return 0;
    }
}

void AdProgressBtn::SetGoodsId(const std::string& id) {
    if (IsWeaponGoods(id) && !WeaponIdOf(id)) {
        eng::Log::Error("AdProgressBtn: goods \"" + id + "\" names no weapon; refused");
        goodsId.clear();
        return;
    }
    goodsId = id;
}

void AdProgressBtn::LoadFields(eng::TemplateFields& fields) {
    std::string id;
    if (fields.Get("GoodsId", id)) SetGoodsId(id);
}

void AdProgressBtn::Set(std::function<void()> finishAction) { _finishAction = std::move(finishAction); }

void AdProgressBtn::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        Click();
    });
}

void AdProgressBtn::OnEnable() {
    if (!goodsId.empty()) Refresh();
}

void AdProgressBtn::Start() {
    Refresh();
    // The goods must be set before Start for this to take effect; a later SetGoodsId does not
    // change the subscription. Other goods leave it at -1, which OnDestroy takes as nothing to
    // remove.
    if (goodsId == PrivilegeCardGoods)
        _subscription = GameRuntimeData::OnYueKa2AdNumChange.Add([this] { OnYueKa2AdNumChange(); });
}

void AdProgressBtn::OnDestroy() {
    BaseUi::OnDestroy();
    // The listener captures this, so it must not outlive the button.
    if (_subscription >= 0) GameRuntimeData::OnYueKa2AdNumChange.Remove(_subscription);
    _subscription = -1;
}

void AdProgressBtn::Refresh() {
    if (goodsId.empty()) return;
    eng::Text* text = GetGameObject()->GetComponentInChildren<eng::Text>(true);
    if (!text) {
        eng::Log::Error("AdProgressBtn: no text under " + GetGameObject()->Name());
        return;
    }
    const auto& counts = GameRuntimeData::Instance().GoodsIdToAdNum;
    // Uses find because operator[] would add an entry to the record just by painting. Goods never
    // watched show 0, such as 0/3 when three videos are needed.
    const auto it = counts.find(goodsId);
    const int watched = it == counts.end() ? 0 : it->second;
    text->SetText(std::to_string(watched) + "/" + std::to_string(IAPManager::Instance().GoodsAdNum(goodsId)));
}

Base::Util::AdType AdProgressBtn::AdLevel() const {
    return goodsId.find("Diamond") != std::string::npos ? Base::Util::AdType::ZuanShi : Base::Util::AdType::Level1;
}

bool AdProgressBtn::CheckZuanShiBuyRemainNum(int zuanshiStoreId) {
    if (GameRuntimeData::Instance().StoreZuanShiBuyRemainNum(zuanshiStoreId) > 0) return true;
    Base::Util::TipHook::ShowTip(LimitTip(0));
    return false;
}

void AdProgressBtn::OnYueKa2AdNumChange() {
    RunFinish();
    Refresh();
}

void AdProgressBtn::RunFinish() {
    if (_finishAction) _finishAction();
}

void AdProgressBtn::Click() {
    if (goodsId.empty()) {
        eng::Log::Error("AdProgressBtn: pressed without goods");
        return;
    }
    if (goodsId == PrivilegeCardGoods) {
        Base::Util::TipHook::ShowTip(PrivilegeCardTip);
        return;
    }
    if (IsWeaponGoods(goodsId) && !WeaponIdOf(goodsId)) {
        eng::Log::Error("AdProgressBtn: goods \"" + goodsId + "\" names no weapon; refused");
        return;
    }
    // Tested before the video starts, so nobody watches one for a pack that has no grants left.
    if (const int storeId = DiamondStoreId(goodsId); storeId > 0 && !CheckZuanShiBuyRemainNum(storeId)) return;
    // The callback gets copies and a handle because the button may be destroyed while the video
    // plays; then only the repaint and the finish action are skipped.
    const std::string goods = goodsId;
    const eng::Vector3 pos = GetTransform().Position();
    eng::Handle<AdProgressBtn> self(this);
    Base::Util::AdManager::Show([goods, pos, self] { Reward(goods, pos, self); }, AdLevel());
}

void AdProgressBtn::Reward(const std::string& goods, eng::Vector3 clickPos, eng::Handle<AdProgressBtn> button) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // A reference into the record's map: new goods start at 0, and the changes below write
    // straight to the record.
    int& watched = record.GoodsIdToAdNum[goods];
    watched += 1;
    // With three videos needed, the first two store 1 and 2 and stop here; the third goes on to
    // the grant. A needed number of 1 or less grants on the first video.
    if (watched < IAPManager::Instance().GoodsAdNum(goods)) {
        record.OpSave();
        if (AdProgressBtn* b = button.Get()) b->Refresh();
        return;
    }
    // Reset before granting, so that the saves in the branches below store the restarted count
    // together with the goods.
    watched = 0;
    if (AdProgressBtn* b = button.Get()) b->Refresh();

    if (const int storeId = DiamondStoreId(goods); storeId > 0) {
        int amount = ZuanShiPackAmount(storeId);
        // The first grant of each store id is doubled: pack 1 gives 120 once and 60 from then on.
        // The doubled amount goes to both ChongZhiSummation and ClickReceive.
        if (!record.StoreZuanShiStoreIdBuyed[storeId]) {
            amount *= 2;
            record.StoreZuanShiStoreIdBuyed[storeId] = true;
        }
        // The stored number never drops below 0, even if the remaining count is already 0 when the
        // video ends.
        const int remain = std::max(0, record.StoreZuanShiBuyRemainNum(storeId) - 1);
        record.StoreZuanShiStoreIdBuyRemainNum[storeId] = remain;
        Base::Util::TipHook::ShowTip(LimitTip(remain));
        record.ChongZhiSummation(amount, TimeUtil::BeginOfDay(GameApp::NowTime()));
        ClickReceive(clickPos, MaterialInst::ID_ZuanShi, amount);
    } else if (goods == "PiggyBank") {
        record.QianGuanZuanShi = 0;
        // The amount is the fixed maximum and does not depend on the value just cleared.
        ClickReceive(clickPos, MaterialInst::ID_ZuanShi, GameRuntimeData::QianGuanZuanShiMax());
    } else if (IsWeaponGoods(goods)) {
        // The number after the prefix is the weapon: "weapon12" unlocks weapon 12.
        if (const auto id = WeaponIdOf(goods)) record.WeaponUnlock(*id);
        record.OpSave();
    } else if (goods == "cfz") {
        record.WeaponUnlock(6);
        record.OpSave();
    } else if (goods == "yb1" || goods == "yb2") {
        record.YongBingUnlock(goods == "yb1" ? 1 : 2);
        record.OpSave();
    } else {
        Base::UI::UiSound::Play(GrantSound, true);
        // Goods with no branch of their own are finished like a purchase, under their integer id.
        IAPHandler::BuyFinish(IAPManager::Instance().GoodsIntId(goods));
        record.OpSave();
    }
    // Comes last so that the action sees the record after the grant; videos before the last one do
    // not run it.
    if (AdProgressBtn* b = button.Get()) b->RunFinish();
}

}  // namespace GM
