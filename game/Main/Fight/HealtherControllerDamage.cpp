// The damage pipeline of HealtherController: every hit of the battle ends in Damage.
#include <algorithm>
#include <limits>
#include <optional>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "Save/HousePartInst.h"
#include "Save/WeaponInst.h"

namespace Main::Fight {

namespace {

constexpr const char* MissText = "1487";
constexpr const char* BlockText = "1488";
constexpr eng::Color ArmorTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float ArmorTextFontSize = 5.0f;
constexpr long long DefenseFloorDamage = 10;
constexpr float DefeatDuration = 0.5f;
constexpr float FlashSeconds = 0.2f;

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Runs hook on every crystal group of the battle, on a copy of the list, in list order.
template <class Hook>
void EachCrystal(Hook&& hook) {
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) hook(*group->JingShiModifier, *group);
}

SkillChooseInfo* Chosen(int id) {
    auto* battle = BattleState::Current();
    return battle ? battle->SkillChooseInfo(id) : nullptr;
}

// The chosen state of id, or a fresh one for that id kept in fresh (not added to the battle).
SkillChooseInfo& ChosenOrFresh(int id, std::optional<SkillChooseInfo>& fresh) {
    if (auto* info = Chosen(id)) return *info;
    return fresh.emplace(id);
}

void ShowText(const eng::Vector3& pos, const char* textId, bool isBaoji) {
    if (auto* battle = BattleState::Current()) battle->ShowDamageText(pos, textId, isBaoji);
}

// The attacker's living controller: none when the record is gone or dead, or its object is gone, being
// destroyed or carries no controller.
HealtherController* AttackerController(const HealtherPtr& from) {
    if (!from || from->IsDead) return nullptr;
    eng::GameObject* object = from->Transform.Get();
    if (!object || object->IsDestroying()) return nullptr;
    auto* controller = object->GetComponent<HealtherController>();
    return controller && !controller->IsDestroying() ? controller : nullptr;
}

float Resistance(const Healther& unit, DamageTypeEnum type) {
    switch (type) {
        case DamageTypeEnum::Huo: return unit.fireProof;
        case DamageTypeEnum::Bing: return unit.iceProof;
        case DamageTypeEnum::Dian: return unit.electricProof;
        case DamageTypeEnum::Feng: return unit.windProof;
        case DamageTypeEnum::Weapon: return unit.gunProof;
        case DamageTypeEnum::WuLi: return unit.physicalProof;
        case DamageTypeEnum::NengLiang: return unit.energyProof;
        default: return 0.0f;
    }
}

bool HasResistance(DamageTypeEnum type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(DamageTypeEnum::Huo) && t <= static_cast<int>(DamageTypeEnum::NengLiang);
}

bool IgnoresResistance(const DamageContext& hit) {
    if (!hit.ignoreDamageTypeProofs) return false;
    const auto& list = *hit.ignoreDamageTypeProofs;
    return std::find(list.begin(), list.end(), hit.DamageType) != list.end();
}

// The hero weapon's critical roll; false without a weapon record or its row.
bool RollBaoji() {
    auto* battle = BattleState::Current();
    auto weapon = battle ? battle->RoleWeaponInst() : nullptr;
    if (!weapon || !Base::Util::TablesUtil::IsLoaded()) return false;
    if (!Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(weapon->DataId)) return false;
    return weapon->RandomBaoji();
}

}  // namespace

bool HealtherController::CheckHit() {
    if (_mapEffectInfos.empty()) return true;
    FloatNumeric chance(100);
    for (auto& info : EffectInfoList())
        if (info->effectModifer) info->effectModifer->OnModifyHit(*info, *this, chance);
    chance.Update();
    return BattleState::CurrentRandom().Range(1, 100) <= chance.IntValue();
}

// One hit on one unit, stage by stage in the order Run lists them; a stage that returns false ends the hit.
class HealtherController::DamagePipeline {
public:
    DamagePipeline(HealtherController& unit, DamageContext& hit, HealtherPtr target)
        : _unit(unit), _hit(hit), _target(std::move(target)) {}

