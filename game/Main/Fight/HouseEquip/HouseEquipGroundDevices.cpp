/*
 * Implements ground devices that act on units touching their colliders or staying inside them.
 * Refreshers lay rows of mines and freeze traps, which go off once and remove themselves; towers
 * hit on each entry; spikes, grinder and bulldozer hand a damage factor to the collider base and
 * add their animation or movement. Trigger zones create the grinder and bulldozer under the battle
 * and return the delay until they re-arm. Because a hit can remove a unit, the code keeps handles
 * and resolves them again after damage or a push.
 */
#include "Main/Fight/HouseEquip/HouseEquipGroundDevices.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectOverlays.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Save/HouseEquipInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace GM {

using Base::Util::AudioManager;
using Main::Fight::BattleState;
using Main::Fight::DamageContext;
using Main::Fight::FightManager;
using Main::Fight::FightUtils;

namespace {

// The living controller on the other collider's object, or null.
HealtherController* Toucher(eng::Collider2D& other) {
    eng::GameObject* object = other.GetGameObject();
    auto* unit = object ? object->GetComponent<HealtherController>() : nullptr;
    // A controller without a healther is turned away too, so callers may use unit->healther
    // without a check of their own.
    return unit && unit->healther && !unit->healther->IsDead && !unit->IsDestroying() ? unit : nullptr;
}

eng::Transform* BattleParent() {
    BattleState* battle = BattleState::Current();
    return battle ? &battle->GetTransform() : nullptr;
}

// A one-off effect at a world position under the battle, gone when its clip ends.
void Effect(const char* path, const eng::Vector3& at) {
    if (eng::GameObject* effect = eng::Templates::Instantiate(path, at, 0, BattleParent()))
        effect->AddComponent<Main::Fight::EffectExplosionAutoDestory>();
}

// Lays equip's Quality rows of the row template under the refresher and binds every direct child's device
// T in battle mode; a child without one is a template error, reported once per refresher.
template <class T, class SetUp>
void LayRows(HouseEquipRefreshMono& refresher, const std::string& path, bool& reported, SetUp setUp) {
    HouseEquipInst* equip = refresher.Equip();
    if (!equip) return;
    for (int i = 0; i < equip->Quality; ++i) {
        eng::GameObject* row = eng::Templates::Instantiate(path, &refresher.GetTransform());  // logs a missing one
        // All rows use the same template, so one failed load ends the whole layout.
        if (!row) return;
        // With disY 0 the rows lie at -7, -5.9, -4.8 and so on, each 1.1 higher than the one
        // before.
        row->GetTransform().SetLocalPosition({0, TrapRowY(refresher.DisY(), i), 0});
        eng::Transform& t = row->GetTransform();
        for (int c = 0; c < t.ChildCount(); ++c) {
            eng::GameObject* child = t.GetChild(c)->GetGameObject();
            T* device = child->GetComponent<T>();
            if (!device) {
                // The flag is the refresher's own, passed by reference, so later refreshes stay
                // quiet as well.
                if (!reported)
                    eng::Log::Error("template \"" + path + "\": child \"" + child->Name() +
                                    "\" has no device component");
                reported = true;
                continue;
            }
            // Set must come before setUp, since the mine refresher's setUp reads the equipment
            // back from the device.
            device->Set(*equip, true);
            setUp(*device);
        }
    }
}

}  // namespace

float HouseEquipHundredths(const HouseEquipInst& equip, int index) {
    const std::vector<std::string> parts = equip.ParamsShow();
    // The sign is tested before the cast to size_t, which would turn a negative index into a huge
    // one. With three elements, 0 to 2 are accepted.
    if (index < 0 || index >= static_cast<int>(parts.size()))
        throw std::out_of_range("house device " + std::to_string(equip.DataId) + ": no parameter " +
                                std::to_string(index));
    return MyUtil::PercentShowToFloat(parts[static_cast<size_t>(index)]);
}

// ---- Mines ----

