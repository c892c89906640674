/*
 * Changes the numbers and hits of the hero's gun by the picks of sub-skills 14001 to 14025. The
 * OnModify hooks take a FloatNumeric and adjust it in place, by replacing or raising its base or
 * by adding percent points. OnModifyDamageEx and OnZombieDead work on a single hit instead and may
 * spawn bullets, which carry 14002 or 14017 as their source id. Those ids come back in the hit's
 * SourceSkillId, where they select the reduced damage and keep such bullets from multiplying
 * without end.
 */
#include "Main/Fight/Skill/SkillWeaponModifier.h"

#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

namespace {

constexpr int GunLine = SkillChooseInfo::GunSkillId;
constexpr float Pi = 3.14159265f;

// Null while the tables are not loaded, so callers check the row and leave the value as it was.
const cfg::CfgSkill* Row(int id) {
    if (!Base::Util::TablesUtil::IsLoaded()) return nullptr;
    return Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(id);
}

// pct percent points in the PctAdd bucket for each pick of subSkillId.
void PctPerPick(SkillChooseInfo& info, int subSkillId, float pct, FloatNumeric& value) {
    // Picks add up linearly: two picks of a 16 point sub-skill put 32 points in the bucket.
    if (const int n = info.ChooseNum(subSkillId); n > 0) value.AddModifier(ModifierType::PctAdd, pct * n);
}

// One more for each pick of subSkillId, on the base.
void AddPerPick(SkillChooseInfo& info, int subSkillId, FloatNumeric& value) {
    if (const int n = info.ChooseNum(subSkillId); n > 0) value.AddBase(static_cast<float>(n));
}

eng::Vector3 WorldPos(HealtherController& unit) { return unit.GetTransform().Position(); }

}  // namespace

// This pick is written straight to the hero's RoleController instead of being worked out on
// demand, so each call for 14011 adds another RangeAdd. Without a battle, a hero or its object
// nothing is added, and nothing here makes up for it later.
void SkillWeaponModifier::OnLearnSkill(SkillChooseInfo&, int subSkillId) {
    if (subSkillId != 14011) return;
    auto* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    eng::GameObject* object = hero ? hero->Transform.Get() : nullptr;
    if (auto* role = object ? object->GetComponent<RoleController>() : nullptr) role->AddRange(RangeAdd);
}

void SkillWeaponModifier::OnZombieDead(SkillChooseInfo& info, DamageContext& hit) {
    // Only kills credited to the gun line burst; one made by a corpse bullet carries 14002 and
    // stops the chain here.
    if (!info.isChoose(14002) || hit.SourceSkillId != GunLine || !hit.WeaponInst) return;
    HealtherController* zombie = hit.ToController.Get();
    if (!zombie) return;
    const HealtherPtr from = hit.From.lock();
    const eng::Vector3 at = WorldPos(*zombie);
    eng::Random& random = BattleState::CurrentRandom();
    for (int i = 0; i < CorpseBullets; ++i) {
        // Angles from 0 to Pi have a sine of zero or more, so the bullets fan over the upper half
        // and none heads down.
        const float angle = random.Range(0.0f, Pi);
        WeaponBullet* bullet = WeaponBullet::CreateFromSource(from, hit.WeaponInst, 14002);
        if (!bullet) return;
        bullet->SetMove(at, {std::cos(angle), std::sin(angle)});
    }
}

void SkillWeaponModifier::OnModifyLaunchContinuousNum(SkillChooseInfo& info, FloatNumeric& value) {
    AddPerPick(info, 14019, value);
}

// The sub-skills share one bucket: two picks of 14003 and one of 14009 make 2 * 16 + 30 = 62
// points.
void SkillWeaponModifier::OnModifySpeed(SkillChooseInfo& info, FloatNumeric& value) {
    PctPerPick(info, 14003, 16, value);
    PctPerPick(info, 14009, 30, value);
    PctPerPick(info, 14010, 15, value);
    PctPerPick(info, 14011, 25, value);
    PctPerPick(info, 14012, 10, value);
    PctPerPick(info, 14014, 15, value);
}

