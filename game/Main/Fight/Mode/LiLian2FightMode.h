#pragma once
// Trial 2: a revolver duel between the hero and an opponent drawn on the battle screen (the plug-in
// LiLian2FightUI); no zombies. A defeat halves the row's reward counts and records achievement 15 once.
#include "Main/Fight/Mode/IFightMode.h"

namespace Main::Fight {

class LiLian2FightMode : public IFightMode {
public:
    static constexpr const char* PluginPath = "Prefabs/UIMain/Fight/FightLunPan";
    static constexpr int WeaponId = 8, AchievementId = 15, TrialId = 2;
    static constexpr const char* RevolverAttachment = "14";

    void OnInit(FightData* fightData) override;
    void OnFightPanelStart(eng::Transform* fightPanel) override;
    void OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) override;
};

}  // namespace Main::Fight