void HouseEquipGaoBaoDiLeiSkill::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_used || IsDestroying() || !_houseEquipInst) return;
    HealtherController* unit = Toucher(other);
    if (!unit) return;
    // Marked before handlers or damage run, so a further contact during them cannot set the mine
    // off twice.
    _used = true;
    // Iterates over a copy, so a handler that changes the unit's list does not disturb the loop.
    const auto handlers = unit->healther->SkillHandlers;
    for (const auto& handler : handlers)
        if (handler && handler->OnPrevDiLeiExplosion(*unit)) {
            // The first handler that returns true ends the search; the remaining ones are not
            // asked and Explode is skipped.
            GetGameObject()->AddComponent<Main::Fight::EffectDiLeiClear>();
            return;
        }
    Explode();
}

void HouseEquipGaoBaoDiLeiSkill::Explode() {
    const eng::Vector3 at = GetTransform().Position();
    Effect(ExplosionPath, at);
    AudioManager::PlayAudioEffect(Sound, true);
    // The blast gathers zombies afresh around the mine, so the toucher has no special role. Each
    // handle is resolved at its turn, because an earlier hit may have removed a later unit.
    for (const auto& handle : Main::Fight::SkillShot::ZombiesWithin(at, Radius)) {
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying()) continue;
        DamageContext hit = FightUtils::Damage(*_houseEquipInst, _damageFactor);
        // Must be set before Damage, which receives the context.
        hit.IsGround = true;
        unit->Damage(hit);
        // Looked up again after the hit, since the unit may have died from it; the dead get no
        // knock-back.
        if (HealtherController* alive = Main::Fight::SkillShot::Alive(handle); alive && !alive->IsDestroying())
            alive->Defeat({0, 1, 0}, KnockBack, KnockBackTime);
    }
    eng::Object::Destroy(GetGameObject());
}

void HouseEquip1RefreshMono::OnRefresh() {
    LayRows<HouseEquipGaoBaoDiLeiSkill>(*this, _rowPath, _reported, [](HouseEquipGaoBaoDiLeiSkill& mine) {
        mine.SetDamageFactor(HouseEquipHundredths(*mine.Equip(), 1));
    });
}

// ---- Freeze traps ----

void HouseEquipBingDongXianJingSkill::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_used || IsDestroying() || !_houseEquipInst) return;
    if (!Toucher(other)) return;
    // As with the mine, marked first so that one trap freezes one group, however many units touch
    // it.
    _used = true;
    const eng::Vector3 at = GetTransform().Position();
    Effect(ExplosionPath, at);
    AudioManager::PlayAudioEffect(Sound, true);
    // Element 1 is the freeze time in seconds, read once and shared by all units caught; each gets
    // its own modifier object.
    const float seconds = _houseEquipInst->ParamPct(1);
    for (const auto& handle : Main::Fight::SkillShot::ZombiesWithin(at, Radius))
        if (HealtherController* unit = handle.Get(); unit && !unit->IsDestroying())
            unit->AddEffect(FrozeKey, seconds, std::make_shared<Main::Fight::EffectFrozeModifier>());
    eng::Object::Destroy(GetGameObject());
}

void HouseEquip2RefreshMono::OnRefresh() {
    // The set-up step is empty because the trap reads its parameter when it goes off and deals no
    // damage.
    LayRows<HouseEquipBingDongXianJingSkill>(*this, RowPath, _reported, [](HouseEquipBingDongXianJingSkill&) {});
}

// ---- Spikes ----

void HouseEquipDiCiSkillGroup2::OnSetHouseEquipInst(HouseEquipInst& equip) {
    // The base set-up runs first, so the factor and interval assigned below replace whatever it
    // may set.
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    _damageFactor = equip.ParamPct(1);
    _damageInterval = 1;
}