void SkillWeaponModifier::OnModifyExplosionDamage(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(14024)) value.AddModifier(ModifierType::PctAdd, 60);
}

void SkillWeaponModifier::OnModifyExplosionRange(SkillChooseInfo& info, FloatNumeric& value) {
    if (!info.isChoose(14025)) return;
    // The row's range replaces the base, so further picks of 14025 would change nothing.
    if (const cfg::CfgSkill* row = Row(14025)) value.SetBase(row->ExplosionRange);
}

// Gains and costs meet in the same bucket: one pick each of 14001 and 14008 leaves 35 - 25 = 10
// points.
void SkillWeaponModifier::OnModifyDamage(SkillChooseInfo& info, FloatNumeric& value) {
    PctPerPick(info, 14001, 35, value);
    PctPerPick(info, 14003, 45, value);
    PctPerPick(info, 14004, 15, value);
    PctPerPick(info, 14005, -10, value);
    PctPerPick(info, 14007, -10, value);
    PctPerPick(info, 14008, -25, value);
    PctPerPick(info, 14011, 15, value);
}

// Runs for a single hit and needs both the zombie's component and its record. The record is held
// by a shared pointer for the whole call, while the component is a plain pointer that may go stale
// once bullets have been spawned.
void SkillWeaponModifier::OnModifyDamageEx(SkillChooseInfo& info, DamageContext& hit) {
    HealtherController* zombie = hit.ToController.Get();
    const HealtherPtr target = hit.To.lock();
    if (!zombie || !target) return;
    // The comparison is strict: with a maximum of 500 the limit is 100, so 99 health is killed
    // outright and 100 is not.
    if (info.isChoose(14012) && target->IsZombieRecord() &&
        static_cast<float>(target->HealthMax) * DirectKillHealth > static_cast<float>(target->Health))
        hit.SetDirectKill();
    if (info.isChoose(14002) && hit.SourceSkillId == 14002) hit.Damage.SetBase(hit.Damage.baseValue / SubBulletDivisor);
    if (info.isChoose(14017) && hit.WeaponInst) {
        // A split bullet's own hit takes this branch and never splits again, which ends the
        // recursion. Its base is cut to a third, 90 to 30, before 14022 adds its points. Other
        // weapon hits split unless a skill handler of the target claims the hit through
        // OnPrevEjection.
        if (hit.SourceSkillId == 14017) {
            hit.Damage.SetBase(hit.Damage.baseValue / SubBulletDivisor);
            if (info.isChoose(14022)) hit.Damage.AddModifier(ModifierType::PctAdd, 60);
            if (info.isChoose(14023)) EffectExplosion::Create(WorldPos(*zombie), 14023, "");
        } else if (!AnySkillHandler(target, [zombie](ISkillHandler& h) { return h.OnPrevEjection(*zombie); })) {
            Split(hit, *zombie, info.isChoose(14018));
        }
    }
    // Looked up again: the split bullets may have dealt nested hits meanwhile.
    if (info.isChoose(14020) && hit.SourceSkillId == GunLine)
        if (HealtherController* still = hit.ToController.Get()) EffectExplosion::Create(WorldPos(*still), 14020, "");
}

// The caller has already checked hit.WeaponInst. The number of targets is an upper bound, as a
// drawn zombie without an object, or one at the very spot of the hit, gets no bullet.
void SkillWeaponModifier::Split(DamageContext& hit, HealtherController& hitZombie, bool wide) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const HealtherPtr from = hit.From.lock();
    const eng::Vector3 at = WorldPos(hitZombie);
    for (const ZombieInstPtr& other : fm->RandomZombies(wide ? SplitTargetsWide : SplitTargets)) {
        eng::GameObject* object = other ? other->Transform.Get() : nullptr;
        if (!object) continue;
        const eng::Vector3 d = object->GetTransform().Position() - at;
        const float length = eng::Vector2{d.X, d.Y}.Magnitude();
        // Also keeps the division below away from zero.
        if (length <= 1e-5f) continue;  // the hit zombie itself
        WeaponBullet* bullet = WeaponBullet::CreateFromSource(from, hit.WeaponInst, 14017);
        if (!bullet) return;
        bullet->SetLockTarget(other);
        bullet->SetMove(at, {d.X / length, d.Y / length});
    }
}