    void Run() {
        if (!WeaponBefore()) return;
        if (!AttackerHits()) return;
        ModifyDamage();
        if (!NotIgnoredOrDodged()) return;
        CritAndCrystals();
        if (!NotBlocked()) return;
        const int damage = Spread(AfterDefense());
        AfterHitHooks(damage);
        // A nested hit from a hook may have killed the unit already: it takes no further loss.
        if (_target->IsDead) return;
        TakeLoss(damage);
        Flash();
        Credit(damage);
        _unit.OnDamage(_hit);
        KnockBackOrDie();
    }

private:
    // The weapon skill's first word; it may cancel the hit.
    bool WeaponBefore() {
        if (!_hit.IsFromWeapon()) return true;
        SkillFactory::WeaponSkill().OnCauseDamageBefore(_hit);
        return !_hit.IsIgnore;
    }

    // A living attacker's own hit test (a miss shows over the attacker), then its handlers' words.
    bool AttackerHits() {
        _from = _hit.From.lock();
        _attacker = eng::Handle<HealtherController>(AttackerController(_from));
        auto* a = _attacker.Get();
        if (!a) return true;
        if (!a->CheckHit()) {
            ShowText(a->GetTransform().LocalPosition(), MissText, true);
            return false;
        }
        EachSkillHandler(_from, [&](ISkillHandler& h) {
            if (auto* live = _attacker.Get()) h.OnCauseDamage(*live, _hit);
        });
        return true;
    }

    // The struck unit's handlers and effects, then the skill, global and weapon hooks.
    void ModifyDamage() {
        EachSkillHandler(_target, [&](ISkillHandler& h) { h.OnModifyDamage(_unit, _hit); });

        if (!_unit._mapEffectInfos.empty())
            for (auto& info : _unit.EffectInfoList()) {
                if (!info->effectModifer) continue;
                info->effectModifer->OnModifyDamage(*info, _unit, _hit.Damage);
                info->effectModifer->OnModifyDamageEx(*info, _hit);
            }

        {
            std::optional<SkillChooseInfo> fresh;
            if (_hit.SourceSkill) {
                const cfg::CfgSkill& skill = *_hit.SourceSkill;
                SkillChooseInfo& s = ChosenOrFresh(skill.MainId, fresh);
                SkillFactory::SkillModifier(_hit.SourceSkillId).OnModifyDamageEx(s, _hit);
                SkillFactory::SkillModifier(skill.MainId).OnModifyDamageEx2(s, skill, _hit);
            } else if (_hit.IsFromWeapon()) {
                SkillChooseInfo& s = ChosenOrFresh(DamageContext::GunSkillId, fresh);
                SkillFactory::SkillModifier(s.Id).OnModifyDamageEx(s, _hit);
            }
        }
        if (auto* battle = BattleState::Current())
            if (auto* global = battle->GlobalSkillModifier(_hit.SourceSkillId)) {
                // The hook takes a state: a fresh one stands in when the skill is not chosen.
                std::optional<SkillChooseInfo> fresh;
                global->OnModifyDamageEx(ChosenOrFresh(_hit.SourceSkillId, fresh), _hit);
            }
        if (_hit.IsFromWeapon()) {
            std::optional<SkillChooseInfo> fresh;
            SkillFactory::WeaponSkill().OnModifyDamageEx(ChosenOrFresh(DamageContext::GunSkillId, fresh), _hit);
        }
    }

    // A hook may have cancelled the hit or made it a dodge.
    bool NotIgnoredOrDodged() {
        if (_hit.IsIgnore) return false;
        if (!_hit.IsDirectKill && _hit.IsShanBi) {
            ShowText(_unit.GetTransform().LocalPosition(), MissText, true);
            return false;
        }
        return true;
    }

