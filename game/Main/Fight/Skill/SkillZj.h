#pragma once
// The fighter plane (skill 10000): crosses the field horizontally above a chosen zombie, leading a walking
// target, and drops 1, 3 or 11 bombs that explode 3.5 units below it. With 10014 a pass may instead stop
// over the target, hover there while it drops every bomb in quick succession, and fly off the screen.
//
// Template "Prefabs/Fight/Skill/SkillZj": a skeleton ("jinchang-1ge", "feizou-1ge") and the bomb groups
// "DanGroup1", "DanGroup3" and "DanGroup11", each with that many bomb children whose skeletons play
// "touzhi". Only the group of the pass's bomb count is shown.
#include <memory>
#include <string>

#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class SkillZj : public SkillBehaviour {
public:
    static constexpr int Id = 10000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillZj";
    static constexpr const char* LoopAudio = "直升机瞬间";
    static constexpr const char* ExplosionAudio = "爆炸通用音效1";
    static constexpr float FlyOutside = 2;    // start and end this far outside the field's edges
    static constexpr float BombDrop = 3.5f;   // the explosions are this far below the plane
    static constexpr float ThrowTime = 0.6f;  // from a bomb's release to its explosion
    static constexpr float HoverHalfSize = 1.5f;
    static constexpr float HoverSpeed = 3;
    static constexpr float RadiationRadius = 2;
    static constexpr const char* BoundGroups[] = {"DanGroup1", "DanGroup3", "DanGroup11"};

    // A plane under the fight manager: its looping sound, then its pass towards targetPos (world) for a
    // target walking down at targetMoveSpeed. Null (logged) without the template.
    static SkillZj* Trigger(const eng::Vector3& targetPos, float targetMoveSpeed);

    int SkillId() const override { return Id; }
    // Starts the looping sound under a key of its own; returns this plane.
    SkillZj* PlayAudio();
    // Plans and starts the pass.
    void SetTarget(const eng::Vector3& targetPos, float targetMoveSpeed);
    // Bombs per pass: 11 with 10013, else 3 with 10008, else 1.
    int ZhaDanNum() const;
    // One bomb: after delay (when positive) it is released, explodes 0.6 s later; the last one ends the pass.
    eng::Routine TouDan(float delay, int danIndex, bool bFrom10014);
    // Mirrored when the point lies left of the plane.
    void UpdateRotate(const eng::Vector3& targetPos);
    // Hovers from one random point of the square to the next at the hover speed.
    void RandomMove(float minX, float maxX, float minY, float maxY);
    // The explosion below the plane; with 10007 the radiation, with bDanKen the crater; the camera shakes.
    void Explosion(bool bDanKen);
    // Every zombie within the radiation radius of the plane takes a hit of row 10007.
    void FuShe();

    int DanKenIndex() const { return _danKenIndex; }
    int BombCount() const { return _zhadanNum; }
    bool IsHoverPass() const { return _isHoverPass; }
    const std::string& AudioKey() const { return _audioKey; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float Speed();
    void Hover(float targetX, float height);
    eng::Transform* Group() const;
    void FlyOut();

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    int _zhadanNum = 1;
    int _danKenIndex = -1;
    bool _isHoverPass = false;
    std::string _audioKey;
};

}  // namespace Main::Fight
