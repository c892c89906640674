#pragma once
// Burning ground of the weapon skills (row 100003): fighters whose collider enters its trigger area join its
// repeated damage, hit once a second, and leave it on exit; it is removed 10 s after it starts, and its
// ticks end with it. A unit destroyed while inside is passed over. Subclasses give the tick's hit.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class WeaponSkillGroundBase : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int RowId = 100003;
    static constexpr float Interval = 1;   // seconds between ticks on one unit
    static constexpr float Lifetime = 10;  // seconds from its start

    int SkillId() const override { return RowId; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Main::Fight
