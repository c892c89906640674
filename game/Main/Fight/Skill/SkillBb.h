#pragma once
// The ice storm (row 7000): bursts on a zombie and freezes it, slows and hits what it touches, holds, then
// shatters (an explosion and ice shards with 7008 and 7010). With 7004 it lingers and hits again at the
// row 7004 interval; with 7007 a small ice hurricane rides inside it.
//
// Template "Prefabs/Fight/Skill/SkillBb": a SkillBb, a trigger BoxCollider2D (its width is the storm's
// size) and a SkeletonAnimation with "bing" and "jieshu".
#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillBb : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillBb";
    static constexpr const char* JuFengTemplatePath = "Prefabs/Fight/Skill/SkillBb_jf";
    static constexpr const char* ExplosionTemplatePath = "Prefabs/Fight/Skill/SkillBb_explosion";
    static constexpr const char* BinDanTemplatePath = "Prefabs/Fight/Skill/SkillBb_bd";
    static constexpr float BingTime = 0.267f;  // "bing" plays this long before the hold
    static constexpr float StayTime = 0.2f, StayTime7004 = 2.2f;
    static constexpr float ShatterTime = 0.267f;
    static constexpr int Slow = 70, SlowLevel18 = 105;

    int SkillId() const override { return 7000; }

    // A storm on the target's local position under the fight manager, started on it.
    static SkillBb* Trigger(const ZombieInstPtr& target);
    // Starts the storm on target (sound, size, "bing", the target's freeze, the small ice hurricane).
    void Set(Healther& target);
    // Holds the animation; the end follows after 0.2 s, 2.2 s with 7004.
    void Stay();
    // Plays "jieshu", then shatters and is destroyed.
    void Finish();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    // Size above row 7000's ExplosionRange + 0.3; the shatter grows by it.
    float AddScale() const { return _addScale; }

protected:
    void Awake() override;

private:
    void Shatter();
    int Level() const;

    float _addScale = 0;
    bool _isFinishing = false;
};

}  // namespace Main::Fight