void SkillWeaponModifier::OnModifySize(SkillChooseInfo& info, FloatNumeric& value) {
    PctPerPick(info, 14003, 25, value);
}

void SkillWeaponModifier::OnModifyPuncture(SkillChooseInfo& info, FloatNumeric& value) {
    AddPerPick(info, 14010, value);
}

void SkillWeaponModifier::OnModifyBounce(SkillChooseInfo& info, FloatNumeric& value) {
    AddPerPick(info, 14015, value);
    AddPerPick(info, 14021, value);
}

void SkillWeaponModifier::OnModifyCapacity(SkillChooseInfo& info, FloatNumeric& value) {
    AddPerPick(info, 14014, value);
}

void SkillWeaponModifier::OnModifyDefeat(SkillChooseInfo& info, FloatNumeric& value) {
    if (!info.isChoose(14001)) return;
    // A percentage of a zero base would stay zero, so a gun without knock-back gets the row's
    // distance instead of the 20 points.
    if (value.baseValue == 0) {
        if (const cfg::CfgSkill* row = Row(14001)) value.SetBase(row->DefeatDistance);
    } else {
        value.AddModifier(ModifierType::PctAdd, 20);
    }
}

void SkillWeaponModifier::OnModifyShootNum(SkillChooseInfo& info, FloatNumeric& value) {
    if (info.isChoose(14005)) value.AddBase(1);
    if (info.isChoose(14007)) value.AddBase(1);
    // Doubling comes last so that it covers the two extra bullets: a base of 1 with all three
    // picks gives (1 + 1 + 1) * 2 = 6.
    if (info.isChoose(14008)) value.SetBase(value.baseValue * 2);
}

void SkillWeaponModifier::OnModifyShootAngle(SkillChooseInfo& info, FloatNumeric& value) {
    auto* battle = BattleState::Current();
    const auto role = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    // The hero's own weapon id comes first; the battle's is used when there is no RoleInst, and 0
    // without a battle.
    const int weaponId = role ? role->WeaponId : battle ? battle->WeaponId() : 0;
    const auto weapon = role ? role->WeaponInst() : nullptr;
    const bool spreadGun = weapon ? weapon->IsSpreadGun() : weaponId == ::WeaponInst::SpreadGunId;
    // A spread gun keeps its own angle; for other guns the base becomes 6 degrees, however many of
    // the three are chosen.
    if (!spreadGun && (info.isChoose(14008) || info.isChoose(14005) || info.isChoose(14007))) value.SetBase(FanAngle);
    const int picks = info.ChooseNum(14009);
    if (picks <= 0 || !Base::Util::TablesUtil::IsLoaded()) return;
    const cfg::CfgWeapon* row = Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(weaponId);
    if (!row) return;
    // The cut shares 6 degrees among the gaps of the fan; a single bullet has none.
    const int bullets = info.ShootNum(row->ShootNum);
    // With 3 bullets one pick takes 6 / 2 = 3 degrees off the base, with 2 bullets the full 6.
    if (bullets >= 2) value.AddBase(-FanAngle * static_cast<float>(picks) / static_cast<float>(bullets - 1));
}

void SkillWeaponModifier::OnModifyShootRate(SkillChooseInfo& info, FloatNumeric& value) {
    PctPerPick(info, 14013, -25, value);
    PctPerPick(info, 14014, -15, value);
}

}  // namespace Main::Fight
