/*
 * Gives the house its core: an icon on the wall for every core, plus one effect per id. The base
 * modifier creates the icon and later finds it again by name when the house's state changes. Cores
 * 21 to 23 run the base step first and then, in a battle only, set a shield, start a repair timer
 * or install a shot handler. Cores 19 and 20 leave the start alone and add a number when health or
 * defence is summed.
 */
#include "Main/Fight/HouseEquip/HouseEquipHeXinModifier.h"

#include "Gen/NumberText.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace GM {

using Main::Fight::BattleState;
using Main::Fight::FightManager;
using Main::Fight::HouseStateEnum;

namespace {

// The link between OnInitFight, which names the icon, and OnHouseStateChange, which looks it up;
// id 21 gives "HouseEquip21". Both must go on using this function.
std::string IconName(const HouseEquipInst& equip) { return "HouseEquip" + std::to_string(equip.DataId); }

}  // namespace

void HouseEquipHeXinModifier::OnInitFight(HousePartInst& /*partInst*/, HouseEquipInst& equipInst,
                                          eng::Transform* parent, float disY, bool /*bFromFight*/) {
    eng::GameObject* icon = eng::GameObject::Create(IconName(equipInst), parent);
    icon->GetTransform().SetLocalPosition({0, disY + IconY, 0});
    auto* sprite = icon->AddComponent<eng::SpriteRenderer>();
    sprite->SetSortingOrder(IconSortingOrder);
    sprite->SetSprite("IconHE/" + std::to_string(equipInst.DataId));
}

void HouseEquipHeXinModifier::OnHouseStateChange(HouseEquipInst& equipInst, HouseStateEnum state) {
    BattleState* battle = BattleState::Current();
    Main::Fight::HouseController* house = battle ? battle->House() : nullptr;
    // The path starts at the house, so the icon is found only if the parent given to OnInitFight
    // was the house's "FightData". Without a battle, a house or the icon, nothing happens.
    eng::Transform* icon = house ? house->GetTransform().TryFind("FightData/" + IconName(equipInst)) : nullptr;
    if (!icon) return;
    // Every state other than H_20 puts the icon back upright, so it also recovers when the house
    // is healed.
    const bool low = state == HouseStateEnum::H_20;
    icon->SetLocalPosition({0, low ? IconLowY : IconY, 0});
    icon->SetLocalRotation(low ? IconLowTilt : 0);
}

void HouseEquip21Modifier::OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent,
                                       float disY, bool bFromFight) {
    HouseEquipHeXinModifier::OnInitFight(partInst, equipInst, parent, disY, bFromFight);
    BattleState* battle = BattleState::Current();
    Main::Fight::HealtherPtr house = battle ? battle->HouseRecord() : nullptr;
    if (!bFromFight || !house) return;
    // Sets the shield and does not add to an earlier one. It is a share of Health as it stands
    // now, so Health must be final before this runs. A share of 0.25 on 1000 gives 250; on 10 it
    // gives 2.5, which rounds to the even 2.
    house->Shield = Main::Fight::RoundHalfEven(static_cast<double>(equipInst.ParamPct(0)) * house->Health);
}

void HouseEquip22Modifier::OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent,
                                       float disY, bool bFromFight) {
    HouseEquipHeXinModifier::OnInitFight(partInst, equipInst, parent, disY, bFromFight);
    BattleState* battle = BattleState::Current();
    if (!bFromFight || !battle) return;
    // Hangs on the battle, not on parent. Its name equals that of core 22's icon, but the icon
    // lookup goes through the house's "FightData" and does not meet it.
    eng::GameObject* timer = eng::GameObject::Create("HouseEquip22", &battle->GetTransform());
    timer->AddComponent<HouseEquip22Mono>()->Set(equipInst, true);
}

void HouseEquip23Modifier::OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent,
                                       float disY, bool bFromFight) {
    HouseEquipHeXinModifier::OnInitFight(partInst, equipInst, parent, disY, bFromFight);
    BattleState* battle = BattleState::Current();
    Main::Fight::HealtherPtr house = battle ? battle->HouseRecord() : nullptr;
    if (!bFromFight || !house) return;
    // Replaces the whole handler list, so a handler added to the house before this point is lost.
    house->SkillHandlers = {std::make_shared<HouseEquip23SkillHandler>(equipInst)};
}

HouseEquip22Mono::HouseEquip22Mono() {
    // The name must match the one given to InvokeRepeating below, which reaches the method only
    // through it.
    Bind("Repair", [this] { OnCoolDownTrigger(); });
}

void HouseEquip22Mono::OnSetHouseEquipInst(HouseEquipInst& equip) {
    // Rounded once at binding, halves to even: 12.5 heals 12 each time.
    _heal = Main::Fight::RoundHalfEven(static_cast<double>(equip.ParamPct(1)));
    SetCoolDown(equip.ParamPct(0));
    // Uses the stored cooldown, not the raw parameter, so SetCoolDown has to come first. A
    // cooldown of 0 or less starts no timer and the core never heals.
    if (_coolDownTime > 0) InvokeRepeating("Repair", _coolDownTime, _coolDownTime);
}

void HouseEquip22Mono::OnCoolDownTrigger() {
    BattleState* battle = BattleState::Current();
    // The house is looked up on each tick, so a tick without a battle or house does nothing.
    if (Main::Fight::HouseController* house = battle ? battle->House() : nullptr) house->AddHealth(_heal);
}

// Keeps its own copy of the equipment and reads the chance once, so later changes to the original
// do not reach the handler.
HouseEquip23SkillHandler::HouseEquip23SkillHandler(HouseEquipInst& houseEquipInst)
    : _houseEquipInst(std::make_shared<HouseEquipInst>(houseEquipInst)), _chance(houseEquipInst.ParamPct(0)) {}

bool HouseEquip23SkillHandler::OnPrevDamageFromZombieBullet(Main::Fight::HealtherController& /*house*/,
                                                            Main::Fight::ZombieBullet& bullet) {
    // With a chance of 0.3 a draw of 0.25 rebounds the shot and 0.31 lets it hit; a draw equal to
    // the chance rebounds. Each shot uses up one draw from the battle's random source, whatever
    // the chance is.
    if (BattleState::CurrentRandom().Range(0.0f, 1.0f) > _chance) return false;
    bullet.Rebound();
    return true;
}

}  // namespace GM

namespace Main::Fight::HouseEquip {

namespace {

// The whole parameter text as an integer; 0 (logged) when it is not one.
int WholeInteger(const HouseEquipInst& equipInst) {
    // Reading the text may throw as well as fail to parse; both end in 0, so a bad configuration
    // costs the bonus and not the fight.
    try {
        const std::string text = equipInst.QualityParam();
        if (auto value = cfg::NumberText::ParseInt(text)) return *value;
        eng::Log::Error("house device " + std::to_string(equipInst.DataId) + ": parameter text \"" + text +
                        "\" is not an integer; it adds nothing");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("house device: ") + e.what());
    }
    return 0;
}

}  // namespace

void HouseEquip19Modifier::OnModifyHealth(HouseEquipInst& equipInst, FloatNumeric& value) {
    // A text of "300" adds 300 to the base part of the sum. The conversion to float is exact up to
    // 16,777,216.
    value.AddBase(static_cast<float>(WholeInteger(equipInst)));
}

void HouseEquip20Modifier::OnModifyDefense(HouseEquipInst& equipInst, FloatNumeric& value) {
    // Works as for core 19, on the defence sum.
    value.AddBase(static_cast<float>(WholeInteger(equipInst)));
}

}  // namespace Main::Fight::HouseEquip