// The owner must have bound "TriggerNext" to something that calls Play again, because the loop
// closes through that name: the second animation's completion schedules it, and the bound action
// starts the next round.
void SpikeLoop::Play(eng::Component& owner, eng::SkeletonAnimation* skeleton) {
    // A restart in the gap between rounds would otherwise leave the old timer running beside the
    // new round.
    owner.CancelInvoke("TriggerNext");
    if (!skeleton || !skeleton->Valid()) return;
    eng::TrackEntryPtr shown = skeleton->SetAnimation(0, "chu xian", false);
    if (!shown) return;
    eng::Handle<eng::Component> self(&owner);
    shown->OnComplete([self, skeleton](eng::TrackEntry&) {
        // The skeleton is captured as a raw pointer that the callers take from the owner's own
        // object, so the owner is checked before the pointer is used.
        if (!self.Get()) return;
        eng::TrackEntryPtr gone = skeleton->SetAnimation(0, "xiaoshi", false);
        if (!gone) return;
        gone->OnComplete([self](eng::TrackEntry&) {
            if (eng::Component* c = self.Get(); c && !c->IsDestroying()) c->Invoke("TriggerNext", 0.1f);
        });
    });
}

HouseEquipDiCiSkill2::HouseEquipDiCiSkill2() {
    Bind("TriggerNext", [this] { TriggerNext(); });
}

void HouseEquipDiCiSkill2::Awake() { _skeletonAnimation = GetComponent<eng::SkeletonAnimation>(); }

void HouseEquipDiCiSkill2::Start() { TriggerNext(); }

void HouseEquipDiCiSkill2::TriggerNext() { SpikeLoop().Play(*this, _skeletonAnimation); }

HouseEquipDiCiSkill::HouseEquipDiCiSkill() {
    // "TriggerNext" is the name SpikeLoop schedules; "Trigger" reaches the same action, so both
    // start a round from the beginning.
    Bind("TriggerNext", [this] { Trigger(); });
    Bind("Trigger", [this] { Trigger(); });
}

void HouseEquipDiCiSkill::Awake() { _skeletonAnimation = GetComponent<eng::SkeletonAnimation>(); }

void HouseEquipDiCiSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    _damageFactor = equip.ParamPct(1);
    _damageInterval = 1;
    // The skeleton is fetched in Awake; if set-up came before it, the pointer would still be null
    // and Play would return without starting the loop.
    Trigger();
}

void HouseEquipDiCiSkill::Trigger() { SpikeLoop().Play(*this, _skeletonAnimation); }

HouseEquipDiCiSkillGroup::HouseEquipDiCiSkillGroup() {
    Bind("Trigger", [this] { Trigger(); });
}

void HouseEquipDiCiSkillGroup::Start() { Trigger(); }

void HouseEquipDiCiSkillGroup::Trigger() {
    if (!IsDestroying()) StartCoroutine(Wave());
}

eng::Routine HouseEquipDiCiSkillGroup::Wave() {
    for (int k = 0; k < WaveSteps; ++k) {
        eng::Transform& self = GetTransform();
        for (int r = 0; r < self.ChildCount(); ++r) {
            eng::Transform* row = self.GetChild(r);
            // Rebuilt at each step, because rows and spikes may change while the coroutine waits.
            // Children without the spike component are not counted, so k numbers spikes rather
            // than children.
            std::vector<eng::Handle<HouseEquipDiCiSkill>> spikes;
            for (int s = 0; s < row->ChildCount(); ++s)
                if (auto* spike = row->GetChild(s)->GetGameObject()->GetComponent<HouseEquipDiCiSkill>())
                    spikes.emplace_back(spike);
            // A shorter row simply sits out the later steps: one with 5 spikes takes part in k = 0
            // to 4.
            if (static_cast<int>(spikes.size()) > k)
                if (HouseEquipDiCiSkill* spike = spikes[static_cast<size_t>(k)].Get()) spike->Trigger();
        }
        co_await eng::WaitForSeconds{StepTime};
    }
    // The 18 steps take 0.9 s including the wait after the last, so waves start about 6.9 s apart.
    Invoke("Trigger", RepeatTime);
}

