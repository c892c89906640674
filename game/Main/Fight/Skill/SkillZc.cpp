/*
 * Drives the chariot to a point past the field's top and deals its ram, contact and disc damage.
 * Awake prepares the bullet base, then Start fixes size, target and speed and starts the wheel
 * tracks and, with 4010, the disc loop. The contact callbacks just change _moveSpeed, which
 * FixedUpdate reads on its next step. The ram goes through OnTriggerCauseDamage, which remembers
 * each zombie's id; OnCauseDamage is the plain hit without knock-back.
 */
#include "Main/Fight/Skill/SkillZc.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectLiuXueModifier.h"
#include "Main/Fight/Effect/EffectPctAddDamageModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillZcModifier.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

// Null outside a battle or before the hero exists. The pointer is borrowed from the battle state,
// so callers fetch it for each hit and do not keep it.
RoleInst* Hero() {
    BattleState* m = BattleState::Current();
    return m ? m->RoleHealtherInst.get() : nullptr;
}

// The row's interval text as seconds (the tables are checked at load: a repeating row's text parses).
float IntervalOf(const cfg::CfgSkill& row) {
    return static_cast<float>(cfg::NumberText::ParseNumber(row.DamageInterval).value_or(0.0));
}

}  // namespace

// ---- SkillZc ----

SkillZc* SkillZc::Create(const eng::Vector3& localPos) {
    eng::GameObject* object = SkillBehaviour::Instantiate(TemplatePath, localPos);
    if (!object) return nullptr;
    auto* chariot = object->GetComponent<SkillZc>();
    if (!chariot) {
        eng::Log::Error(std::string("SkillZc: the template \"") + TemplatePath + "\" carries no SkillZc");
        // chariot is null here, so the return below reports the failure to the caller.
        eng::Object::Destroy(object);
    }
    return chariot;
}

float SkillZc::MinLaunchX() { return FightManager::LeftBottomPos().X + EdgeInset; }
float SkillZc::MaxLaunchX() { return FightManager::RightTopPos().X - EdgeInset; }

void SkillZc::Awake() {
    SkillBulletBase::Awake();
    // Minus one means no pierce limit: zombies must not use the chariot up, as it ends at
    // _moveTarget.
    _puncture = -1;
    _destoryWhenTriggerEnterObslacle = false;
    if (HasSkill()) SetDamageInterval(IntervalOf(Skill()));
    _skeletonAnimation = eng::Handle<eng::SkeletonAnimation>(GetComponentInChildren<eng::SkeletonAnimation>(true));
}

float SkillZc::FullSpeed() { return std::max(MoveSpeed(), MinMoveSpeed); }

int SkillZc::PermanentLevel() const { return ChooseInfo().SkillInst()->Level; }

void SkillZc::Start() {
    SkillChooseInfo& info = ChooseInfo();
    const float a = info.LaunchSize(1);
    GetTransform().SetLocalScale({a, a, 0});

    if (auto* skeleton = _skeletonAnimation.Get()) {
        // 4013 is tested first, so its animation wins when 4008 is picked too.
        if (info.isChoose(4013))
            skeleton->SetAnimation(0, "3", true);
        else if (info.isChoose(4008))
            skeleton->SetAnimation(0, "2", true);
    }

    // Half the skeleton's height (world units) past the field's top.
    const float height = _skeletonAnimation ? _skeletonAnimation->Bounds().Height() : 0.0f;
    const eng::Vector3 pos = GetTransform().LocalPosition();
    // With a height of 4 and a start at y -10 the length is 2 + 21.7 = 23.7, so the target is y
    // 13.7. Without a skeleton the height is 0 and the drive ends at TopY.
    const float length = height * 0.5f + (TopY - pos.Y);
    _moveTarget = pos + eng::Vector3{0, length, 0};

    // Must be set before the next line, which divides by it.
    _moveSpeed = FullSpeed();
    // The interval is fixed here: at speed 2 it is 0.2 / 2 = 0.1 s. It is not recomputed when
    // contact slows the chariot, so marks then lie closer together, about 0.18 apart at 90 %
    // speed.
    InvokeRepeating("HengJi", 0, _hjHeight / _moveSpeed, [this] { HengJi(); });

    if (info.isChoose(4010)) StartCoroutine(LaunchChiLunLoop());
}

