/*
 * Shows short floating texts over a battle, using objects borrowed from the running battle's pool.
 * Each creation call goes through Take, which picks an object, places it and sets its label, and
 * then starts one of two tween animations. The tween that closes the animation calls Release, so
 * callers need not hand a text back themselves. Without a battle or its pool nothing is shown and
 * callers get null.
 */
#include "Main/Fight/Effect/DamageText.h"

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/GameHelper.h"
#include "Main/Fight/FightManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/WorldText.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

std::string DamageText::FormatDamage(int damage) {
    // The unit is chosen before rounding: 2345678 becomes 2.345678 and then 2.35M, while 999999
    // stays in the thousands and rounds up to 1000K. Negative numbers fail both tests and are
    // printed in full.
    if (damage >= 1000000)
        return GM::GameHelper::FormatDecimals(RoundHalfEven(static_cast<float>(damage) / 1000000.0f, 2), 2) + "M";
    if (damage >= 1000)
        return GM::GameHelper::FormatDecimals(RoundHalfEven(static_cast<float>(damage) / 1000.0f, 2), 2) + "K";
    return std::to_string(damage);
}

eng::Handle<eng::GameObject> DamageText::CreateForPool() {
    BattleState* manager = BattleState::Current();
    eng::Transform* parent = manager ? manager->GetTransform().TryFind("DamageTexts") : nullptr;
    eng::GameObject* object = eng::Templates::Instantiate(TemplatePath, parent);
    if (!object) {
        eng::Log::Error(std::string("DamageText: missing template \"") + TemplatePath + "\"");
        return {};
    }
    // Take uses the DamageText of a pooled object without a null check, so the component is
    // ensured here, when the object is made.
    if (!object->GetComponent<DamageText>()) object->AddComponent<DamageText>();
    if (!object->GetComponent<eng::WorldText>()) object->AddComponent<eng::WorldText>();
    return eng::Handle<eng::GameObject>(object);
}

DamageText* DamageText::Create(const eng::Vector3& position, int damage, bool bBaoji) {
    return Create(position, FormatDamage(damage), bBaoji);
}

DamageText* DamageText::Create(const eng::Vector3& position, const std::string& text, bool bBaoji) {
    DamageText* t = Take(position, text, bBaoji ? BaojiColor : eng::Color::White(), bBaoji ? 7.0f : 5.0f);
    if (t) t->Pop();
    return t;
}

DamageText* DamageText::CreateEx(const eng::Vector3& position, const std::string& text, const eng::Color& color,
                                 float fontSize, bool bUp) {
    DamageText* t = Take(position, text, color, fontSize);
    if (t) {
        if (bUp)
            t->Up();
        else
            t->Pop();
    }
    return t;
}

DamageText* DamageText::Take(const eng::Vector3& position, const std::string& text, const eng::Color& color,
                             float fontSize) {
    BattleState* manager = BattleState::Current();
    if (!manager || !manager->DamageTextPool) return nullptr;
    if (manager->DamageTextPool->CountActive() > MaxInUse) return nullptr;
    eng::Handle<eng::GameObject> handle = manager->DamageTextPool->Get();
    eng::GameObject* object = handle.Get();
    if (!object) return nullptr;
    // The position is local to the pool's parent object. It must be set before Pop or Up runs, as
    // both read it as the start of their movement.
    object->GetTransform().SetLocalPosition(position);
    auto* self = object->GetComponent<DamageText>();
    if (eng::WorldText* label = self->Text()) {
        label->SetText(text);
        label->SetFontSize(fontSize);
        // Setting the colour also undoes the fade to 0 that Pop left on the label in an earlier
        // use.
        label->SetColor(color);
    }
    return self;
}

eng::WorldText* DamageText::Text() const { return GetComponent<eng::WorldText>(); }

void DamageText::Pop() {
    // Idle texts stay active, so OnDisable does not clear their tweens on the way back to the
    // pool. A leftover tween could move this text or release it early.
    KillTweens();
    eng::GameObject* object = GetGameObject();
    const eng::Vector3 start = GetTransform().LocalPosition();
    GetTransform().SetLocalScale({0.7f, 0.7f, 0});
    eng::Tweens::LocalMove(object, start + eng::Vector3{0, 0.8f, 0}, 0.5f);
    eng::Tweens::Scale(object, eng::Vector3{1, 1, 1}, 0.5f)->SetEase(eng::Ease::InQuart);
    eng::Tweens::Scale(object, eng::Vector3{0.7f, 0.7f, 0}, 0.3f)->SetDelay(0.5f);
    // The callback holds a handle, not this, because the component may be destroyed before the
    // tween completes.
    eng::Handle<DamageText> self(this);
    // The fade starts at 0.5 s, when the rise is over, and lasts 0.3 s, so the object goes back
    // after 0.8 s, together with the end of the shrink.
    if (eng::WorldText* label = Text())
        eng::Tweens::FadeTo(*label, 0, 0.3f)->SetDelay(0.5f)->OnComplete([self] {
            if (DamageText* t = self.Get()) t->Release();
        });
}

void DamageText::Up() {
    KillTweens();
    GetTransform().SetLocalScale({1, 1, 1});
    eng::Handle<DamageText> self(this);
    // There is no fade here: the text keeps its full size and colour and goes back as soon as the
    // 0.5 s rise ends.
    eng::Tweens::LocalMove(GetGameObject(), GetTransform().LocalPosition() + eng::Vector3{0, 0.8f, 0}, 0.5f)
        ->SetEase(eng::Ease::OutQuart)
        ->OnComplete([self] {
            if (DamageText* t = self.Get()) t->Release();
        });
}

void DamageText::Release() {
    BattleState* manager = BattleState::Current();
    if (!manager || !manager->DamageTextPool) return;
    manager->DamageTextPool->Release(eng::Handle<eng::GameObject>(GetGameObject()));
}

void DamageText::KillTweens() {
    // Movement and scale tweens are registered on the game object but the fade on the label, so
    // both targets have to be cleared.
    eng::Tweens::Kill(GetGameObject());
    if (eng::WorldText* label = Text()) eng::Tweens::Kill(label);
}

void DamageText::OnDisable() { KillTweens(); }
void DamageText::OnDestroy() { KillTweens(); }

}  // namespace Main::Fight