// ---- Electric towers ----

void HouseEquipShuangZiDianTaSkill::OnSetHouseEquipInst(HouseEquipInst& equip) { _damageFactor = equip.ParamPct(1); }

// There is no used flag here: a unit that leaves and enters again is hit again.
void HouseEquipShuangZiDianTaSkill::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying() || !_houseEquipInst) return;
    HealtherController* unit = Toucher(other);
    if (!unit) return;
    // Taken before the hit, as the raw pointer may no longer be valid after it.
    eng::Handle<HealtherController> handle(unit);
    OnCauseDamage(*unit);
    if (HealtherController* alive = Main::Fight::SkillShot::Alive(handle); alive && !alive->IsDestroying())
        alive->AddEffect(SlowKey, _houseEquipInst->ParamPct(2),
                         std::make_shared<Main::Fight::EffectReduceSpeedModifier>(SlowPct));
}

// ---- Grinder ----

HouseEquipJiaoRouJiSkillTrigger::HouseEquipJiaoRouJiSkillTrigger() {
    // Bound to a name so that OnTrigger can end the looping sound by timer, independently of the
    // grinder object.
    Bind("StopAudioEffect", [] { AudioManager::StopAudioEffectLoop(SoundKey, 0); });
}

float HouseEquipJiaoRouJiSkillTrigger::OnTrigger() {
    if (!_houseEquipInst) return MinReArmTime;
    const float stays = _houseEquipInst->ParamPct(0), pause = _houseEquipInst->ParamPct(2);
    AudioManager::PlayAudioEffectLoop(Sound, SoundKey);
    if (eng::GameObject* grinder = eng::Templates::Instantiate(GrinderPath, BattleParent())) {
        // The grinder's Start takes the local height it finds as its raised position: from -8.2 it
        // drops to -10.2 and climbs back.
        grinder->GetTransform().SetLocalPosition({0, GrinderY, 0});
        if (auto* device = grinder->GetComponent<HouseEquipJiaoRouJiSkill>())
            device->Set(*_houseEquipInst, true);
        else
            eng::Log::Error(std::string("template \"") + GrinderPath + "\" has no HouseEquipJiaoRouJiSkill");
    }
    Invoke("StopAudioEffect", std::max(stays, 0.0f));
    // The return value is the re-arm delay. With 5 s of stay and a pause of 10 s it is 15 s, so
    // the pause counts from the grinder's removal. It is returned even if no grinder could be
    // created.
    return stays + pause;
}

HouseEquipJiaoRouJiSkill::HouseEquipJiaoRouJiSkill() {
    Bind("Back", [this] { Back(); });
}

void HouseEquipJiaoRouJiSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    const float stays = equip.ParamPct(0);
    _damageInterval = 1;
    _damageFactor = HouseEquipHundredths(equip, 1);
    // Sinking is timed to end with the removal: a stay of 5 s sinks at 4.5 s and is destroyed at 5
    // s. A stay below RiseTime clamps to 0, so the sinking starts at once and is cut off.
    Invoke("Back", std::max(stays - RiseTime, 0.0f));
    eng::Object::Destroy(GetGameObject(), std::max(stays, 0.0f));
}

void HouseEquipJiaoRouJiSkill::Start() {
    if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>()) skeleton->TimeScale = SkeletonTimeScale;
    const float y = GetTransform().LocalPosition().Y;
    eng::Vector3 below = GetTransform().LocalPosition();
    below.Y = y - Drop;
    // Moved below the resting height before the tween starts, so that the tween has a way to rise.
    GetTransform().SetLocalPosition(below);
    ManageTween(eng::Tweens::LocalMoveY(GetGameObject(), y, RiseTime));
}

void HouseEquipJiaoRouJiSkill::Back() {
    ManageTween(eng::Tweens::LocalMoveY(GetGameObject(), GetTransform().LocalPosition().Y - Drop, RiseTime));
}

// ---- Bulldozer ----

