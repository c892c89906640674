/*
 * Decides whether a request for a rewarded video is granted at once, refused or played, and books
 * the result. Show handles the request; both the skip and the watched video pass through
 * FinishLookAdTask before okAction runs.
 */
#include "SDK/AdManager.h"

#include "Base/Util/DictionaryHelper.h"
#include "Base/Util/TipHook.h"
#include "Main/Common/AudioManager.h"
#include "SDK/IAPHandler.h"
#include "SDK/IAPManager.h"
#include "SDK/TakuManager.h"
#include "Save/GameRuntimeData.h"

namespace Base::Util {

namespace {
constexpr const char* PrivilegeCardGoods = "PrivilegeCard1";
}

void AdManager::Init() { TakuManager::Init(); }

void AdManager::Show(std::function<void()> okAction, AdType adType) {
    GameRuntimeData& data = GameRuntimeData::Instance();
    const int level = data.CheckYueKa2Level();
    // Checked before the daily cap, so card holders are still served once it is reached. Level 2
    // skips every video, level 1 only those of AdType::Level1.
    if (level == 2 || (level == 1 && adType == AdType::Level1)) {
        FinishLookAdTask(false);
        if (okAction) okAction();
        return;
    }
    if (data.DayAdCount >= DayAdLimit) {
        TipHook::ShowTip(DayLimitTip);
        return;
    }
    // Must come before the pause: an ignored request has no callback of its own to resume the
    // music.
    if (TakuManager::IsShowing()) return;
    AudioManager::PauseBackground();
    TakuManager::Show([okAction](bool ok) {
        // Resumes first, so the music returns even when the video earned no reward.
        AudioManager::ResumeBackground();
        if (!ok) return;
        FinishLookAdTask(true);
        if (okAction) okAction();
    });
}

void AdManager::FinishLookAdTask(bool bFromAd) {
    GameRuntimeData& data = GameRuntimeData::Instance();
    if (bFromAd) {
        const int level = data.CheckYueKa2Level();
        if (level <= 1) {
            const int n = DictionaryHelper::MergeAdd(data.GoodsIdToAdNum, std::string(PrivilegeCardGoods), 1);
            if (n >= GM::IAPManager::Instance().GoodsAdNum(PrivilegeCardGoods)) {
                AudioManager::PlayAudioEffect("升级和进阶音效", true);
                // Progress starts again from 0 at the goal, so the step from level 1 to 2 needs
                // its own full count.
                data.GoodsIdToAdNum[PrivilegeCardGoods] = 0;
                if (level == 1) {
                    data.SaoDangRemainNum += 2;
                    data.YueKa2Level = 2;
                    GameRuntimeData::OnTiLiChange();
                } else {
                    GM::IAPHandler::BuyFinish(7);
                }
            }
            GameRuntimeData::OnYueKa2AdNumChange();
        }
        data.DayAdCount += 1;
        data.OpSave();
    }
    data.FinishTask(3, 1);
    data.FinishTask(6, 1);
    data.OpSave();
}

}  // namespace Base::Util
