#pragma once
// The freezing missile (row 2000): homes in on its target; on every zombie it hits it deals its hit, shows
// a spark, slows, explodes with 2006 and, above level 1, may freeze. The template
// "Prefabs/Fight/Skill/SkillDjfd" carries no behaviour: every creator adds SkillDjfd or SkillDjfd2012.
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class SkillDjfd : public SkillBulletBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillDjfd";
    static constexpr const char* SparkPath = "Prefabs/Fight/Skill/SkillDjfd_baodian";

    // A missile from a world position homing in on the target. Null without a battle or template.
    static SkillDjfd* Fire(const eng::Vector3& from, const HealtherPtr& target);

    int SkillId() const override { return 2000; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Start() override;
};

// The straight missiles of the 2012 fans: pierce 3, then harmless until their path ends.
class SkillDjfd2012 : public SkillDjfd {
public:
    // A missile of a fan from a world position along a direction. Null without a battle or template.
    static SkillDjfd2012* Fire(const eng::Vector3& from, const eng::Vector3& direction);

    int SkillId() const override { return 2012; }

protected:
    void Awake() override;
};

}  // namespace Main::Fight
