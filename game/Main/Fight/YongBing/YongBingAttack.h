#pragma once
// The attack component base of a mercenary: the zombies inside its range circle (its own circle trigger),
// the elites and bosses among them, the targeting rules and the attack loop with its strike at half of
// the attack animation. Kinds override OnCheckAttack and OnAttackImpl.
//
// Targets, the elite list and snapshots are held weakly: a zombie destroyed meanwhile is never chosen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/AttackTarget.h"
#include "Main/Fight/HealtherAttackAI.h"
#include "Main/Fight/YongBing/YongBingHealther.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace eng {
class Template;
}
namespace cfg {
class CfgYongBing;
}

namespace Main::Fight {

class YongBingAttack : public HealtherAttackAI, public eng::IContactHandler2D {
public:
    static constexpr const char* SkillTemplateFolder = "Prefabs/Fight/YongBingSkill/";

    // The priority draw, else the nearest candidate.
    HealtherPtr ChooseTarget();
    // The priority draw, else a random candidate.
    HealtherPtr RandomTarget();
    // The candidate with the lowest local y under the fight manager, then the lowest local x.
    HealtherPtr NearsetTarget();
    // The priority draw, then the first candidates in nearest order up to count (the drawn one may come twice).
    std::vector<HealtherPtr> ChooseTargets(int count);
    // The priority draw, then distinct random candidates up to count (fewer when there are fewer).
    std::vector<HealtherPtr> RandomTargets(int count);
    // Plays the attack animation and calls action at half of it (0.1 s when it is missing).
    void RequestAttackKeyFrame(std::function<void()> action);
    // The radius of the unit's circle collider (world units); projectiles fly this far.
    float Range() const;
    // The kind's skill 2, called by name ("TriggerSkill2"); nothing in the base.
    virtual void TriggerSkill2() {}
    // The kind's check for a target, from outside (the controller when a stop ends).
    void CheckAttack() { OnCheckAttack(); }

    YongBingHealtherPtr Record() const { return _yongBingHealther; }
    const std::shared_ptr<const eng::Template>& RemoteAttackTemplate() const { return _remoteAttackTemplate; }
    // A copy of the kind's basic projectile under the fight manager at a world position; null without one.
    eng::GameObject* CreateRemote(const eng::Vector3& worldPos) const;
    // A copy of a template under the fight manager at a world position; null when it is missing.
    static eng::GameObject* CreateUnderFight(const std::shared_ptr<const eng::Template>& tpl,
                                             const eng::Vector3& worldPos);
    // A shot of kind T made from tpl under the fight manager at a world position, fired by from; null
    // without the template.
    template <class T>
    static T* Shoot(const std::shared_ptr<const eng::Template>& tpl, const eng::Vector3& worldPos,
                    const YongBingHealtherPtr& from) {
        eng::GameObject* object = CreateUnderFight(tpl, worldPos);
        if (!object) return nullptr;
        T* shot = object->AddComponent<T>();
        shot->SetFrom(from);
        return shot;
    }
    // The same fired by this unit, from tpl or from the basic template.
    template <class T>
    T* MakeShot(const std::shared_ptr<const eng::Template>& tpl, const eng::Vector3& worldPos) const {
        return Shoot<T>(tpl, worldPos, _yongBingHealther);
    }
    template <class T>
    T* MakeShot(const eng::Vector3& worldPos) const {
        return Shoot<T>(_remoteAttackTemplate, worldPos, _yongBingHealther);
    }
    // The skill template "Prefabs/Fight/YongBingSkill/" + name; null with a logged error when missing.
    static std::shared_ptr<const eng::Template> LoadSkillTemplate(const std::string& name);
    // The kind's table row; null without a record.
    const cfg::CfgYongBing* Row() const;
    // Skill n (2 to 6) is unlocked.
    bool Skill(int n) const;
    // The controller is missing or stopped from attacking.
    bool IsStopped() const;
    // Elites and bosses inside the circle, in order of entry.
    const std::vector<std::weak_ptr<Healther>>& JingYingBosses() const { return _jingYingBosses; }
    const std::string& AttackAnimName() const { return attackAnimName; }
    const std::string& IdleAnimName() const { return idleAnimName; }
    // Seconds to the strike of an attack animation: half its duration, or fallback when it is missing.
    float KeyFrameDelay(float fallback) const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    bool isRandomTarget = false;

protected:
    // A volley at several targets, gated like the single attack: the kind's OnVolley, then "AttackCdFinish"
    // after the cooldown; with no target the aim is let go.
    void AttackAll(const std::vector<HealtherPtr>& targets);
    virtual void OnVolley(const std::vector<HealtherPtr>& /*targets*/) {}
    // The creation step: controller and record, no walk animation, the basic template, the kind's names.
    void Awake() override;
    void OnAttack(const HealtherPtr& target, float cdTime) override;
    void OnAttackReady() override;
    virtual void OnCheckAttack();
    virtual void OnAttackImpl(const AttackTarget& /*target*/) {}

    // With skill 2: "TriggerSkill2" every P0 + extra seconds, first after as long.
    void RepeatSkill2(float extra);
    // Faces left when the target is left of the unit, else right.
    void FaceTarget(const Healther& target, bool neverRight);
    // The attack animation once, then the idle one looping; whether the attack animation exists.
    bool PlayAttack();
    // Runs action after seconds of battle time, unless this component is gone.
    void After(float seconds, std::function<void()> action);

    std::vector<std::weak_ptr<Healther>> _jingYingBosses;
    std::shared_ptr<const eng::Template> _remoteAttackTemplate;
    YongBingHealtherPtr _yongBingHealther;
    std::string attackAnimName, idleAnimName, walkAnimName;

private:
    HealtherPtr PriorityTarget();
    std::vector<HealtherPtr> Candidates();
    eng::Vector3 FightLocal(const Healther& unit) const;
};

}  // namespace Main::Fight
