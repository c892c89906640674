#pragma once
// The hurricane (row 11000): wanders over the field for its duration, turning at colliders that are not
// fighters, at the wall and near the stop line; hits and drags the zombies inside towards its centre, and
// with sub-skills stuns them, sweeps them into its orbit (killing them), throws small hurricanes and calls
// lightning. With the storm's 7007 its hits also slow and may freeze.
//
// Template "Prefabs/Fight/Skill/SkillJuFeng": a SkillJuFeng, a trigger BoxCollider2D and a SpriteRenderer.
#include <memory>
#include <vector>

#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace eng {
class Template;
}

namespace Main::Fight {

class SkillJuFeng : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJuFeng";
    static constexpr const char* XiaoTemplatePath = "Prefabs/Fight/Skill/SkillJuFeng_xiao";
    static constexpr float PullSpeed = 0.5f;  // units per second, before crystals
    static constexpr float SweepTime = 5.0f;  // a swept body's orbit, then it is removed
    static constexpr float DianJiInterval = 2.0f;
    static constexpr float DianJiRadius = 5.0f;

    int SkillId() const override { return 11000; }
    void OnCauseDamage(HealtherController& healtherController) override;

    // A new heading towards a random point of the field, 100 units long.
    void RandomTarget();
    // The hurricane's local position.
    eng::Vector3 CenterPos() const;
    // The unit heading of the current run.
    const eng::Vector3& Heading() const { return _heading; }
    // Lightning on a random zombie within 5 units (11010).
    void DianJi();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    // Small hurricanes waiting to be released.
    int QueueXiaoJufengWaitCount() const { return _queueXiaoJufengWaitCount; }
    void AddXiaoJufeng(int count) { _queueXiaoJufengWaitCount += count; }

    // The release limit (a template may set other values).
    float xiaoJuFengReleaseWindowTime = 0.2f;
    int xiaoJuFengMaxCountInWindow = 8;

    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    int Level() const;
    eng::Bounds ColliderBounds() const;
    // Kills the zombie (a direct kill whose body stays 5 s) and only then takes the body into the orbit.
    bool Sweep(HealtherController& unit);
    void Orbit(HealtherController& unit);
    void Pull();
    void ReleaseXiaoJufeng();

    bool _isUnlock26Level = false;
    bool _isUnlock31Level = false;
    bool _isBbJuFeng = false;
    std::shared_ptr<const eng::Template> _juFengXiaoTemplate;
    int _queueXiaoJufengWaitCount = 0;
    std::vector<double> _xiaoJufengReleaseTimes;
    eng::TweenPtr _move;
    eng::Vector3 _heading;  // of the current run
};

}  // namespace Main::Fight
