/*
 * Drives a meteor hammer: an arm that spins while a chain grows out of it and shrinks back, with a
 * ball at the chain's end. Binding checks the parts, measures the chain's full length and gives
 * ball and chain their own damage factors. Each trigger starts the sounds and two separate tween
 * sequences, one turning the arm and one changing the length. Ball and chain hit units on contact,
 * and the end of the spin leads to the next cooldown.
 */
#include "Main/Fight/HouseEquip/HouseEquipLiuXingChuiSkill.h"

#include <algorithm>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/HouseEquip/HouseEquipTurretParts.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace GM {

namespace {

// Contacts are ignored while the device is being destroyed or before it has its equipment.
// OnCauseDamage is called on the concrete device, so the ball adds its push while the chain runs
// its own version.
void HitOnContact(HouseEquipSkillBase& device, eng::Collider2D& other) {
    if (device.IsDestroying() || !device.Equip()) return;
    if (HealtherController* unit = TurretParts::LivingUnit(other)) device.OnCauseDamage(*unit);
}

}  // namespace

void HouseEquipLiuXingChuiLine::OnTriggerEnter2D(eng::Collider2D& other) { HitOnContact(*this, other); }

void HouseEquipLiuXingChuiQiu::OnTriggerEnter2D(eng::Collider2D& other) { HitOnContact(*this, other); }

void HouseEquipLiuXingChuiQiu::OnCauseDamage(HealtherController& healtherController) {
    Base::Util::AudioManager::PlayAudioEffect("拳击音效");
    // The hit may kill the unit and destroy its object, so the reference is not used afterwards;
    // the handle tells whether it still exists.
    eng::Handle<HealtherController> unit(&healtherController);
    HouseEquipSkillBase::OnCauseDamage(healtherController);
    HealtherController* survivor = unit.Get();
    // Only a unit that lives through the hit is pushed upwards and gets PoJia.
    if (!survivor || !survivor->healther || survivor->healther->IsDead) return;
    survivor->Defeat({0, 1, 0}, DefeatDistance, DefeatSeconds);
    survivor->PoJia();
}

void HouseEquipLiuXingChuiSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    SetCoolDown(CoolDownBase);
    _isDuration = true;
    eng::Transform* control = TurretParts::Find(*this, TemplatePath, "Control");
    eng::Transform* line = TurretParts::Find(*this, TemplatePath, "Control/Line");
    eng::Transform* qiu = TurretParts::Find(*this, TemplatePath, "Control/Qiu");
    if (!control || !line || !qiu) return;
    auto* sprite = line->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    auto* chain = line->GetGameObject()->GetComponent<HouseEquipLiuXingChuiLine>();
    auto* ball = qiu->GetGameObject()->GetComponent<HouseEquipLiuXingChuiQiu>();
    // All parts are checked before a handle is stored, so with a broken template _control stays
    // empty and OnCoolDownTrigger returns at once.
    if (!sprite || !chain || !line->GetGameObject()->GetComponent<eng::BoxCollider2D>() || !ball)
        return TurretParts::Broken(*this, TemplatePath,
                                   "\"Control/Line\" needs a sprite, a box collider and the chain, "
                                   "\"Control/Qiu\" the ball");
    _control = eng::Handle<eng::GameObject>(control->GetGameObject());
    _line = eng::Handle<eng::SpriteRenderer>(sprite);
    _qiu = eng::Handle<eng::GameObject>(qiu->GetGameObject());
    // The template's sprite height is the full length. It has to be read before SetLineValue(0)
    // shrinks the sprite, or the chain would have no length to grow to.
    _lineMaxLength = sprite->Size().Y;
    SetLineValue(0);
    const float factor = equip.ParamPct(0);
    ball->Set(equip, true);
    ball->SetDamageFactor(factor);
    chain->Set(equip, true);
    // The chain deals the ChainFactor share of the ball's damage factor.
    chain->SetDamageFactor(ChainFactor * factor);
}

