/*
 * Carries one bullet from creation to its end. SetSource loads the weapon and the pierce, turn and
 * bounce budgets, and must come before SetDirection, which takes speed and range from that weapon
 * and starts the flight tween. Trigger contacts and a look-ahead ray both lead to Contact, which
 * spends the budgets, deals the damage and may turn the bullet through CheckEjection. Each turn is
 * a new SetDirection call. Finish ends the flight once, back to the pool or by destroying the
 * object.
 */
#include "Main/Fight/Role/WeaponBullet.h"

#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "Save/WeaponInst.h"
#include "engine/core/Mathf.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
using Hook = SkillFactory::ModifierHook;
constexpr int GunLine = SkillChooseInfo::GunSkillId;
}  // namespace

WeaponBullet* WeaponBullet::CreateFromSource(const HealtherPtr& from,
                                             const std::shared_ptr<const ::WeaponInst>& weaponInst, int weaponSkillId) {
    BattleState* fm = BattleState::Current();
    if (!fm || !weaponInst) return nullptr;
    WeaponBullet* bullet = nullptr;
    // The pool serves just the battle's current weapon; a bullet of another weapon gets its own
    // object from a template.
    if (weaponInst->DataId == fm->WeaponId() && fm->PoolWeaponBullet) {
        eng::Handle<eng::GameObject> handle = fm->PoolWeaponBullet->Get();
        eng::GameObject* object = handle.Get();
        if (!object) return nullptr;
        bullet = object->GetComponent<WeaponBullet>();
        if (!bullet) bullet = object->AddComponent<WeaponBullet>();
        bullet->_isPooled = true;
        // A pooled object still carries the counters, hit list and layer masks of its last flight.
        // Init clears them before SetSource fills in the new budgets.
        bullet->Init();
    } else {
        auto role = std::dynamic_pointer_cast<RoleInst>(from);
        const std::string path = weaponInst->DataId == 4 && role && role->BulletNum == 0
                                     ? std::string("Prefabs/Fight/Bullet4_1")
                                     : "Prefabs/Fight/Bullet" + std::to_string(weaponInst->DataId);
        eng::GameObject* object = eng::Templates::Instantiate(path, &fm->GetTransform());
        if (!object) {
            eng::Log::Error("WeaponBullet: missing template \"" + path + "\"");
            return nullptr;
        }
        bullet = object->AddComponent<WeaponBullet>();
    }
    // The bullet does not fly yet; SetMove or SetDirection has to follow.
    bullet->SetSource(from, weaponInst, weaponSkillId);
    return bullet;
}

WeaponBullet* WeaponBullet::Create(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst,
                                   const eng::Vector2& direction) {
    BattleState* fm = BattleState::Current();
    if (!fm || !weaponInst) return nullptr;
    const std::string path = "Prefabs/Fight/Bullet" + std::to_string(weaponInst->DataId);
    eng::GameObject* object = eng::Templates::Instantiate(path, &fm->GetTransform());
    if (!object) {
        eng::Log::Error("WeaponBullet: missing template \"" + path + "\"");
        return nullptr;
    }
    WeaponBullet* bullet = object->AddComponent<WeaponBullet>();
    bullet->Set(from, weaponInst, direction);
    return bullet;
}

void WeaponBullet::Set(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst,
                       const eng::Vector2& direction) {
    SetSource(from, weaponInst, GunLine);
    eng::GameObject* shooter = from ? from->Transform.Get() : nullptr;
    if (shooter) GetTransform().SetLocalPosition(shooter->GetTransform().LocalPosition());
    SetDirection(direction);
}

void WeaponBullet::Awake() {
    // Keeps the collider's own masks, because ReboundToHouse overwrites them and Init must put
    // them back for the next flight.
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
        _includeLayers = collider->IncludeLayers();
        _excludeLayers = collider->ExcludeLayers();
    }
}

void WeaponBullet::Init() {
    _puncture = _ejection = _bounce = _hitCounter = 0;
    _isRebound = _is14004Modified = _isSplit = _finished = false;
    _lockTarget.reset();
    _userData.reset();
    _hitUnits.clear();
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
        collider->SetIncludeLayers(_includeLayers);
        collider->SetExcludeLayers(_excludeLayers);
    }
}

bool WeaponBullet::IsGunLine() const { return _weaponSkillId == GunLine; }

