// The damage pipeline of HealtherController: every hit of the battle ends in Damage.
#include <algorithm>
#include <limits>
#include <optional>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Base/Util/FloatNumeric.h"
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

void HealtherController::Damage(DamageContext& hit) {
    // The records are held for the whole call: hooks may drop them elsewhere.
    const HealtherPtr target = healther;
    if (!target || target->IsDead) return;
    hit.SetTo(*this);

    if (hit.IsFromWeapon()) {
        SkillFactory::WeaponSkill().OnCauseDamageBefore(hit);
        if (hit.IsIgnore) return;
    }

    const HealtherPtr from = hit.From.lock();
    eng::Handle<HealtherController> attacker(AttackerController(from));
    if (auto* a = attacker.Get()) {
        if (!a->CheckHit()) {
            ShowText(a->GetTransform().LocalPosition(), MissText, true);
            return;
        }
        EachSkillHandler(from, [&](ISkillHandler& h) {
            if (auto* live = attacker.Get()) h.OnCauseDamage(*live, hit);
        });
    }

    EachSkillHandler(target, [&](ISkillHandler& h) { h.OnModifyDamage(*this, hit); });

    if (!_mapEffectInfos.empty())
        for (auto& info : EffectInfoList()) {
            if (!info->effectModifer) continue;
            info->effectModifer->OnModifyDamage(*info, *this, hit.Damage);
            info->effectModifer->OnModifyDamageEx(*info, hit);
        }

    // Skill, global and weapon hooks.
    {
        std::optional<SkillChooseInfo> fresh;
        if (hit.SourceSkill) {
            const cfg::CfgSkill& skill = *hit.SourceSkill;
            SkillChooseInfo& s = ChosenOrFresh(skill.MainId, fresh);
            SkillFactory::SkillModifier(hit.SourceSkillId).OnModifyDamageEx(s, hit);
            SkillFactory::SkillModifier(skill.MainId).OnModifyDamageEx2(s, skill, hit);
        } else if (hit.IsFromWeapon()) {
            SkillChooseInfo& s = ChosenOrFresh(DamageContext::GunSkillId, fresh);
            SkillFactory::SkillModifier(s.Id).OnModifyDamageEx(s, hit);
        }
    }
    if (auto* battle = BattleState::Current())
        if (auto* global = battle->GlobalSkillModifier(hit.SourceSkillId)) {
            // The hook takes a state: a fresh one stands in when the skill is not chosen.
            std::optional<SkillChooseInfo> fresh;
            global->OnModifyDamageEx(ChosenOrFresh(hit.SourceSkillId, fresh), hit);
        }
    if (hit.IsFromWeapon()) {
        std::optional<SkillChooseInfo> fresh;
        SkillFactory::WeaponSkill().OnModifyDamageEx(ChosenOrFresh(DamageContext::GunSkillId, fresh), hit);
    }

    if (hit.IsIgnore) return;
    if (!hit.IsDirectKill && hit.IsShanBi) {
        ShowText(GetTransform().LocalPosition(), MissText, true);
        return;
    }

    if (hit.IsFromZombie())
        EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyZombieDamage(g, hit); });

    if (!hit.IsDirectKill) {
        if (!hit.IsBaoji) hit.IsBaoji = RollBaoji();
        if (HasResistance(hit.DamageType) && !IgnoresResistance(hit))
            hit.Damage.AddModifier(ModifierType::FinalPctAdd, -100.0f * Resistance(*target, hit.DamageType));
        if (hit.IsBaoji) {
            FloatNumeric bonus(BattleState::CurrentRandom().Range(0.3f, 0.5f));
            EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyBaojiDamage(g, bonus); });
            hit.Damage.AddModifier(ModifierType::FinalPctAdd, bonus.Update() * 100.0f);
        }
    }

    EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnModifyDamage(g, hit); });

    if (!hit.IsDirectKill) {
        if (hit.IsShanBi) {
            ShowText(GetTransform().LocalPosition(), MissText, true);
            return;
        }
        if (hit.IsInvalid) {
            ShowText(GetTransform().LocalPosition(), BlockText, true);
            return;
        }
        // Each armour point blocks one whole hit; an empty armour is not counted down.
        if (!hit.IsIgnoreArmor && target->Armor > 0) {
            --target->Armor;
            if (auto* battle = BattleState::Current())
                battle->ShowDamageTextEx(GetTransform().Position(), BlockText, ArmorTextColor, ArmorTextFontSize, false);
            return;
        }
    }

    long long d = std::max(0, RoundHalfEven(static_cast<double>(hit.Damage.Update())));

    if (target->Defense > 0) {
        FloatNumeric defense(static_cast<float>(target->Defense));
        for (auto& info : EffectInfoList())
            if (info->effectModifer) info->effectModifer->OnModifyDefense(*info, *this, defense);
        if (attacker.Get()) {
            bool intercepted = false;
            for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
                if (group && group->JingShiModifier && group->JingShiModifier->OnInterceptModifyDefense(*group, *this)) {
                    intercepted = true;
                    break;
                }
            if (!intercepted)
                EachSkillHandler(from, [&](ISkillHandler& h) {
                    if (auto* live = attacker.Get()) h.OnModifyTargetDefense(*live, *target, defense);
                });
        }
        const long long def = RoundHalfEven(static_cast<double>(defense.Update()));
        // A hit not above the defence still deals 10.
        d = d - def > 0 ? d - def : DefenseFloorDamage;
    }

    if (hit.IsDirectKill) {
        if (!target->IsBoss && !target->IsJingYing) d = target->Health;
    } else if (hit.IsFromRole()) {
        eng::Random& rng = BattleState::CurrentRandom();
        const bool subtract = rng.Range(0, 2) == 1;
        const float j = rng.Range(0.01f, 0.03f);
        // Single precision, as the value is shown: 0.01 x 100 is exactly 1.
        const long long jitter = static_cast<long long>(j * static_cast<float>(d));
        d = subtract ? d - jitter : d + jitter;
    }
    const int damage = ClampToInt(d);

    if (!hit.IsFromZombie()) {
        if (hit.IsFromWeapon()) {
            std::optional<SkillChooseInfo> fresh;
            SkillFactory::WeaponSkill().OnCauseDamageAfter(ChosenOrFresh(DamageContext::GunSkillId, fresh), hit,
                                                          damage);
        }
        EachCrystal([&](JingShiModifier& m, JingShiCombineInst& g) { m.OnCauseDamageAfter(g, hit, damage); });
        if (auto* battle = BattleState::Current()) {
            const auto parts = battle->HousePartInsts();
            for (const auto& part : parts) {
                if (!part || !part->EquipInst) continue;
                const HouseEquipInstPtr equip = part->EquipInst;
                const std::vector<int> ids = equip->SkillIds;
                for (int id : ids) SkillFactory::HouseEquipSkillModifier(id)->OnHit(*equip, id, hit);
            }
        }
    }

    // A nested hit from a hook may have killed the unit already: it takes no further loss.
    if (target->IsDead) return;

    if (hit.IsDirectKill || target->Shield <= 0) {
        const int oldHealth = target->Health;
        target->Health = ClampToInt(static_cast<long long>(oldHealth) - damage);
        OnReduceHealth(damage);
        OnHealthChange(oldHealth, target->Health, ClampToInt(-static_cast<long long>(damage)));
        EachSkillHandler(target, [&](ISkillHandler& h) { h.OnReduceHealth(*this, hit); });
    } else {
        target->Shield = ClampToInt(std::max(static_cast<long long>(target->Shield) - damage, 0LL));
    }

    if (!_isShowingDamageEffect && GetGameObject()->ActiveInHierarchy()) StartCoroutine(DisplayDamage());

    if (!hit.IsFromZombie()) {
        SkillChooseInfo* total = nullptr;
        // Each row's main skill gets the credit: the gun line's own rows (its missiles and blasts) count
        // for 14000 like its bullets.
        if (hit.IsFromSkill())
            total = Chosen(hit.SourceSkill->MainId);
        else if (hit.IsFromWeapon() || (hit.SourceSkill && hit.SourceSkill->MainId == DamageContext::GunSkillId))
            total = Chosen(DamageContext::GunSkillId);
        if (total) total->TotalDamage += damage;
        if (auto* battle = BattleState::Current()) battle->ShowDamageNumber(GetTransform().Position(), damage, hit.IsBaoji);
    }

    OnDamage(hit);

    if (target->Health >= 1) {
        if (hit.Defeat) Defeat(eng::Vector3{0.0f, 1.0f, 0.0f}, hit.Defeat->Update(), DefeatDuration);
        return;
    }
    Die(hit);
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