float HouseEquipTuiChanSkillTrigger::OnTrigger() {
    if (!_houseEquipInst) return MinReArmTime;
    if (eng::GameObject* bulldozer = eng::Templates::Instantiate(BulldozerPath, BattleParent())) {
        bulldozer->GetTransform().SetLocalPosition({0, BulldozerY, 0});
        if (auto* device = bulldozer->GetComponent<HouseEquipTuiChanSkill>())
            device->Set(*_houseEquipInst, true);
        else
            eng::Log::Error(std::string("template \"") + BulldozerPath + "\" has no HouseEquipTuiChanSkill");
    }
    // Element 1 alone is the re-arm delay; unlike the grinder's, it does not include the time the
    // machine is out.
    return _houseEquipInst->ParamPct(1);
}

HouseEquipTuiChanSkill::HouseEquipTuiChanSkill() {
    Bind("Tui", [this] { Tui(); });
}

void HouseEquipTuiChanSkill::OnSetHouseEquipInst(HouseEquipInst& equip) {
    HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(equip);
    _damageFactor = HouseEquipHundredths(equip, 0);
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    eng::TrackEntryPtr entry;
    if (skeleton) {
        skeleton->TimeScale = SkeletonTimeScale;
        entry = skeleton->SetAnimation(0, "animation", false);
    }
    // Driving off is what removes the bulldozer, so without an animation to wait for it starts at
    // once instead of staying in place.
    if (entry) {
        eng::Handle<HouseEquipTuiChanSkill> self(this);
        entry->OnComplete([self](eng::TrackEntry&) {
            if (HouseEquipTuiChanSkill* device = self.Get(); device && !device->IsDestroying()) device->DriveAway();
        });
    } else {
        DriveAway();
    }
    // The push is timed from set-up and does not wait for the animation.
    Invoke("Tui", TuiTime);
}

void HouseEquipTuiChanSkill::DriveAway() {
    auto tween = eng::Tweens::LocalMoveY(GetGameObject(), GetTransform().LocalPosition().Y - Drive, DriveTime);
    if (!tween) return;
    tween->SetEase(eng::Ease::Linear);
    // The completion holds a handle, so it does nothing if the object went away before the drive
    // ended.
    eng::Handle<eng::GameObject> object(GetGameObject());
    tween->OnComplete([object] {
        if (eng::GameObject* o = object.Get()) eng::Object::Destroy(o);
    });
    ManageTween(tween);
}

void HouseEquipTuiChanSkill::Tui() {
    if (_pushed || !_houseEquipInst) return;
    _pushed = true;
    AudioManager::PlayAudioEffect(Sound, true);
    // Works on a copy of the handles, since pushes and hits may move units out of the collider and
    // change the map during the loop.
    std::vector<eng::Handle<HealtherController>> units;
    for (auto& [id, handle] : _triggerHealtherControllers) units.push_back(handle);
    eng::Random& random = Main::Fight::BattleState::CurrentRandom();
    for (const auto& handle : units) {
        // Checked on each pass, because a hit may lead to this device's own removal.
        if (IsDestroying()) return;
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying()) continue;
        const float y = unit->GetTransform().Position().Y;
        // The gap up to PushLine is added to a random 2 to 5. A unit at -6.2 is pushed 1 + 2 to 5
        // units and lands between -3.2 and -0.2; one at -4 is past the line and gets the random
        // part alone.
        const float push = std::max(0.0f, PushLine - y) + random.Range(PushMin, PushMax);
        // The push comes before the hit, so a unit that dies from the hit has already been given
        // its push.
        unit->DefeatForce({0, 1, 0}, push, PushTime, true);
        DamageContext hit = FightUtils::Damage(*_houseEquipInst, _damageFactor);
        // Goes into the context before Damage receives it; the 0.4 s is shorter than the 0.6 s
        // push.
        hit.SetDelayDestoryTime(DelayDestory);
        if (HealtherController* still = handle.Get()) still->Damage(hit);
    }
}

}  // namespace GM