void SkillZc::FixedUpdate() {
    SkillBulletBase::FixedUpdate();
    // The base step may already have started the destruction; moving on would destroy the object a
    // second time.
    if (IsDestroying()) return;
    eng::Transform& t = GetTransform();
    const eng::Vector3 pos = t.LocalPosition();
    const eng::Vector3 rest = _moveTarget - pos;
    const float distance = rest.Magnitude();
    const float step = _moveSpeed * eng::Time::FixedDeltaTime();
    // The last step lands exactly on the target: with 0.06 left and a step of 0.1 the chariot
    // moves 0.06. Overshooting would make it swing around the point and never pass the distance
    // check below.
    const eng::Vector3 next = distance <= step || distance <= 0 ? _moveTarget : pos + rest * (step / distance);
    t.SetLocalPosition(next);
    if ((_moveTarget - next).Magnitude() <= 0.01f) eng::Object::Destroy(GetGameObject());
}

void SkillZc::OnContinueDamageHealtherNotEmpty() {
    // Computed from MoveSpeed(), not from the current _moveSpeed, so repeated calls do not slow it
    // further. The floor comes after the factor, so a chariot already at the minimum keeps its
    // speed.
    _moveSpeed = std::max(ContactSpeedFactor * MoveSpeed(), MinMoveSpeed);
    if (auto* skeleton = _skeletonAnimation.Get()) skeleton->TimeScale = ContactSpeedFactor;
}

void SkillZc::OnContinueDamageHealtherEmpty() {
    _moveSpeed = FullSpeed();
    if (auto* skeleton = _skeletonAnimation.Get()) skeleton->TimeScale = 1;
}

void SkillZc::HengJi() {
    BattleState* m = BattleState::Current();
    if (!m) return;
    const eng::Vector3 p = GetTransform().LocalPosition();
    eng::GameObject* mark = SkillBehaviour::Instantiate(HjTemplatePath, {p.X, p.Y, 0});
    if (!mark) return;
    // The mark can be gone before its fade ends, so the callback holds a handle and checks it
    // instead of keeping a raw pointer.
    eng::Handle<eng::GameObject> handle(mark);
    auto done = [handle] {
        if (eng::GameObject* o = handle.Get()) eng::Object::Destroy(o);
    };
    if (auto* sprite = mark->GetComponentInChildren<eng::SpriteRenderer>(true))
        eng::Tweens::FadeTo(*sprite, 0, HjFadeTime)->OnComplete(done);
    else
        eng::Object::Destroy(mark, HjFadeTime);
}

void SkillZc::OnTriggerCauseDamage(HealtherController& unit) {
    RoleInst* hero = Hero();
    if (!hero || !unit.healther) return;
    SkillChooseInfo& info = ChooseInfo();
    const int level = PermanentLevel();
    DamageContext d = hero->SkillDamage(Skill());
    // The first ram uses the flag up at any level, so a level gained later during the drive brings
    // no bonus to this chariot.
    if (_isFirstTarget) {
        _isFirstTarget = false;
        if (level > 21) d.Damage.AddModifier(ModifierType::PctAdd, 200.0f);
    }
    // Independent of the first-target bonus: a frozen first target above level 25 gets both
    // modifiers.
    if (unit.IsFroze() && level > 25) d.Damage.AddModifier(ModifierType::PctAdd, 200.0f);

    const std::string id = unit.healther->Id;
    if (_defeatedHealtherIds.contains(id)) {
        // A zombie rammed before still takes the damage when it enters again, but is not knocked
        // back and gets no new effects.
        d.Defeat.reset();
    } else {
        // Recorded before the flying check, so flying kinds also lose the knock-back on a second
        // contact.
        _defeatedHealtherIds.insert(id);
        if (!GM::GameUtils::ZombieIsFly(unit.healther->ConfigDataId())) {
            unit.AddEffect("4000", info.ReduceSpeedTime(), std::make_shared<SkillZcReduceSpeedEffect>());
            if (info.isChoose(4002)) {
                float chance = info.Prop(4002, 10);
                // Adds percentage points, not a factor: 10 becomes 15.
                if (level >= 18) chance += 5;
                if (chance >= static_cast<float>(BattleState::CurrentRandom().Range(0, 100)))
                    unit.AddEffect("4002", info.SubSkill(4002).DizzyTime, std::make_shared<EffectVertigoModifier>());
            }
            if (info.isChoose(4004))
                unit.AddEffect("4004", 6, std::make_shared<EffectPctAddDamageModifier>(info.EffectValue(4004, 0.2f)));
            if (info.isChoose(4012))
                unit.AddEffect("4012", info.IgnitionTime2(4012),
                               std::make_shared<EffectLiuXueModifier>(info.SubSkill(4012).IgnitionDamageFactor, 4012));
        }
    }
    // Comes last, so the effects above are already on the unit when the hit lands.
    Damage(unit, d);
}

