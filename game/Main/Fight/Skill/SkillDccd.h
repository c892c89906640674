#pragma once
// The conduction chain (row 3000). From where it stands a link runs along the field's axes (a vertical,
// then a horizontal leg, growing at the skill's move speed) to a zombie and leaves a node there that hits
// and paralyses the first fighter it touches; then the chain jumps on to the nearest further zombie, up to
// its number of nodes. A chain that runs out of nodes or targets, or whose zombie vetoes ejection, ends
// 0.5 s later with its links and nodes (its children). Distances are world distances.
//
// Templates: "Prefabs/Fight/Skill/SkillDccd" (kind "SkillDccd"); "SkillDccd_xian" (kind "SkillDccdXian",
// a trigger collider, off unless 3009, and a child "Line" with the sprite); "SkillDccd_dian" (kind
// "SkillDccdDian", a trigger collider meeting zombies); "SkillDccd_dian2" (the corner spark).
#include <memory>
#include <set>
#include <string>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillDccdDian;

// A candidate of the chain's next jump and its distance from the last node.
class TargetDistance {
public:
    TargetDistance(HealtherPtr target, float distance) : Target(std::move(target)), Distance(distance) {}
    HealtherPtr Target;
    float Distance;
};

class SkillDccd : public SkillBehaviour {
public:
    static constexpr int Id = 3000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillDccd";
    static constexpr const char* LinkTemplatePath = "Prefabs/Fight/Skill/SkillDccd_xian";
    static constexpr const char* NodeTemplatePath = "Prefabs/Fight/Skill/SkillDccd_dian";
    static constexpr const char* CornerTemplatePath = "Prefabs/Fight/Skill/SkillDccd_dian2";
    static constexpr float EndDelay = 0.5f;

    // A chain at a world position under the fight manager. Null without a battle or template.
    static SkillDccd* Create(const eng::Vector3& position);
    // How close a next zombie may stand to the last node: 0 with fewer than 5 zombies in the battle,
    // 6 with more than 30, else 4.
    static float MinLinkDistance(size_t zombieCount);

    int SkillId() const override { return Id; }
    // Starts the chain from its own position; bFromGenerate marks a chain split off a node.
    void Set2(const HealtherPtr& firstTarget, bool bFromGenerate);
    // The nearest zombie on the field not yet linked and not closer than the minimum distance (those
    // too close are excluded for good), or null.
    HealtherPtr NextTarget();

    bool IsGenerate() const { return _isGenerate; }
    int MaxLinkNum() const { return _maxLinkNum; }
    float DamageAddPct() const { return _damageAddPct; }
    bool IsEnding() const { return _isEnding; }

private:
    void LinkToTarget(const HealtherPtr& target, int k);
    void OnNodeArrival(const HealtherPtr& target, const eng::Vector3& at, int k);
    eng::Routine DelayNextTarget(int k);
    // Ends the chain after EndDelay (once).
    void EndChain();

    bool _isGenerate = false;
    int _maxLinkNum = 0;
    float _damageAddPct = 0;
    eng::Vector3 _prevTargetPos;
    std::set<std::string> _excludeHealthers;  // unit ids
    bool _isEnding = false;
};

// A node of the chain: hits once, the first fighter that touches it.
class SkillDccdDian : public SkillBehaviour, public eng::IContactHandler2D {
public:
    int SkillId() const override { return SkillDccd::Id; }
    void SetDamageAddPct(float pct) { _damageAddPct = pct; }
    void SetCanSplit(bool canSplit) { _canSplit = canSplit; }
    float DamageAddPct() const { return _damageAddPct; }
    bool CanSplit() const { return _canSplit; }
    bool IsTriggered() const { return _isTriggered; }

    void OnCauseDamage(HealtherController& healtherController) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool _isTriggered = false;
    float _damageAddPct = 0;
    bool _canSplit = true;
};

// A leg of a link. With 3009 its collider is on and every zombie entering it takes the chain's hit and
// paralysis; its hits carry the flag "dccd-x".
class SkillDccdXian : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* DamageFlag = "dccd-x";
    static constexpr const char* LineChild = "Line";

    int SkillId() const override { return SkillDccd::Id; }
    // The leg's length along its up axis (world units), sprite and collider alike.
    void SetLinkLength(float length);
    float LinkLength() const { return _length; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    float _length = 0;
};

}  // namespace Main::Fight
