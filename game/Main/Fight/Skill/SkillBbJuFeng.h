#pragma once
// The small ice hurricane riding in a storm (row 7007): from its first frame it wanders from one random
// zombie to the next at 1 unit per second and hits the zombies inside it at the row's interval, each hit
// with a chance to freeze (10, above level 30 30) and a slow. It lives as long as its storm.
//
// Template "Prefabs/Fight/Skill/SkillBb_jf": a SkillBbJuFeng and a trigger collider.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillBbJuFeng : public SkillBehaviour, public eng::IContactHandler2D {
public:
    int SkillId() const override { return 7007; }
    void OnCauseDamage(HealtherController& healtherController) override;
    // Moves to a random zombie, then again; stays where it is when there is none.
    void NewMove();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    eng::TweenPtr _move;
};

}  // namespace Main::Fight
