#pragma once
// The black hole (main skill 6000): opened on a zombie for the skill's duration, it slows, marks and
// hits every unit inside at its row's interval, pulls or throws them back, may swallow ordinary zombies,
// and when it closes may explode and scatter four small holes. It moves aside from holes already open.
//
// Template "Prefabs/Fight/Skill/SkillHeiDong": this component, a SkeletonAnimation and a trigger
// collider on the root (the skeleton's space is the hole's local space).
#include <map>
#include <string>
#include <vector>

#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillHeiDong : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 6000;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillHeiDong";
    static constexpr const char* LoopAudio = "黑洞技能循环用";
    static constexpr const char* ExplosionName = "EffectExplosionHeiDong";
    static constexpr const char* ExplosionAudio = "爆炸通用音效1";
    static constexpr const char* EffectKey = "6000";

    int SkillId() const override { return Id; }
    // The pull's centre: the hole's local position lowered by 0.2.
    eng::Vector3 CenterPos() const;
    const std::string& AudioFromKey() const { return _audioFromKey; }
    float ChuanSongInitY() const { return _ChuanSongInitY; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCauseDamage(HealtherController& unit) override;

private:
    void OnFinish();
    void AvoidOpenHoles();
    void Swallow(HealtherController& unit);
    bool TryThrowBack(HealtherController& unit);
    void XiYin(HealtherController& unit);
    void Leave(HealtherController& unit);
    int PermanentLevel() const;

    float _ChuanSongInitY = 9.7f;
    std::string _audioFromKey;
    bool _isFinished = false;
    // Units inside now: slowed and marked until they leave or the hole ends.
    std::map<std::string, eng::Handle<HealtherController>> _insideUnits;
    // Bodies spiralling inside; handed back to the battle when the hole closes.
    std::vector<eng::Handle<eng::GameObject>> _swallowed;
};

}  // namespace Main::Fight