void WeaponBullet::SetSource(const HealtherPtr& from, const std::shared_ptr<const ::WeaponInst>& weaponInst,
                             int weaponSkillId) {
    _weaponSkillMainId = GunLine;
    BattleState* fm = BattleState::Current();
    // Pierce, turn and bounce budgets belong to the gun line. A bullet of another skill id starts
    // with zeros and so ends on its first unit hit.
    if (weaponSkillId == GunLine && weaponInst) {
        Main::Fight::SkillChooseInfo* line = fm ? fm->SkillChooseInfo(GunLine) : nullptr;
        const cfg::CfgWeapon& row = weaponInst->Weapon();
        _puncture = SkillFactory::CallModifierValueInt(
            static_cast<int>(std::nearbyint(row.Penetration)), line,
            [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyPuncture(c, v); });
        _ejection = SkillFactory::CallModifierValueInt(
            0, line,
            [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyEjection(c, v); });
        _bounce = SkillFactory::CallModifierValueInt(
            0, line,
            [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyBounce(c, v); });
    } else {
        _puncture = _ejection = _bounce = 0;
    }
    _from = from;
    _weapon = weaponInst;
    _weaponSkillId = weaponSkillId;
    if (fm && GetTransform().Parent() != &fm->GetTransform()) GetTransform().SetParent(&fm->GetTransform(), true);
}

void WeaponBullet::SetMove(const eng::Vector3& startPos, const eng::Vector2& direction) {
    GetTransform().SetPosition(startPos);
    SetDirection(direction);
}

void WeaponBullet::SetDirection(const eng::Vector2& direction) {
    if (_finished) return;
    // The old flight goes first, otherwise its end would finish the bullet in the middle of the
    // new one.
    if (_flight) _flight->Kill();
    eng::Tweens::Kill(&GetTransform());
    _direction = direction;
    // The sprite points up at rotation 0, hence the 90 degrees taken off: direction (0, 1) gives 0
    // and (1, 0) gives -90.
    GetTransform().SetLocalRotation(std::atan2(direction.Y, direction.X) * 57.29578f - 90);
    const cfg::CfgWeapon* row = _weapon ? &_weapon->Weapon() : nullptr;
    BattleState* fm = BattleState::Current();
    Main::Fight::SkillChooseInfo* line = fm ? fm->SkillChooseInfo(GunLine) : nullptr;
    _speed = SkillFactory::CallModifierValue(
        row ? row->Speed : 1.0f, GunLine,
        [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifySpeed(c, v); });
    // Written as a negation so that NaN is caught as well as zero and negative values. The flight
    // time below divides by this speed.
    if (!(_speed > 0)) {
        eng::Log::Warning("WeaponBullet: speed " + std::to_string(_speed) + " held at the minimum");
        _speed = MinSpeed;
    }
    // The full range counts again from the current position on every turn. With a row range of 10
    // and 14011 chosen it is 12, which takes 0.6 s at speed 20.
    _range = (row ? row->Range : 0) + (line && line->isChoose(14011) ? 2.0f : 0.0f);
    const eng::Vector3 from = GetTransform().LocalPosition();
    // Expects a direction of length 1, since a longer one would cover more ground in the same
    // time. A zero direction leaves the bullet in place until the time runs out.
    const eng::Vector3 to = from + eng::Vector3{direction.X, direction.Y, 0} * _range;
    eng::Handle<WeaponBullet> self(this);
    _flight = eng::Tweens::LocalMove(GetGameObject(), to, _range / _speed);
    _flight->SetEase(eng::Ease::Linear)->OnComplete([self] {
        if (auto* b = self.Get()) b->Finish();
    });
    // Look ahead: what the bullet would meet in its first physics step.
    eng::LayerMask mask = _includeLayers;
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) mask = collider->IncludeLayers();
    const eng::Vector3 p = GetTransform().Position();
    // At speed 20 and a physics step of 0.02 s the ray is 1.4 long. It uses the collider's present
    // include mask, so mask changes must come before this call.
    const auto hit = eng::Physics2D::Raycast({p.X, p.Y}, direction, _speed * eng::Time::FixedDeltaTime() + 1, mask);
    // Contact may turn the bullet and so re-enter SetDirection, or finish it. Code placed after
    // this line could not rely on the flight started above.
    if (hit.Collider) Contact(*hit.Collider);
}

void WeaponBullet::OnTriggerEnter2D(eng::Collider2D& other) { Contact(other); }

namespace {

// Whether the unit is one of the hit ones still alive.
bool WasHit(const std::vector<std::weak_ptr<const Healther>>& hit, const Healther* unit) {
    // Locking before comparing keeps the address of a freed record, reused by a new unit, from
    // counting as hit.
    for (const auto& h : hit)
        if (auto held = h.lock(); held && held.get() == unit) return true;
    return false;
}

}  // namespace

