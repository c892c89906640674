#pragma once
// The wall's controller on the scene's house object: damage sprites by health band, the damage state the
// devices listen to, shakes when hit, the whole-percent loss counter, the low-health offer, the health
// event of the battle screen, speech bubbles, and the explosions and defeat when it falls.
//
// Children it binds: "100", "80", "50", "20", "0" (damage sprites, one active), "Range" (range strip),
// "Effect" (as every fighting unit).
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseStateEnum.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class HouseController : public HealtherController {
public:
    static constexpr int LowHealthSkillId = 100005;
    static constexpr const char* StateChildren[] = {"100", "80", "50", "20", "0"};
    static constexpr BoundChild BoundChildren[] = {{"100", true}, {"80", true},    {"50", true},       {"20", true},
                                                   {"0", true},   {"Range", true}, {EffectChild, true}};

    HouseController();

    // Resets the wall for a new battle (after the battle gave it its record).
    void Init() override;
    void SetHouseState(HouseStateEnum state);
    HouseStateEnum HouseState() const { return _houseState; }
    // "Range" shown with its sprite 2 x range high.
    void ShowRange(float range);
    void HideRange();
    void BossDamageShakeFinish() { _isBossDamageShaking = false; }
    void ShakeFinish() { _isShaking = false; }
    bool IsBossDamageShaking() const { return _isBossDamageShaking; }
    bool IsShaking() const { return _isShaking; }
    // Health lost and not yet counted in whole percents.
    int ReduceCounter() const { return _reduceCounter; }

protected:
    void Awake() override;
    void OnDamage(DamageContext& hit) override;
    void OnReduceHealth(int reduce) override;
    void OnHealthChange(int oldHealth, int newHealth, int add) override;
    void OnDead(DamageContext& hit) override;

private:
    eng::Routine DeadExplosions();
    void ShowStateChild(const char* name);
    void Shake(float duration, float strength);

    int _reduceCounter = 0;
    bool _skill100005Added = false;
    HouseStateEnum _houseState = HouseStateEnum::H_100;
    bool _isBossDamageShaking = false;
    bool _isShaking = false;
    bool _isFirstDamage = true;
    bool _isFirstLt20Percent = true;
    eng::Vector3 _houseInitPos;
};

}  // namespace Main::Fight
