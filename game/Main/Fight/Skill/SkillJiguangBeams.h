#pragma once
// The pulse laser's lesser beams: refraction beams (5011), purple beams (5007) with the routine that
// spawns them, and ground beams (5016). Each hits with the plain hit of its own row.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillJiguangBase.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

// A refraction beam; turned by its creator, it removes itself when its animation ends.
class SkillJiguangZheShe : public SkillJiguangBase {
public:
    int SkillId() const override { return 5011; }
    void OnFinish() override;
};

// A purple beam on the child of its template: its parent moves to a random spot and turns to a random
// zombie; with no zombie it ends at once. The parent goes when the animation ends.
class SkillJiguangZiGuangXian : public SkillJiguangBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJiguang_zgx";
    int SkillId() const override { return 5007; }
    void OnFinish() override;

protected:
    void Start() override;
};

// A ground beam, added to the child "JiGuang" of its stand; the stand goes when the animation ends.
class SkillJiGuang5016 : public SkillJiguangBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJiguangJi";
    static constexpr const char* BeamChild = "JiGuang";
    int SkillId() const override { return 5016; }
    std::string AnimName() const override { return "animation"; }
    float PlayAudioDelay() const override { return 0.5f; }
    float CauseDamageDelay() const override { return 1.1f; }
    void OnFinish() override;

    // Where ground beam j of a volley stands: pairs at x -1, +1, -2.5, +2.5 ... below the zombies' stop line.
    static eng::Vector3 GroundPos(int j);
};

// Spawns the purple beams of a volley's first pulse laser 0.6 s apart, then its ground beams, then goes.
class SkillJiguangZiGuangXianControl : public SkillBehaviour {
public:
    static constexpr float Interval = 0.6f;
    int SkillId() const override { return 5007; }
    void SetIsFirst(bool isFirst) { _isFirst = isFirst; }
    // How many purple beams it spawns.
    int PurpleCount();

protected:
    void Start() override;

private:
    eng::Routine Spawn();
    bool _isFirst = false;
};

}  // namespace Main::Fight
