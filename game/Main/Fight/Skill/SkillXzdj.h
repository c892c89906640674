#pragma once
// The spinning blade (row 13000): spins and bounces around the field for its duration, hitting the
// zombies inside it at the row's interval, faster after each bounce above level 25 and harder with the
// crystal 213 bonus. It throws blades every second above level 13, stays 4 s above level 21, sends side
// blades at the end (13003), and the last blade of a series turns into the giant blade that sweeps the
// screen (13007) and back (13008).
//
// Template "Prefabs/Fight/Skill/SkillXzdj": a SkillXzdj and a trigger CircleCollider2D.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillXzdj : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillXzdj";
    static constexpr const char* QiRenTemplatePath = "Prefabs/Fight/Skill/SkillXzdj_qiren";
    static constexpr const char* LiRenTemplatePath = "Prefabs/Fight/Skill/SkillXzdj_liren";
    static constexpr float SpinTime = 0.2f;  // one turn
    static constexpr float StayTime = 4;
    static constexpr float BigWidth = 5.4f;
    static constexpr int JingShiDamageAdd = 213;

    int SkillId() const override { return 13000; }
    void OnCauseDamage(HealtherController& healtherController) override;

    void SetCanGenerateBig(bool value) { _canGenerateBig = value; }
    bool CanGenerateBig() const { return _canGenerateBig; }
    bool IsBig() const { return _isBig; }
    // A new run towards a random point, 100 units long; nothing while big.
    void RandomTarget();
    void Stay();
    void Finish();
    void TriggerLiRen();
    void ToBig();
    void TriggerQiRen();
    // The move speed with the bounce bonus.
    float FinalMoveSpeed();
    float MoveSpeedAddPct() const { return _moveSpeedAddPct; }
    float DamageAddPct() const { return _damageAddPct; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Spin(float degrees);
    void SweepBack(float duration, float width, float leftX);
    int Level() const;

    bool _isBig = false;
    bool _canGenerateBig = false;
    bool _isRunning = false;
    eng::TweenPtr _rotateTweener;
    bool _isUnlockLevel6 = false, _isUnlockLevel18 = false, _isUnlockLevel22 = false, _isUnlockLevel26 = false;
    float _moveSpeedAddPct = 0;
    float _damageAddPct = 0;
};

}  // namespace Main::Fight
