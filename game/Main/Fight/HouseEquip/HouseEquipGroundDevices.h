#pragma once
// The objects the trap-slot devices 1 to 6 put on the ground in front of the wall: mine and freeze-trap
// rows with their refreshers, spike groups (and the spike and wave variants templates may carry), electric
// towers, and the grinder and bulldozer with their trigger zones.
#include <string>
#include <utility>

#include "Main/Fight/HouseEquip/HouseEquipRefreshMono.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillTriggerBase.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

namespace eng {
class SkeletonAnimation;
}

namespace GM {

// Element i of the equipment's parameter text divided by 100, with or without "%" (text that is no number
// logs and gives 0); an element beyond the text throws.
float HouseEquipHundredths(const HouseEquipInst& equip, int index);

// ---- Mines (device 1) ----

// One mine: a toucher's handlers may defuse it (it blinks away); else it blows up, hitting the zombies
// around it as ground hits and knocking the survivors back, and is gone.
class HouseEquipGaoBaoDiLeiSkill : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    static constexpr const char* ExplosionPath = "Prefabs/Fight/EffectExplosion";
    static constexpr const char* Sound = "爆炸通用音效1";
    static constexpr float Radius = 2, KnockBack = 0.3f, KnockBackTime = 0.5f;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    bool IsUsed() const { return _used; }

private:
    void Explode();
    bool _used = false;
};

// Lays Quality mine rows at disY - 7 + 1.1 i.
class HouseEquip1RefreshMono : public HouseEquipRefreshMono {
public:
    static constexpr const char* RowPath = "Prefabs/Fight/SkillHouse/SkillGaoBaoDiLeiGroup";
    // Lays another row template (tests).
    void SetRowPath(std::string path) { _rowPath = std::move(path); }

protected:
    void OnRefresh() override;

private:
    std::string _rowPath = RowPath;
    bool _reported = false;
};

// ---- Freeze traps (device 2) ----

// One freeze trap: the first toucher sets it off; the zombies around it are frozen, not hurt.
class HouseEquipBingDongXianJingSkill : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    static constexpr const char* ExplosionPath = "Prefabs/Fight/Skill/SkillBb_explosion";
    static constexpr const char* Sound = "冰暴技能";
    static constexpr const char* FrozeKey = "he2";
    static constexpr float Radius = 2;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    bool IsUsed() const { return _used; }

private:
    bool _used = false;
};

class HouseEquip2RefreshMono : public HouseEquipRefreshMono {
public:
    static constexpr const char* RowPath = "Prefabs/Fight/SkillHouse/SkillBingDongXianJingGroup";

protected:
    void OnRefresh() override;

private:
    bool _reported = false;
};

// Row i of a trap refresher: the row template at (0, disY - 7 + 1.1 i, 0).
constexpr float TrapRowY(float disY, int i) { return disY - 7 + 1.1f * static_cast<float>(i); }

// ---- Spikes (device 3) ----

// A spike group: every unit inside takes a device hit once per second.
class HouseEquipDiCiSkillGroup2 : public HouseEquipSkillColliderTrigger {
public:
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
};

// The "chu xian" -> "xiaoshi" -> 0.1 s -> "chu xian" loop of one spike's skeleton.
class SpikeLoop {
public:
    void Play(eng::Component& owner, eng::SkeletonAnimation* skeleton);
};

// One spike's animation inside a group (visual only).
class HouseEquipDiCiSkill2 : public eng::Component {
public:
    HouseEquipDiCiSkill2();

protected:
    void Awake() override;
    void Start() override;

private:
    void TriggerNext();
    eng::SkeletonAnimation* _skeletonAnimation = nullptr;
};

// A damaging spike of its own, looping its animation from set-up; "Trigger" restarts the loop.
class HouseEquipDiCiSkill : public HouseEquipSkillColliderTrigger {
public:
    HouseEquipDiCiSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void Trigger();

protected:
    void Awake() override;

private:
    eng::SkeletonAnimation* _skeletonAnimation = nullptr;
};

// A wave over its child rows of spikes: the k-th spike of every row restarts, k = 0 to 17, 0.05 s apart;
// the wave starts again 6 s later.
class HouseEquipDiCiSkillGroup : public HouseEquipSkillColliderTrigger {
public:
    static constexpr int WaveSteps = 18;
    static constexpr float StepTime = 0.05f, RepeatTime = 6;

    HouseEquipDiCiSkillGroup();
    void Trigger();

protected:
    void Start() override;

private:
    eng::Routine Wave();
};

// ---- Electric towers (device 4) ----

// A tower pair: each unit entering takes a device hit and, surviving it, a 70 % slow.
class HouseEquipShuangZiDianTaSkill : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    static constexpr const char* SlowKey = "hs4";
    static constexpr float SlowPct = 70;

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// ---- Grinder (device 5) ----

// The grinder's zone: loops "绞肉机音效" under "jrj" for element 0 seconds and raises a grinder; armed
// again element 0 + element 2 seconds later.
class HouseEquipJiaoRouJiSkillTrigger : public HouseEquipSkillTriggerBase {
public:
    static constexpr const char* GrinderPath = "Prefabs/Fight/SkillHouse/SkillJiaoRouJi";
    static constexpr const char* Sound = "绞肉机音效";
    static constexpr const char* SoundKey = "jrj";
    static constexpr float GrinderY = -8.2f;

    HouseEquipJiaoRouJiSkillTrigger();

protected:
    float OnTrigger() override;
};

// The grinder: rises 2 units in 0.5 s, hits every unit inside once per second, sinks at t - 0.5 s and is
// gone after t = element 0 seconds.
class HouseEquipJiaoRouJiSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr float Drop = 2, RiseTime = 0.5f, SkeletonTimeScale = 1.5f;

    HouseEquipJiaoRouJiSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;

protected:
    void Start() override;

private:
    void Back();
};

// ---- Bulldozer (device 6) ----

class HouseEquipTuiChanSkillTrigger : public HouseEquipSkillTriggerBase {
public:
    static constexpr const char* BulldozerPath = "Prefabs/Fight/SkillHouse/SkillTuiChan";
    static constexpr float BulldozerY = -8.1f;

protected:
    float OnTrigger() override;
};

// The bulldozer: plays "animation", then drives 4 units down in 1.5 s and is gone; 0.2 s after set-up
// ("Tui") it pushes every unit inside up to y -5.2 and 2 to 5 units beyond, and hits it.
class HouseEquipTuiChanSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* Sound = "拳击音效";
    static constexpr float SkeletonTimeScale = 1.2f, Drive = 4, DriveTime = 1.5f, TuiTime = 0.2f;
    static constexpr float PushLine = -5.2f, PushMin = 2, PushMax = 5, PushTime = 0.6f, DelayDestory = 0.4f;

    HouseEquipTuiChanSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;

private:
    void Tui();
    void DriveAway();
    bool _pushed = false;
};

}  // namespace GM
