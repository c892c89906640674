/*
 * Fills a modal with one zombie kind's name, description and figure, and blackens the figure when
 * the kind is locked. Show opens the modal and hands its arguments to Set.
 */
#include "Main/UI/ZombieDetModal.h"

#include <algorithm>

#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/CfgZombie.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseParts.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace GM {

namespace st = ScreenTexts;

void ZombieDetModal::Show(const cfg::CfgZombie& zombie, bool bIgnoreLock) {
    if (auto* modal = HouseParts::ShowModal<ZombieDetModal>(TemplatePath)) modal->Set(zombie, bIgnoreLock);
}

void ZombieDetModal::Set(const cfg::CfgZombie& zombie, bool bIgnoreLock) {
    st::SetId(Child("Content/Name"), zombie.Name);
    if (eng::GameObject* desc = Child("Content/Desc"))
        if (auto* text = desc->GetComponentInChildren<Base::Util::i18n::I18NTextMeshProUGUI>(true))
            text->SetID(zombie.Desc);
    auto* icon = ChildComponent<eng::SkeletonAnimation>("Content/Icon");
    // The texts are already set by now, so a missing figure costs only the figure.
    if (!icon) return;
    GameUtils::SetZombieIcon(*icon, zombie.Id);
    const auto& met = GameRuntimeData::Instance().ZombieUnlockIds;
    // Blackening comes after SetZombieIcon, on the figure already set to this kind. With
    // bIgnoreLock true the list of met kinds is not searched at all.
    if (!bIgnoreLock && std::find(met.begin(), met.end(), zombie.Id) == met.end())
        GameUtils::SetZombieBlack(*icon, zombie.Id);
}

}  // namespace GM
