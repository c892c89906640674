#pragma once
// The cores 19 to 23 in the core slot: each shows its icon "IconHE/<id>" on the wall ("HouseEquip<id>"),
// which drops and tilts while the house is at 20 % or less. 19 and 20 add to the house's health and
// defence sums in every mode; 21 (shield), 22 (repair) and 23 (zombie-shot rebound) act only in a battle.
#include <memory>

#include "Main/Fight/HouseEquip/HouseEquipModifier.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace GM {

class HouseEquipHeXinModifier : public Main::Fight::HouseEquipModifier {
public:
    static constexpr float IconY = -7.4f, IconLowY = -8.1f, IconLowTilt = 8;
    static constexpr int IconSortingOrder = 7;

    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
    void OnModifyHealth(HouseEquipInst&, Main::Fight::FloatNumeric&) override {}
    void OnModifyDefense(HouseEquipInst&, Main::Fight::FloatNumeric&) override {}
    void OnHouseStateChange(HouseEquipInst& equipInst, Main::Fight::HouseStateEnum state) final;
};

class HouseEquip21Modifier final : public HouseEquipHeXinModifier {
public:
    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};

class HouseEquip22Modifier final : public HouseEquipHeXinModifier {
public:
    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};

class HouseEquip23Modifier final : public HouseEquipHeXinModifier {
public:
    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
};

// Core 22's repair timer ("HouseEquip22" under the battle): every ParamPct(0) seconds (the device-cooldown
// rule), from one period after it is bound, heals the house by ParamPct(1).
class HouseEquip22Mono final : public HouseEquipSkillBase {
public:
    HouseEquip22Mono();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;

private:
    int _heal = 0;
};

// The house's one ability handler with core 23: a zombie shot touching the house rebounds with the core's
// chance (a draw in [0, 1] at most ParamPct(0)), and then does not hit.
class HouseEquip23SkillHandler final : public Main::Fight::ISkillHandler {
public:
    explicit HouseEquip23SkillHandler(HouseEquipInst& houseEquipInst);
    bool OnPrevDamageFromZombieBullet(Main::Fight::HealtherController& house,
                                      Main::Fight::ZombieBullet& bullet) override;

private:
    std::shared_ptr<HouseEquipInst> _houseEquipInst;
    float _chance = 0;
};

}  // namespace GM

namespace Main::Fight::HouseEquip {

// Core 19: the whole parameter text, an integer, on the core's own health.
class HouseEquip19Modifier final : public GM::HouseEquipHeXinModifier {
public:
    void OnModifyHealth(HouseEquipInst& equipInst, FloatNumeric& value) override;
};

// Core 20: the whole parameter text, an integer, on the house's defence.
class HouseEquip20Modifier final : public GM::HouseEquipHeXinModifier {
public:
    void OnModifyDefense(HouseEquipInst& equipInst, FloatNumeric& value) override;
};

}  // namespace Main::Fight::HouseEquip