    // Zombie-hit cuts, the crit roll, resistance and the crit bonus, then every crystal's damage hook.
    void CritAndCrystals() {
        if (_hit.IsFromZombie())
            EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyZombieDamage(g, _hit); });

        if (!_hit.IsDirectKill) {
            if (!_hit.IsBaoji) _hit.IsBaoji = RollBaoji();
            if (HasResistance(_hit.DamageType) && !IgnoresResistance(_hit))
                _hit.Damage.AddModifier(ModifierType::FinalPctAdd, -100.0f * Resistance(*_target, _hit.DamageType));
            if (_hit.IsBaoji) {
                FloatNumeric bonus(BattleState::CurrentRandom().Range(0.3f, 0.5f));
                EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyBaojiDamage(g, bonus); });
                _hit.Damage.AddModifier(ModifierType::FinalPctAdd, bonus.Update() * 100.0f);
            }
        }

        EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyDamage(g, _hit); });
    }

    // A dodge, an invalid hit or an armour point stops the hit (a direct kill passes them all).
    bool NotBlocked() {
        if (_hit.IsDirectKill) return true;
        if (_hit.IsShanBi) {
            ShowText(_unit.GetTransform().LocalPosition(), MissText, true);
            return false;
        }
        if (_hit.IsInvalid) {
            ShowText(_unit.GetTransform().LocalPosition(), BlockText, true);
            return false;
        }
        // Each armour point blocks one whole hit; an empty armour is not counted down.
        if (!_hit.IsIgnoreArmor && _target->Armor > 0) {
            --_target->Armor;
            if (auto* battle = BattleState::Current())
                battle->ShowDamageTextEx(_unit.GetTransform().Position(), BlockText, ArmorTextColor, ArmorTextFontSize,
                                         false);
            return false;
        }
        return true;
    }

    // The damage rounded, less the defence the effects, crystals and the attacker's handlers leave.
    long long AfterDefense() {
        long long d = std::max(0, RoundHalfEven(static_cast<double>(_hit.Damage.Update())));
        if (_target->Defense <= 0) return d;
        FloatNumeric defense(static_cast<float>(_target->Defense));
        for (auto& info : _unit.EffectInfoList())
            if (info->effectModifer) info->effectModifer->OnModifyDefense(*info, _unit, defense);
        if (_attacker.Get()) {
            bool intercepted = false;
            for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
                if (group && group->JingShiModifier &&
                    group->JingShiModifier->OnInterceptModifyDefense(*group, _unit)) {
                    intercepted = true;
                    break;
                }
            if (!intercepted)
                EachSkillHandler(_from, [&](ISkillHandler& h) {
                    if (auto* live = _attacker.Get()) h.OnModifyTargetDefense(*live, *_target, defense);
                });
        }
        const long long def = RoundHalfEven(static_cast<double>(defense.Update()));
        // A hit not above the defence still deals 10.
        return d - def > 0 ? d - def : DefenseFloorDamage;
    }

    // A direct kill takes all the health of a common unit; the hero's hits vary by 1 to 3 %.
    int Spread(long long d) {
        if (_hit.IsDirectKill) {
            if (!_target->IsBoss && !_target->IsJingYing) d = _target->Health;
        } else if (_hit.IsFromRole()) {
            eng::Random& rng = BattleState::CurrentRandom();
            const bool subtract = rng.Range(0, 2) == 1;
            const float j = rng.Range(0.01f, 0.03f);
            // Single precision, as the value is shown: 0.01 x 100 is exactly 1.
            const long long jitter = static_cast<long long>(j * static_cast<float>(d));
            d = subtract ? d - jitter : d + jitter;
        }
        return ClampToInt(d);
    }

    // The weapon skill's, the crystals' and the house devices' words on a hit not from a zombie.
    void AfterHitHooks(int damage) {
        if (_hit.IsFromZombie()) return;
        if (_hit.IsFromWeapon()) {
            std::optional<SkillChooseInfo> fresh;
            SkillFactory::WeaponSkill().OnCauseDamageAfter(ChosenOrFresh(DamageContext::GunSkillId, fresh), _hit,
                                                           damage);
        }
        EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnCauseDamageAfter(g, _hit, damage); });
        if (auto* battle = BattleState::Current()) {
            const auto parts = battle->HousePartInsts();
            for (const auto& part : parts) {
                if (!part || !part->EquipInst) continue;
                const HouseEquipInstPtr equip = part->EquipInst;
                const std::vector<int> ids = equip->SkillIds;
                for (int id : ids) SkillFactory::HouseEquipSkillModifier(id)->OnHit(*equip, id, _hit);
            }
        }
    }

    // Health, or the shield while one holds (a direct kill goes through it).
    void TakeLoss(int damage) {
        if (_hit.IsDirectKill || _target->Shield <= 0) {
            const int oldHealth = _target->Health;
            _target->Health = ClampToInt(static_cast<long long>(oldHealth) - damage);
            _unit.OnReduceHealth(damage);
            _unit.OnHealthChange(oldHealth, _target->Health, ClampToInt(-static_cast<long long>(damage)));
            EachSkillHandler(_target, [&](ISkillHandler& h) { h.OnReduceHealth(_unit, _hit); });
        } else {
            _target->Shield = ClampToInt(std::max(static_cast<long long>(_target->Shield) - damage, 0LL));
        }
    }

    void Flash() {
        if (!_unit._isShowingDamageEffect && _unit.GetGameObject()->ActiveInHierarchy())
            _unit.StartCoroutine(_unit.DisplayDamage());
    }

    // The chosen skill's damage total and the damage number, for hits not from a zombie.
    void Credit(int damage) {
        if (_hit.IsFromZombie()) return;
        SkillChooseInfo* total = nullptr;
        // Each row's main skill gets the credit: the gun line's own rows (its missiles and blasts) count
        // for 14000 like its bullets.
        if (_hit.IsFromSkill())
            total = Chosen(_hit.SourceSkill->MainId);
        else if (_hit.IsFromWeapon() || (_hit.SourceSkill && _hit.SourceSkill->MainId == DamageContext::GunSkillId))
            total = Chosen(DamageContext::GunSkillId);
        if (total) total->TotalDamage += damage;
        if (auto* battle = BattleState::Current())
            battle->ShowDamageNumber(_unit.GetTransform().Position(), damage, _hit.IsBaoji);
    }

    void KnockBackOrDie() {
        if (_target->Health >= 1) {
            if (_hit.Defeat) _unit.Defeat(eng::Vector3{0.0f, 1.0f, 0.0f}, _hit.Defeat->Update(), DefeatDuration);
            return;
        }
        _unit.Die(_hit);
    }

    HealtherController& _unit;
    DamageContext& _hit;
    // Held for the whole hit: hooks may drop the records elsewhere.
    const HealtherPtr _target;
    HealtherPtr _from;
    eng::Handle<HealtherController> _attacker;
};

