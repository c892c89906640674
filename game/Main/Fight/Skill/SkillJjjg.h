#pragma once
// The continuous laser (main skill 15000): one beam from the drone that holds a zombie for the skill's
// duration, turning and stretching after it every physics step, taking the nearest zombie when it dies,
// and hurting what crosses it; the held target takes the main hit instead. Sub-skills add refraction
// lines, stronger main hits and a damage-taken mark; a crystal may split off a second beam; a level perk
// fires a pulse laser along it when it ends.
//
// Binds on its own object: a SpriteRenderer and a BoxCollider2D (the line), and the child "shouji".
#include <memory>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillJjjgZheSheInfo.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Main::Fight {

class RoleJiGuangQi;
class SkillJjjgOrigin;

class SkillJjjg : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 15000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJjjg";
    static constexpr const char* ShouJiChild = "shouji";
    static constexpr const char* MarkKey = "15007";
    static constexpr int SecondBeamJingShiId = 216;

    int SkillId() const override { return Id; }

    // The launch: an elite or boss within reach, else the nearest zombie within it; false without one.
    static bool Launch(float rangeMaxY);
    // Starts the beam on target; new targets may stand up to maxY + 1 (2 more above level 9).
    void SetTarget(const HealtherPtr& target, float maxY);
    // The end after the duration: the drone let go, the mark taken off, the level-31 pulse laser, gone.
    void Finish();
    // The main hit on the held target.
    void CauseDamageMain(HealtherController& zombie);

    HealtherPtr Target() const { return _target.lock(); }
    float MaxY() const { return _maxY; }
    float LineLength() const;
    const std::vector<SkillJjjgZheSheInfo>& ZheSheInfos() const { return _zheSheInfos; }
    const std::vector<eng::Handle<SkillJjjgOrigin>>& SecondJjjgs() const { return _secondJjjg; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // The held target is not hit as a zombie crossing the beam: it takes the main hit at the interval.
    bool IsContinueDamageSkipped(const HealtherController& unit) const override;

private:
    void CheckTarget();
    void SetLineLength(float y);
    void SetTargetMark(const HealtherPtr& target);
    void ReleaseDrone();

    std::weak_ptr<Healther> _target;
    std::weak_ptr<Healther> _markedTarget;
    std::vector<SkillJjjgZheSheInfo> _zheSheInfos;
    float _maxY = 0;
    bool _isUnlockLevel18 = false, _isUnlockLevel22 = false, _isUnlockLevel31 = false;
    std::vector<eng::Handle<SkillJjjgOrigin>> _secondJjjg;
    eng::Handle<eng::SpriteRenderer> _lineSpriteRenderer;
    eng::Handle<eng::BoxCollider2D> _lineBoxCollider;
    eng::Handle<eng::GameObject> _shouJi;
    eng::Handle<RoleJiGuangQi> _drone;
    bool _holdsDrone = false;
    bool _isFinished = false;
};

}  // namespace Main::Fight