void SkillZc::OnCauseDamage(HealtherController& unit) {
    RoleInst* hero = Hero();
    if (!hero) return;
    DamageContext d = hero->SkillDamage(Skill());
    d.Defeat.reset();
    Damage(unit, d);
}

// Throws at once and then after every wait, from random points on the chariot. It has no exit of
// its own and runs as long as the chariot's coroutine does.
eng::Routine SkillZc::LaunchChiLunLoop() {
    std::vector<eng::Vector3> offsets = {{-0.5f, 2, 0}, {0.5f, 2, 0}};
    SkillChooseInfo& info = ChooseInfo();
    if (info.isChoose(4013)) {
        offsets.push_back({-1.6f, 1.3f, 0});
        offsets.push_back({1.6f, 1.3f, 0});
    }
    float wait = IntervalOf(info.SubSkill(SkillZcChiLun::Id));
    if (info.isChoose(4011)) wait *= 0.8f;
    // The floor comes after the 4011 cut, so the shortened wait cannot fall below it either.
    wait = std::max(wait, MinDamageInterval);
    const int count = static_cast<int>(offsets.size());
    while (true) {
        eng::Random& random = BattleState::CurrentRandom();
        if (PermanentLevel() > 30) {
            const int first = random.Range(0, count);
            // Draws from one value fewer and shifts past the first, which gives two different
            // points without a retry. With four points and first = 1, a draw of 0 stays 0, while 1
            // and 2 become 2 and 3. With two points both are used.
            int second = random.Range(0, count - 1);
            if (second >= first) ++second;
            LaunchChiLun(offsets[static_cast<size_t>(first)]);
            LaunchChiLun(offsets[static_cast<size_t>(second)]);
        } else {
            LaunchChiLun(offsets[static_cast<size_t>(random.Range(0, count))]);
        }
        co_await eng::WaitForSeconds{wait};
    }
}

void SkillZc::LaunchChiLun(const eng::Vector3& offset) {
    // The offset is not scaled, so a larger chariot throws from the same distance to its middle.
    eng::GameObject* object = SkillBehaviour::Instantiate(ChiLunTemplatePath, GetTransform().LocalPosition() + offset);
    if (!object) return;
    if (auto* disc = object->GetComponent<SkillZcChiLun>())
        disc->SetLineMove({0, 1, 0}, eng::Ease::Linear, false);
    else
        eng::Object::Destroy(object);
}

// ---- SkillZcChiLun ----

void SkillZcChiLun::Start() {
    eng::Tweens::LocalRotate(GetGameObject(), GetTransform().LocalRotation() + 360.0f, SpinTime,
                             eng::RotateMode::FastBeyond360)
        ->SetEase(eng::Ease::Linear)
        ->SetLoops(-1, eng::LoopType::Incremental);
}

void SkillZcChiLun::OnCauseDamage(HealtherController& unit) {
    RoleInst* hero = Hero();
    if (!hero) return;
    DamageContext d = hero->SkillDamage(Skill());
    // Tests whether 4011 is picked, not how often, so this bonus is a single +30.
    if (ChooseInfo().isChoose(4011)) d.Damage.AddModifier(ModifierType::PctAdd, 30.0f);
    Damage(unit, d);
}

// ---- SkillZcHj ----

void SkillZcHj::OnDestroy() {
    // HengJi's fade is bound to the sprite, not to the mark's object, so the sprite is what has to
    // be passed to stop it.
    if (auto* sprite = GetComponentInChildren<eng::SpriteRenderer>(true)) eng::Tweens::Kill(sprite);
}

}  // namespace Main::Fight