float HouseEquipLiuXingChuiSkill::LineLength() const {
    eng::SpriteRenderer* sprite = _line.Get();
    return sprite ? sprite->Size().Y : 0;
}

void HouseEquipLiuXingChuiSkill::SetLineValue(float value) {
    eng::SpriteRenderer* sprite = _line.Get();
    eng::GameObject* qiu = _qiu.Get();
    if (!sprite || !qiu) return;
    // The length grows in proportion to value and is full from FullAt on. With a full length of 4,
    // half of FullAt gives a length of 2, the box offset 1 and the ball at y 2.
    const float length = std::min(value, FullAt) / FullAt * _lineMaxLength;
    const eng::Vector2 size{sprite->Size().X, length};
    sprite->SetSize(size);
    if (auto* box = sprite->GetGameObject()->GetComponent<eng::BoxCollider2D>()) {
        box->SetSize(size);
        // Half the length as offset makes the box reach from the arm's end of the chain to the
        // ball; without it the box would extend behind the line's origin as well.
        box->SetOffset({0, length * 0.5f});
    }
    qiu->GetTransform().SetLocalPosition({0, length, 0});
}

eng::Routine HouseEquipLiuXingChuiSkill::PlaySounds() {
    for (int i = 0; i < SoundCount; ++i) {
        // Waits before every sound but the first, so they play at 0, 1, 2 seconds and so on, with
        // no wait after the last.
        if (i > 0) co_await eng::WaitForSeconds{1.0f};
        Base::Util::AudioManager::PlayAudioEffect("流星锤");
    }
}

void HouseEquipLiuXingChuiSkill::OnCoolDownTrigger() {
    eng::GameObject* control = _control.Get();
    if (!control) return;
    StartCoroutine(PlaySounds());
    // The callbacks below hold handles and not pointers, so one that runs after the hammer or arm
    // is gone does nothing.
    eng::Handle<HouseEquipLiuXingChuiSkill> self(this);
    eng::Handle<eng::GameObject> arm(control);
    auto turn = [arm](float degrees) {
        if (eng::GameObject* o = arm.Get()) o->GetTransform().SetLocalRotation(degrees);
    };
    // Two spins from a still arm: the second starts again from 0 degrees, so both turn forwards.
    eng::SequencePtr spin = eng::Tweens::NewSequence();
    spin->Append(eng::Tweens::Value(0, FirstSpin, SpinSeconds, turn)->SetEase(eng::Ease::Linear));
    spin->Append(eng::Tweens::Value(0, SecondSpin, SpinSeconds, turn)->SetEase(eng::Ease::Linear));
    spin->SetTarget(eng::TweenTarget(control), control);
    // The cooldown starts only CoolDownDelay after the spin ends, so the time from one trigger to
    // the next is two SpinSeconds plus the delay plus the cooldown.
    spin->OnComplete([self] {
        if (HouseEquipLiuXingChuiSkill* hammer = self.Get())
            hammer->Invoke("StartCoolDown", CoolDownDelay, [self] {
                if (HouseEquipLiuXingChuiSkill* h = self.Get()) h->StartCoolDown();
            });
    });
    ManageTween(spin);

    // Runs beside the spin and is not tied to it: grow, hold and shrink times add up on their own,
    // so changing SpinSeconds means checking them against two spins.
    eng::SequencePtr chain = eng::Tweens::NewSequence();
    auto grow = [self](float value) {
        if (HouseEquipLiuXingChuiSkill* hammer = self.Get()) hammer->SetLineValue(value);
    };
    chain->Append(eng::Tweens::Value(0, 1, GrowSeconds, grow)->SetEase(eng::Ease::Linear));
    chain->AppendInterval(HoldSeconds);
    chain->Append(eng::Tweens::Value(1, 0, ShrinkSeconds, grow)->SetEase(eng::Ease::Linear));
    chain->SetLink(this);
    ManageTween(chain);
}

}  // namespace GM
