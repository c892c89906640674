#pragma once
// The burning shell (row 1000): flies straight from the hero; on every zombie it hits it deals its hit,
// explodes (row 1011 when picked, else 1000), throws shrapnel with 1004 and, above level 17, may stun.
// Template "Prefabs/Fight/Skill/SkillZsd" (kind "SkillZsd"): a trigger collider that meets zombies.
#include "Main/Fight/Skill/SkillBulletBase.h"
#include "Main/Fight/Zombie/ZombieInst.h"

namespace Main::Fight {

class SkillZsd : public SkillBulletBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillZsd";
    static constexpr const char* ShrapnelTemplatePath = "Prefabs/Fight/Skill/SkillZsd_hw";

    // One volley: a shell from the hero towards the target's position now. Null without a battle or template.
    static SkillZsd* Launch(const ZombieInst& target);
    // Pieces of shrapnel for the state's picks: 6 with 1006, else 3 (also their pierce).
    static int ShrapnelCount(const SkillChooseInfo& info);

    int SkillId() const override { return 1000; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Start() override;
};

// A piece of shrapnel (row 1004): the base hit only, pierce 3 unless its creator sets another.
class SkillZsdHw : public SkillBulletBase {
public:
    int SkillId() const override { return 1004; }

protected:
    void Awake() override;
};

// The shell crystal's small shell (row 1000): no pierce, a hit of exactly its damage and nothing else; its
// hits carry the flag "1000s" so the shell crystals leave them alone.
class SkillZsdSmall : public SkillBulletBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillZsdSmall";
    static constexpr const char* SmallFlag = "1000s";

    int SkillId() const override { return 1000; }
    void SetDamage(int damage) { _damage = damage; }
    int GetDamage() const { return _damage; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Awake() override;

private:
    int _damage = 0;
};

}  // namespace Main::Fight
