/*
 * Throws a wrench as the basic attack and heals the house in two ways that share AddHealth and the
 * hammer of YongBing4XiuLiAnim. With skill 2, Start sets off a timer for XiuLi, which heals by the
 * amount worked out in Awake. OnHouseHealthChange is driven by the battle's health event, from the
 * subscription in Start until OnDestroy. Awake has to run before Start, because the timer calls
 * XiuLi by the name bound there.
 */
#include "Main/Fight/YongBing/YongBing4Attack.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/HouseHealther.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
HouseController* HouseOf() {
    BattleState* fm = BattleState::Current();
    return fm ? fm->House() : nullptr;
}
}  // namespace

void YongBing4Attack::Awake() {
    YongBingAttack::Awake();
    Bind("XiuLi", [this] { XiuLi(); });
    // A half is rounded to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; skill 6 then adds
    // 10. Without a config row the amount stays 0.
    if (const cfg::CfgYongBing* row = Row())
        _addHealthPerSecond = RoundHalfEven(static_cast<double>(row->Skill2Param0)) + (Skill(6) ? 10 : 0);
}

void YongBing4Attack::Start() {
    YongBingAttack::Start();
    if (Skill(2)) InvokeRepeating("XiuLi", 1, 1);
    if (BattleState* fm = BattleState::Current()) {
        // The event belongs to the battle, so the callback holds a handle instead of this and does
        // nothing once the unit is gone or being destroyed.
        eng::Handle<YongBing4Attack> self(this);
        _houseHealthSubscription = fm->OnHouseHealthChange.Add([self](int health, int max, int add) {
            if (YongBing4Attack* a = self.Get(); a && !a->IsDestroying()) a->OnHouseHealthChange(health, max, add);
        });
    }
}

void YongBing4Attack::OnDestroy() {
    // A subscription of 0 means there is none. The battle may already be gone here, and then there
    // is no event to leave.
    if (BattleState* fm = BattleState::Current(); fm && _houseHealthSubscription)
        fm->OnHouseHealthChange.Remove(_houseHealthSubscription);
    _houseHealthSubscription = 0;
    YongBingAttack::OnDestroy();
}

void YongBing4Attack::OnAttackImpl(const AttackTarget& target) {
    if (auto* wrench = MakeShot<YongBing4Skill1>(GetTransform().Position())) wrench->SetTarget(target, Range());
}

void YongBing4Attack::XiuLi() {
    if (IsStopped()) return;
    HouseController* house = HouseOf();
    // A house at full health ends the step here, before the animation and the hammer, so neither
    // shows without a heal.
    if (!house || !house->healther || house->healther->Health >= house->healther->HealthMax) return;
    if (HealtherController* controller = Controller()) controller->PlayTempAnim(RepairAnim);
    YongBing4XiuLiAnim::Show();
    house->AddHealth(_addHealthPerSecond);
}

void YongBing4Attack::OnHouseHealthChange(int health, int max, int) {
    struct Repair {
        bool YongBing4Attack::*Flag;
        int Skill;
        float Below, Heal;
    };
    static constexpr Repair Repairs[] = {{&YongBing4Attack::_isSkill3Triggered, 3, 0.8f, 0.05f},
                                         {&YongBing4Attack::_isSkill4Triggered, 4, 0.5f, 0.1f},
                                         {&YongBing4Attack::_isSkill5Triggered, 5, 0.2f, 0.15f}};
    // The thresholds are tested against the health passed in, not the value after an earlier heal.
    // With max 1000 and health 450, skills 3 and 4 heal 50 and 100 in one call; at 150, skill 5
    // adds another 150.
    for (const Repair& r : Repairs) {
        if (!Skill(r.Skill) || this->*r.Flag || !(static_cast<float>(health) < r.Below * static_cast<float>(max)))
            continue;
        // If AddHealth raises the health event again, the nested call finds this flag set and
        // cannot repeat the same repair.
        this->*r.Flag = true;
        YongBing4XiuLiAnim::Show();
        if (HouseController* house = HouseOf())
            house->AddHealth(RoundHalfEven(static_cast<double>(r.Heal) * static_cast<double>(max)));
    }
}

// ---- Wrench ----

void YongBing4Skill1::OnSetTarget(const AttackTarget& target, float range) {
    YongBingSkill::OnSetTarget(target, range);
    Base::Util::AudioManager::PlayAudioEffect("工程师佣兵普攻", true);
    Spin(0.8f);
}

void YongBing4Skill1::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    // Damage may destroy the unit, so afterwards it is reached through the handle and knocked back
    // only if still alive.
    eng::Handle<HealtherController> held(&unit);
    unit.Damage(damageContext);
    Base::Util::AudioManager::PlayAudioEffect("拳击音效", true);
    if (IsAlive(held)) held.Get()->Defeat({0, 1, 0}, 0.1f, 0.5f);
}

// ---- Repair hammer ----

eng::GameObject* YongBing4XiuLiAnim::Show() {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->HouseHealtherInst) return nullptr;
    if (!eng::Templates::Exists(TemplatePath)) {
        eng::Log::Error(std::string("YongBing: no template \"") + TemplatePath + "\"");
        return nullptr;
    }
    return eng::Templates::Instantiate(TemplatePath, {0, fm->HouseHealtherInst->RangeY() - 2, 0});
}

void YongBing4XiuLiAnim::Start() {
    Base::Util::AudioManager::PlayAudioEffect("建筑落地", true);
    // The tween sets positions relative to this fixed start, so no error builds up and the way
    // back ends exactly here.
    _startPos = GetTransform().Position();
    eng::Handle<YongBing4XiuLiAnim> self(this);
    eng::Tweens::Value(
        0.0f, 1.0f, 0.5f,
        [self](float t) {
            YongBing4XiuLiAnim* a = self.Get();
            if (!a || a->IsDestroying()) return;
            const float angle = 90.0f * t;
            // Turning the origin about the pivot gives an offset from the start: none at 0
            // degrees, 0.67 sideways and 0.67 up at 90.
            const eng::Vector3 turned = GM::MyUtil::RotatePointAroundPivot({0, 0, 0}, {0, PivotY, 0}, angle);
            a->GetTransform().SetPosition(a->_startPos + turned);
            a->GetTransform().SetRotation(angle);
        })
        ->SetLoops(2, eng::LoopType::Yoyo)
        ->SetLink(GetGameObject())
        ->OnComplete([self] {
            if (YongBing4XiuLiAnim* a = self.Get()) eng::GameObject::Destroy(a->GetGameObject());
        });
}

}  // namespace Main::Fight
