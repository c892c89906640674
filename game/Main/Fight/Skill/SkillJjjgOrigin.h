#pragma once
// The continuous laser's second beam (crystal 216): a plain copy of the main beam on another zombie,
// with the same refraction lines but no extras of its own; the main beam's end removes it.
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

class SkillJjjgOrigin : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJjjgOrigin";

    int SkillId() const override { return 15001; }
    void SetTarget(const HealtherPtr& target, float maxY);
    // The hit of row 15001 with row 15000's damage factor.
    void OnCauseDamage(HealtherController& healtherController) override;

    HealtherPtr Target() const { return _target.lock(); }
    float LineLength() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void CheckTarget();
    void SetLineLength(float y);

    std::weak_ptr<Healther> _target;
    eng::Vector3 _targetPos;
    std::vector<SkillJjjgZheSheInfo> _zheSheInfos;
    float _maxY = 0;
    eng::Handle<eng::SpriteRenderer> _lineSpriteRenderer;
    eng::Handle<eng::BoxCollider2D> _lineBoxCollider;
    eng::Handle<eng::GameObject> _shouJi;
};

}  // namespace Main::Fight
