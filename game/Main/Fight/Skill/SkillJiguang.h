#pragma once
// The pulse laser (main skill 5000): a beam from the drone that holds the drone still, aims at a zombie
// when it is not already turned, hits what it covers at its damage moment and, at its end, may leave
// purple and ground beams behind.
#include <memory>
#include <string>

#include "Main/Fight/Healther.h"
#include "Main/Fight/Skill/SkillJiguangBase.h"

namespace eng {
class Template;
}

namespace Main::Fight {

class RoleJiGuangQi;

class SkillJiguang : public SkillJiguangBase {
public:
    static constexpr int Id = 5000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillJiguang";
    static constexpr const char* ChargedTemplatePath = "Prefabs/Fight/Skill/SkillJiguang_zj";
    static constexpr const char* ZheSheTemplatePath = "Prefabs/Fight/Skill/SkillJiguang_zs";
    static constexpr const char* ShouJiTemplatePath = "Prefabs/Fight/Weapon/shouji4";
    // Ray angles (degrees from +x) of the target search: left of x 0 from 45, else from 90, nine 5 apart.
    static constexpr int RayCount = 9, RayStep = 5, RayLength = 20;

    int SkillId() const override { return Id; }
    std::string AnimName() const override;
    float PlayAudioDelay() const override;
    float CauseDamageDelay() const override;
    void OnFinish() override;
    void OnCauseDamage(HealtherController& healtherController) override;

    // The first launch of a volley: only it leaves purple beams.
    void SetIsFirst() { _isFirst = true; }
    bool IsFirst() const { return _isFirst; }
    HealtherPtr Target() const { return _target.lock(); }

    // The volley's launch under the drone's beam mount; always succeeds, with or without a zombie.
    static bool Launch(int continuousIndex);
    // A refraction beam at a local position, turned along a direction (a zero direction points it along +x).
    static void CreateZheShe(const eng::Vector3& localPos, const eng::Vector2& direction);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckTarget();
    void ReleaseDrone();
    bool IsCharged() const;

    std::weak_ptr<Healther> _target;
    bool _isFirst = false;
    bool _holdsDrone = false;
    eng::Handle<RoleJiGuangQi> _drone;
    std::shared_ptr<const eng::Template> _shoujiTemplate;
};

// The drone of the running battle, or null.
RoleJiGuangQi* BattleDrone();

}  // namespace Main::Fight
