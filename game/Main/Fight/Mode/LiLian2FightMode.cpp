/*
 * Sets up the revolver duel and works out its rewards. OnInit arms the hero, then
 * OnFightPanelStart puts the duel's plug-in on the battle screen and hands it the wave label; the
 * duel itself runs in that plug-in. OnGenerateReward later fills the generator from the trial's
 * table row.
 */
#include "Main/Fight/Mode/LiLian2FightMode.h"

#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgLiLian.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/TableHelper.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/UI/LiLian2FightUI.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void LiLian2FightMode::OnInit(FightData*) {
    eng::GameObject* hero = LiLianTrial::Hero();
    if (!hero) return;
    if (auto* controller = hero->GetComponent<RoleController>()) controller->InitWeapon(WeaponId);
    // The skin is looked up step by step, so a hero without it still gets the weapon and merely
    // keeps the old look.
    if (eng::Transform* skin = hero->GetTransform().TryFind("Skin"))
        if (auto* skeleton = skin->GetGameObject()->GetComponent<eng::SkeletonAnimation>())
            skeleton->SetAttachment("qiang", RevolverAttachment);
}

void LiLian2FightMode::OnFightPanelStart(eng::Transform* fightPanel) {
    eng::Transform* plugin = fightPanel ? fightPanel->TryFind("Plugin") : nullptr;
    if (!plugin) {
        eng::Log::Error("LiLian2FightMode: the battle screen has no \"Plugin\"");
        return;
    }
    eng::GameObject* duel = eng::Templates::Instantiate(PluginPath, plugin);
    auto* ui = duel ? duel->GetComponent<GM::LiLian2FightUI>() : nullptr;
    if (!ui) {
        eng::Log::Error(std::string("LiLian2FightMode: \"") + PluginPath + "\" has no LiLian2FightUI");
        return;
    }
    ui->SetWaveInfoTransform(LiLianTrial::WaveLabel(fightPanel));
}

void LiLian2FightMode::OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) {
    // A call flagged as coming from the pause adds no materials and does not record the
    // achievement either.
    if (bFromPause) return;
    const bool fail = type == FinishTypeEnum::Fail;
    GameRuntimeData& player = GameRuntimeData::Instance();
    // Done before the row is looked up, so the first defeat is recorded even when the row gives
    // nothing. The count is raised only from 0, so later defeats neither change nor report it.
    if (fail && player.Achievement(AchievementId).FinishCount == 0) {
        player.Achievement(AchievementId).FinishCount = 1;
        GM::TableHelper::Report(AchievementId);
    }
    const cfg::CfgLiLian* row = Base::Util::TablesUtil::Tables().TbLiLian().GetOrDefault(TrialId);
    if (!row) return;
    const auto ids = cfg::NumberText::Split(row->RewardMaterials, ",");
    const auto nums = cfg::NumberText::Split(row->RewardNum, ",");
    // The two lists are parallel, entry i of one belonging to entry i of the other. If their
    // lengths differ, no pairing can be relied on and nothing is given.
    if (ids.size() != nums.size() || ids.empty()) return;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto id = cfg::NumberText::ParseInt(ids[i]);
        if (!id) continue;
        // The load refuses counts that are not integers.
        int count = cfg::NumberText::ParseInt(nums[i]).value_or(0);
        // Halves go to the even number under the default rounding mode: 5 gives 2, 7 gives 4, and
        // 1 gives 0, which the next test drops.
        if (fail) count = static_cast<int>(std::nearbyint(count * 0.5));
        if (count > 0) generator.MaterialInsts().emplace_back(*id, count);
    }
}

}  // namespace Main::Fight
