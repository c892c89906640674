/*
 * Throws a fan of darts and, with skill 2, ties each pair of neighbours together with an arc. The
 * unit makes the darts first and keeps them in fan order, then hands each arc two of them. An arc
 * holds them only through handles, places itself again on each physics step and destroys itself
 * once either dart is gone, so nothing has to tell it that a dart has ended. Darts deal damage
 * through the base skill's hit path, arcs through their own trigger handler.
 */
#include "Main/Fight/YongBing/YongBing2Attack.h"

#include <vector>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

int YongBing2Attack::DartNum() const { return _yongBingHealther && _yongBingHealther->IsSkill3Unlock ? 5 : 3; }

void YongBing2Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect("电镖普攻瞬间", true);
    const eng::Vector3 from = GetTransform().Position();
    eng::Vector2 aim{target.Position.X - from.X, target.Position.Y - from.Y};
    const float length = aim.Magnitude();
    // A target almost on top of the unit has no usable direction; this avoids dividing by a length
    // near zero.
    aim = length < 1e-5f ? eng::Vector2{0, 0} : aim / length;
    const int n = DartNum();
    eng::Random& random = BattleState::CurrentRandom();
    std::vector<eng::GameObject*> darts;
    for (const eng::Vector2& d : GM::MyUtil::ShootDirections(aim, n, FanAngle)) {
        // Each dart gets its own whole-number offset from -4 to 3, as Range leaves out the upper
        // end, so the fan is slightly uneven.
        const eng::Vector2 turned = GM::MyUtil::Rotate(d, static_cast<float>(random.Range(-4, 4)));
        eng::GameObject* object = CreateRemote(from);
        // Stored even when null, to keep the fan order. If the middle one of three is missing,
        // both of its pairs are skipped, and no arc joins the outer two.
        darts.push_back(object);
        if (!object) continue;
        auto* dart = object->AddComponent<YongBing2Skill1>();
        dart->SetFrom(_yongBingHealther);
        // OutCubic starts the dart fast and slows it towards the end of its range.
        dart->SetDirection({turned.X, turned.Y, 0}, Range(), eng::Ease::OutCubic);
    }
    if (!_yongBingHealther || !_yongBingHealther->IsSkill2Unlock || darts.size() < 2) return;
    auto arcTemplate = eng::Templates::Load(ArcTemplate);
    // n darts give n - 1 arcs: two for 3 darts, four for 5.
    for (size_t i = 0; i + 1 < darts.size(); ++i) {
        if (!darts[i] || !darts[i + 1]) continue;
        eng::GameObject* object = CreateUnderFight(arcTemplate, from);
        if (!object) continue;
        auto* arc = object->AddComponent<YongBing2Skill2>();
        arc->SetFrom(_yongBingHealther);
        arc->Set(darts[i], darts[i + 1]);
    }
}

// ---- Dart ----

void YongBing2Skill1::Awake() {
    YongBingSkill::Awake();
    _punture = 2;
}

void YongBing2Skill1::OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease) {
    // Rolled before the base call, so that MoveSpeed() already returns this dart's speed there and
    // not the default 8.
    _speed = static_cast<float>(BattleState::CurrentRandom().Range(8, 12));
    // One full turn every 0.2 s without end; FastBeyond360 is needed because a plain rotation to
    // 360 would end where it began.
    eng::Tweens::LocalRotate(GetGameObject(), 360, 0.2f, eng::RotateMode::FastBeyond360)
        ->SetLoops(-1, eng::LoopType::Restart)
        ->SetEase(eng::Ease::Linear);
    YongBingSkill::OnSetDirection(dir, range, ease);
}

void YongBing2Skill1::OnCauseDamage(HealtherController& unit) {
    if (!_yongBingHealther) return;
    DamageContext hit = Damage(_yongBingHealther->Inst.Data().Skill1DamageFactor);
    if (_yongBingHealther->IsSkill4Unlock) hit.Damage.AddModifier(ModifierType::PctAdd, 25);
    YongBingSkill::OnCauseDamage(unit, hit);
}

// ---- Arc ----

void YongBing2Skill2::Set(eng::GameObject* left, eng::GameObject* right) {
    _left = eng::Handle<eng::GameObject>(left);
    _right = eng::Handle<eng::GameObject>(right);
    // Places the arc at once, so it does not wait at its spawn pose for the first physics step.
    UpdatePos();
}

void YongBing2Skill2::UpdatePos() {
    eng::GameObject* left = _left.Get();
    eng::GameObject* right = _right.Get();
    // The arc does not own the darts; whichever ends first takes the arc with it.
    if (!left || !right || left->IsDestroying() || right->IsDestroying()) {
        if (!Gone()) eng::GameObject::Destroy(GetGameObject());
        return;
    }
    const eng::Vector3 a = left->GetTransform().Position(), b = right->GetTransform().Position();
    eng::Transform& t = GetTransform();
    t.SetPosition(a);
    t.SetRotation(GM::MyUtil::RotationRightPic(b, a));
    auto* box = GetComponent<eng::BoxCollider2D>();
    // The collider's size is unscaled, so distance over width is the scale needed: darts 3 apart
    // and a box 1.5 wide give 2.
    const float width = box ? box->Size().X : 0.0f;
    if (width > 0) {
        // Both darts start from the same point, so the first distance is 0; the floor of 1e-4
        // keeps the x scale from being zero.
        const eng::Vector3 s = t.LocalScale();
        // The depth scale stays 1: a flat one would leave the transform without an inverse.
        t.SetLocalScale({std::max(eng::Vector3::Distance(a, b) / width, 1e-4f), s.Y, 1});
    }
}

void YongBing2Skill2::FixedUpdate() {
    if (Gone()) return;
    UpdatePos();
}

// Hits on entry, so a unit that stays inside is not hit again until it leaves and comes back.
// Nothing here counts hits, so an arc does not wear out.
void YongBing2Skill2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (Gone() || !_yongBingHealther) return;
    eng::GameObject* object = other.GetGameObject();
    auto* unit = object ? object->GetComponent<HealtherController>() : nullptr;
    if (!unit || !unit->healther || unit->healther->IsDead || unit->IsDestroying()) return;
    const cfg::CfgYongBing& row = _yongBingHealther->Inst.Data();
    DamageContext hit = Damage(row.Skill2Param0);
    if (_yongBingHealther->IsSkill5Unlock) hit.Damage.AddModifier(ModifierType::PctAdd, 20);
    // The damage may destroy the unit, so the paralysis below looks it up again through the
    // handle.
    eng::Handle<HealtherController> held(unit);
    unit->Damage(hit);
    if (!_yongBingHealther->IsSkill6Unlock) return;
    // Rolls of 0 to 40 pass, which is 41 of 100.
    if (BattleState::CurrentRandom().Range(0, 100) > 40) return;
    if (HealtherController* alive = held.Get(); alive && alive->healther && !alive->healther->IsDead)
        alive->AddEffect("ybs2", 4, std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
