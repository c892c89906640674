/*
 * Shows what a level offers: its title, a preview of its zombies and its reward tiles. Show opens
 * the modal and passes the level to Set, which clears and refills both lists from the level's row.
 * Each entry gets its own tap action leading to a further detail modal, and those actions hold
 * table rows or ids, not the level reference given to Set.
 */
#include "Main/UI/LevelDetModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLevel.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/MaterialInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;

LevelDetModal* LevelDetModal::Show(const cfg::CfgLevel& level) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<LevelDetModal>() : nullptr;
    // Set runs only when the component was found; otherwise the caller gets null.
    if (modal) modal->Set(level);
    return modal;
}

void LevelDetModal::Set(const cfg::CfgLevel& level) {
    if (auto* title = ChildComponent<eng::Text>("Content/Title"))
        title->SetText(I18NTranslation::FormatText(level.Name));

    eng::GameObject* zombies = Child(ZombieListPath);
    ClearChild(zombies);
    auto zombiePrefab = LoadPrefab(ZombieItemPath);
    // A missing list or prefab skips only the zombies, and the rewards below are still built.
    if (zombies && zombiePrefab)
        for (int id : level.PreviewMonster) {
            const cfg::CfgZombie* zombie = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(id);
            // One bad id is logged and passed over, so the remaining previews still appear.
            if (!zombie) {
                eng::Log::Error("LevelDetModal: level " + std::to_string(level.Id) + " previews unknown zombie " +
                                std::to_string(id));
                continue;
            }
            eng::GameObject* item = zombiePrefab->Instantiate(&zombies->GetTransform());
            if (!item) continue;
            if (eng::Transform* name = item->GetTransform().TryFind("Name"))
                if (auto* text = name->GetGameObject()->GetComponent<I18NTextMeshProUGUI>()) text->SetID(zombie->Name);
            if (eng::Transform* icon = item->GetTransform().TryFind("Icon"))
                if (auto* skeleton = icon->GetGameObject()->GetComponent<eng::SkeletonAnimation>()) {
                    GameUtils::SetZombieIcon(*skeleton, id);
                    // Only the height is overridden; the horizontal position is read back and
                    // kept.
                    if (auto* rect = eng::RectTransform::Of(*icon->GetGameObject()))
                        rect->SetAnchoredPosition({rect->AnchoredPosition().X, ZombieIconY});
                }
            // The handler keeps a pointer to the table row, so the row must outlive this entry.
            AddEventListener(item)->OnClick.AddListener(
                [zombie](eng::GameObject*, eng::PointerEventData&) { ZombieDetModal::Show(*zombie, true); });
        }

    eng::GameObject* rewards = Child(RewardListPath);
    ClearChild(rewards);
    auto rewardPrefab = LoadPrefab(RewardItemPath);
    if (!rewards || !rewardPrefab) return;
    // Returns the tile so that a caller can attach its own tap action, or null when it could not
    // be created. It does not check the count, so a reward of 0 still gets a tile.
    auto add = [&](int id, int count, bool clickable) -> eng::GameObject* {
        eng::GameObject* tile = rewardPrefab->Instantiate(&rewards->GetTransform());
        if (auto* item = tile ? tile->GetComponent<RewardMaterialItem>() : nullptr)
            item->Set(MaterialInst(id, count), clickable, false);
        return tile;
    };
    add(MaterialInst::ID_Exp, level.Exp, true);
    add(MaterialInst::ID_JinBi, level.Jinbi, true);
    add(MaterialInst::ID_ZuanShi, WinZuanShi, true);
    add(MaterialInst::ID_RandomSkill, level.MaterialSkill, true);
    add(MaterialInst::ID_RandomEquipTuZhi, level.MaterialEquiptz, true);
    // The tile's own click is turned off because this one opens the random crystal view for the
    // level instead.
    if (eng::GameObject* jingHe = add(MaterialInst::ID_RandomJingHe, level.MaterialJingshi, false)) {
        // The id is copied because the level reference may no longer be valid at the time of the
        // tap; the row is looked up again then.
        const int levelId = level.Id;
        AddEventListener(jingHe)->OnClick.AddListener([levelId](eng::GameObject*, eng::PointerEventData&) {
            if (const auto* row = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(levelId))
                WuPinDetModal::ShowRandomJingHe(*row);
        });
    }
    // The field only decides whether the tile appears: a value of 3 still shows a count of 1, and
    // 0 shows no tile.
    if (level.YongbingSuipian > 0) add(MaterialInst::ID_YongBingSuiPian, 1, true);
}

}  // namespace GM
