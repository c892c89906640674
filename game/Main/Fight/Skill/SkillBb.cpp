/*
 * Runs one ice storm from creation to shattering. Trigger places it on a zombie and calls Set,
 * which sizes it, freezes that zombie and starts a timed chain: Stay holds the animation, Finish
 * plays the closing one, and Shatter leaves the explosion and destroys the object. Meanwhile the
 * collider callbacks damage and slow the units that enter and keep the list for continued damage.
 * Set must run before Shatter, which reads the _addScale computed there.
 */
#include "Main/Fight/Skill/SkillBb.h"

#include <memory>

#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillBbBinDan.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"

namespace Main::Fight {

namespace {
// A living controller on the other collider's object.
HealtherController* Unit(eng::Collider2D& other) {
    // A unit being destroyed, or one without a healther, counts as none, so callers can use
    // unit->healther without another test.
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    return unit && unit->healther && !unit->IsDestroying() ? unit : nullptr;
}
eng::Vector3 UnitDir(eng::Vector2 v) { return v.Magnitude() < 1e-5f ? eng::Vector3{} : eng::Vector3(v.Normalized()); }
}  // namespace

SkillBb* SkillBb::Trigger(const ZombieInstPtr& target) {
    eng::GameObject* zombie = target ? target->Transform.Get() : nullptr;
    if (!zombie) return nullptr;
    eng::GameObject* object = Instantiate(TemplatePath, zombie->GetTransform().LocalPosition());
    auto* storm = object ? object->GetComponent<SkillBb>() : nullptr;
    if (!storm) return nullptr;
    storm->Set(*target);
    return storm;
}

void SkillBb::Awake() {
    SkillBehaviour::Awake();
    // With 7004 the damage interval comes from the sub-skill's text; a text that is not a number
    // gives 0.
    if (ChooseInfo().isChoose(7004))
        SetDamageInterval(
            static_cast<float>(cfg::NumberText::ParseNumber(ChooseInfo().SubSkill(7004).DamageInterval).value_or(0.0)));
}

int SkillBb::Level() const { return ChooseInfo().SkillInst()->Level; }

void SkillBb::Set(Healther& target) {
    Base::Util::AudioManager::PlayAudioEffect("冰暴技能", true);
    const float s0 = Skill().ExplosionRange + 0.3f;
    const float size = ChooseInfo().LaunchSize(s0);
    // Only the growth over the base size is kept: with s0 = 2.3 and a launch size of 2.8,
    // _addScale is 0.5, which Shatter adds to the explosion's x and y scale.
    _addScale = size - s0;
    // The collider spans size units; a collider without width keeps the template's scale.
    if (auto* box = GetGameObject()->GetComponent<eng::BoxCollider2D>()) {
        const float width = box->GetBounds().Size().X;
        if (width > 0) {
            // A collider 2 units wide and a size of 3 give k = 1.5; x and y are both multiplied by
            // it, so the storm keeps its proportions.
            const float k = size / width;
            eng::Vector3 scale = GetTransform().LocalScale();
            GetTransform().SetLocalScale({scale.X * k, scale.Y * k, scale.Z});
        }
    }
    if (auto* skeleton = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true))
        skeleton->SetAnimation(0, "bing", false);
    Invoke("Stay", BingTime, [this] { Stay(); });
    if (eng::GameObject* object = target.Transform.Get())
        if (auto* unit = object->GetComponent<HealtherController>(); unit && !target.IsDead)
            unit->AddEffect("7000", ChooseInfo().FrozeTime(), std::make_shared<EffectFrozeModifier>());
    // The small ice hurricane rides at the storm's centre.
    if (ChooseInfo().isChoose(7007)) Instantiate(JuFengTemplatePath, {}, &GetTransform());
}

void SkillBb::Stay() {
    // Time scale 0 holds the animation on its current frame until Finish replaces it.
    if (auto* skeleton = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true))
        if (auto entry = skeleton->Current(0)) entry->TimeScale = 0;
    Invoke("Finish", ChooseInfo().isChoose(7004) ? StayTime7004 : StayTime, [this] { Finish(); });
}

void SkillBb::Finish() {
    if (_isFinishing) return;
    _isFinishing = true;
    auto* skeleton = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true);
    eng::TrackEntryPtr entry = skeleton ? skeleton->SetAnimation(0, "jieshu", false) : nullptr;
    // Without an entry no completion callback would arrive, so the storm shatters at once instead
    // of staying on the field.
    if (!entry) {
        Shatter();
        return;
    }
    entry->TimeScale = 1;
    // The callback runs later, so it looks the storm up through a handle rather than keeping a raw
    // pointer.
    eng::Handle<SkillBb> self(this);
    entry->OnComplete([self](eng::TrackEntry&) {
        if (SkillBb* storm = self.Get(); storm && !storm->IsDestroying()) storm->Shatter();
    });
}

void SkillBb::Shatter() {
    const eng::Vector3 at = GetTransform().LocalPosition();
    if (eng::GameObject* visual = Instantiate(ExplosionTemplatePath, at)) {
        eng::Vector3 scale = visual->GetTransform().LocalScale() * 1.2f;
        visual->GetTransform().SetLocalScale({scale.X + _addScale, scale.Y + _addScale, scale.Z});
        eng::Object::Destroy(visual, ShatterTime);
    }
    if (ChooseInfo().isChoose(7008)) {
        const eng::Vector3 world = GetTransform().Position();
        if (EffectExplosion* explosion = EffectExplosion::CreateEx(world, "Skill/SkillBb_explosion", "")) {
            explosion->SetDamageFromContext(FromContextPtr());
            explosion->SetRange(7008, 0);
        }
        // Shards need both picks: 7010 without 7008 does nothing, since this test sits inside the
        // one for 7008.
        if (ChooseInfo().isChoose(7010)) {
            eng::Random& random = BattleState::CurrentRandom();
            for (int i = 0; i < 4; ++i) {
                eng::GameObject* object = Instantiate(BinDanTemplatePath, at);
                auto* shard = object ? object->GetComponent<SkillBbBinDan>() : nullptr;
                if (shard) shard->SetLineMove(UnitDir(random.InsideUnitCircle()), eng::Ease::Linear, false);
            }
        }
    }
    eng::Object::Destroy(GetGameObject());
}

void SkillBb::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = Unit(other);
    if (!unit || IsDestroying()) return;
    eng::Handle<HealtherController> handle(unit);
    OnCauseDamage(*unit);
    // The damage may have destroyed the unit, so the pointer is read again through the handle
    // before further use.
    unit = handle.Get();
    if (!unit) return;
    if (IsContinueDamage()) {
        SaveDamageTime(*unit);
        AddContinueDamageHealther(*unit);
    }
    if (unit->healther->IsDead) return;
    const int level = Level();
    // At level 5 a unit is only slowed, from level 6 it is also frozen for 3, and from level 18
    // SlowLevel18 replaces Slow.
    if (level > 5) unit->AddEffect("7000lv", 3, std::make_shared<EffectFrozeModifier>());
    unit->AddEffect("7000js", ChooseInfo().ReduceSpeedTime(),
                    std::make_shared<EffectReduceSpeedModifier>(level > 17 ? SlowLevel18 : Slow));
}

void SkillBb::OnTriggerExit2D(eng::Collider2D& other) {
    // Unlike Unit, this test also accepts a unit that is being destroyed, so it is still taken off
    // the list.
    if (auto* unit = other.GetGameObject()->GetComponent<HealtherController>(); unit && unit->healther)
        RemoveContinueDamageHealther(*unit);
}

}  // namespace Main::Fight