void HealtherController::Damage(DamageContext& hit) {
    const HealtherPtr target = healther;
    if (!target || target->IsDead) return;
    hit.SetTo(*this);
    DamagePipeline(*this, hit, target).Run();
}

void HealtherController::Die(DamageContext& hit) {
    const HealtherPtr target = healther;
    if (!target || target->IsDead) return;
    target->IsDead = true;
    for (auto& info : EffectInfoList())
        if (info->effectModifer) info->effectModifer->OnDead(*info, *this);
    EachSkillHandler(target, [&](ISkillHandler& h) { h.OnDead(*this, hit); });
    if (!hit.IsFromZombie()) {
        if (hit.IsFromWeapon()) SkillFactory::WeaponSkill().OnKill(Chosen(hit.SourceSkillId), hit);
        EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnKill(g, hit); });
    }
    // Set directly: a death tells no stop listeners.
    _isStopMove.Set("dead", true);
    _isStopAttack.Set("dead", true);
    OnDead(hit);
}

eng::Routine HealtherController::DisplayDamage() {
    _isShowingDamageEffect = true;
    if (auto* skin = _skeletonAnimation.Get()) {
        skin->Tint = eng::Color{1.0f, 0.0f, 0.0f, 1.0f};
        co_await eng::WaitForSeconds{FlashSeconds};
        if (auto* again = _skeletonAnimation.Get()) again->Tint = eng::Color::White();
    }
    _isShowingDamageEffect = false;
}

}  // namespace Main::Fight