void WeaponBullet::Contact(eng::Collider2D& other) {
    // The ray and the trigger can both report after the bullet has ended or gone back to the pool,
    // so those contacts are dropped here.
    if (_finished || !GetGameObject()->ActiveInHierarchy() || GetGameObject()->IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (unit) {
        HealtherPtr target = unit->healther;
        if (!target || target->IsDead) return;
        // While the locked unit's record exists, other units are passed through without using up a
        // hit. Once it is gone, the lock no longer matters.
        if (auto locked = _lockTarget.lock(); locked && locked != target) return;
        // One flight never hits the same unit twice.
        if (WasHit(_hitUnits, target.get())) return;
        // A puncture of -1 means no limit: the bullet passes through units until its range ends.
        // It needs its own branch, as the difference below would be above zero from the start.
        if (_puncture == -1) {
            _hitUnits.push_back(target);
            ++_hitCounter;
            CauseDamage(*unit);
            return;
        }
        // Hits are paid from pierces first, then from turns. With _puncture 1 and _ejection 1, the
        // first hit (d = -1) flies on, the second (d = 0) turns the bullet, and the third (d = 1)
        // finishes it.
        const int d = _hitCounter - _puncture;
        if (d <= 0) {
            // Recorded before the damage, so a contact raised while it is dealt cannot hit this
            // unit again.
            _hitUnits.push_back(target);
            ++_hitCounter;
            // The damage may destroy the unit's object. The handle reveals that afterwards, while
            // target keeps the record readable.
            eng::Handle<HealtherController> handle(unit);
            CauseDamage(*unit);
            // Compared after the damage because CauseDamage can raise _puncture: a kill that adds
            // one pierce to a bullet with none lets it fly on (1 > 1 is false). Armour left on the
            // target ends the straight flight even with pierces remaining.
            if (auto* u = handle.Get(); u && (target->Armor > 0 || _hitCounter > _puncture))
                CheckEjection(*u);
            else if (!handle.Get() && (target->Armor > 0 || _hitCounter > _puncture))
                Finish();
        } else if (d <= _ejection) {
            _hitUnits.push_back(target);
            ++_hitCounter;
            eng::Handle<HealtherController> handle(unit);
            CauseDamage(*unit);
            if (auto* u = handle.Get())
                CheckEjection(*u);
            else
                Finish();
        }
        return;
    }
    if (!other.GetGameObject()->CompareTag(GM::GameLayers::ObslacleTag)) return;
    // The bounce is used up even if no zombie is found to aim at. With none left, the obstacle has
    // no effect and the bullet keeps its course.
    _bounce -= 1;
    if (_bounce < 0) return;
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
    if (!zombie || !zombie->Transform.Get()) return;
    const eng::Vector3 d = zombie->Transform.Get()->GetTransform().Position() - GetTransform().Position();
    const float len = eng::Vector2{d.X, d.Y}.Magnitude();
    // On top of the target there is no direction to normalise, and dividing by a length near zero
    // would give a huge or invalid vector.
    SetDirection(len < 1e-5f ? eng::Vector2{0, 0} : eng::Vector2{d.X / len, d.Y / len});
}

void WeaponBullet::CauseDamage(HealtherController& unit) {
    HealtherPtr target = unit.healther;
    // A handler answering true replaces the damage, but the caller has already counted the hit.
    if (AnySkillHandler(target.get(), [&](ISkillHandler& h) { return h.OnPrevDamageFromBullet(unit, *this); })) return;
    HealtherPtr from = _from.lock();
    if (!from || !_weapon) return;
    const cfg::CfgWeapon& row = _weapon->Weapon();
    if (auto role = std::dynamic_pointer_cast<RoleInst>(from); role && role->WeaponShouJiEffectPrefab) {
        eng::Vector3 at = (row.Id == 3 || row.Id == 5) ? GetTransform().Position() : unit.GetTransform().Position();
        if (row.Id == 2) at.Y += 0.9f;
        EffectShouJi::Create(*role->WeaponShouJiEffectPrefab, at);
    }
    // A sub-skill's own positive factor replaces the weapon's rate. With attack 100, a rate of 1.2
    // gives 120 and a sub-skill factor of 0.5 gives 50, both before the hooks.
    float factor = row.DamageRate;
    if (!IsGunLine())
        if (const cfg::CfgSkill* sub = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(_weaponSkillId);
            sub && sub->DamageFactor > 0)
            factor = sub->DamageFactor;
    const float attack = from->FinalAttack();
    // Damage from a zombie leaves here, so the hero's damage and knock-back modifiers do not
    // strengthen it. This is also where the rebound mark is passed on.
    if (from->IsZombieRecord()) {
        DamageContext hit(0, from, attack * factor);
        hit.IsRebound = _isRebound;
        unit.Damage(hit);
        return;
    }
    // Sub-skill bullets go through the gun line's hooks too, though the context carries their own
    // skill id.
    const float amount = SkillFactory::CallModifierValue(
        attack * factor, GunLine,
        [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyDamage(c, v); });
    DamageContext hit(_weaponSkillId, from, amount);
    hit.SetWeaponInst(_weapon);
    hit.userData = _userData;
    const float knock = SkillFactory::CallModifierValue(
        0, GunLine, [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyDefeat(c, v); });
    // Defeat stays unset unless a modifier moved the value away from zero.
    if (!eng::Mathf::Approximately(knock, 0)) hit.Defeat.emplace(knock);
    unit.Damage(hit);
    // Adding to -1 would turn the unlimited bullet into a limited one.
    if (_puncture == -1) return;
    if (hit.PunctureAdd > 0) _puncture += hit.PunctureAdd;
    BattleState* fm = BattleState::Current();
    Main::Fight::SkillChooseInfo* line = fm ? fm->SkillChooseInfo(GunLine) : nullptr;
    // With 14004 chosen, a kill by a gun-line bullet gives one extra pierce. The flag limits this
    // to once per flight.
    if (target && target->IsDead && IsGunLine() && !_is14004Modified && line && line->isChoose(14004)) {
        _is14004Modified = true;
        _puncture += 1;
    }
}

void WeaponBullet::CheckEjection(HealtherController& unit) {
    // A bullet turned back at the wall flies on to it.
    if (_finished || _isRebound) return;
    if (AnySkillHandler(unit.healther.get(), [&](ISkillHandler& h) { return h.OnPrevEjection(unit); })) {
        Finish();
        return;
    }
    // Uses the count that already includes this hit. With _puncture 1 and _ejection 1, the second
    // hit gives 2 - 1 = 1 and turns, the third gives 2 and finishes.
    if (_hitCounter - _puncture <= _ejection) {
        BattleState* fm = BattleState::Current();
        // The nearest zombie not hit yet in this flight.
        ZombieInstPtr next;
        if (fm) {
            auto hit = _hitUnits;
            next = fm->NearlyestZombieWhere(GetTransform().Position(), [&hit, &unit](const ZombieInst& z) {
                // The unit just hit, units hit earlier and dead ones are left out. If no zombie
                // remains, the bullet finishes below.
                return &z != unit.healther.get() && !WasHit(hit, &z) && !z.IsDead;
            });
        }
        if (next && next->Transform.Get()) {
            const eng::Vector3 d = next->Transform.Get()->GetTransform().Position() - GetTransform().Position();
            const float len = eng::Vector2{d.X, d.Y}.Magnitude();
            SetDirection(len < 1e-5f ? eng::Vector2{0, 0} : eng::Vector2{d.X / len, d.Y / len});
            return;
        }
    }
    Finish();
}

void WeaponBullet::ReboundToHouse(const HealtherPtr& from) {
    _from = from;
    // The zeroed budgets allow one unit hit on the way back, and the cleared lock and hit list let
    // that be a unit met before.
    _bounce = _hitCounter = _puncture = _ejection = 0;
    _isRebound = true;
    _lockTarget.reset();
    _userData.reset();
    _hitUnits.clear();
    using L = GM::GameLayers;
    if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
        collider->SetIncludeLayers(eng::Layers::MaskOf(L::House));
        collider->SetExcludeLayers(eng::Layers::MaskOf(L::Zombie) | eng::Layers::MaskOf(L::Player) |
                                   eng::Layers::MaskOf(L::Skill));
    }
    // Comes last because the look-ahead ray inside reads the new include mask; with the old one it
    // could meet a zombie at once.
    SetDirection({0, -1});
}

void WeaponBullet::Finish() {
    if (_finished) return;
    // Set before anything is released, so a late contact or a second call does nothing.
    _finished = true;
    if (_flight) _flight->Kill();
    _flight = nullptr;
    eng::Tweens::Kill(&GetTransform());
    if (!_isPooled) {
        eng::Object::Destroy(GetGameObject());
        return;
    }
    BattleState* fm = BattleState::Current();
    // The active check keeps an object that is already switched off from being released again.
    if (fm && fm->PoolWeaponBullet && GetGameObject()->ActiveSelf())
        fm->PoolWeaponBullet->Release(eng::Handle<eng::GameObject>(GetGameObject()));
}

void WeaponBullet::OnDestroy() {
    // Covers an object destroyed in mid-flight, where Finish has not stopped the tween.
    if (_flight) _flight->Kill();
    eng::Tweens::Kill(&GetTransform());
}

}  // namespace Main::Fight
