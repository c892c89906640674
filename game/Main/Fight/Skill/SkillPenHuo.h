#pragma once
// A flame patch (main skill 12000): burns each unit that enters it once while its animation plays at
// 1.5x, then goes; it may leave a fire mine on its spot. TriggerPenHuo lays the waves of patches.
//
// Template "Prefabs/Fight/Skill/SkillPenHuo": this component, a SkeletonAnimation with "animation" and a
// trigger collider on the root.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillChooseInfo;

class SkillPenHuo : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 12000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillPenHuo";
    static constexpr const char* Audio = "喷火技能瞬间";
    static constexpr const char* AnimName = "animation";
    static constexpr float AnimSpeed = 1.5f;
    // The shortest wait between two waves, however many picks shorten it.
    static constexpr float MinWaveInterval = 0.1f;

    int SkillId() const override { return Id; }
    // Waves of LaunchContinuousNum(1) patches at random points above the stop line, one per interval
    // (the row's DamageInterval through the family hooks, recomputed before each wait), until the
    // skill's Duration has passed. Runs on the component it is started on; info outlives it.
    static eng::Routine TriggerPenHuo(SkillChooseInfo* info);
    // The wait before the next wave.
    static float WaveInterval(SkillChooseInfo& info);
    // Chance value of laying a mine (a random 0..99 at most this lays one).
    static int MineChance(SkillChooseInfo& info);

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void Start() override;
    void OnCauseDamage(HealtherController& unit) override;

private:
    void TryLayMine();

    bool _isUnlockLevel18 = false;
};

}  // namespace Main::Fight
