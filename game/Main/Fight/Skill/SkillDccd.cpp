/*
 * Runs an electric chain as a loop of callbacks: Set2 starts the first link, LinkToTarget grows
 * its legs, OnNodeArrival drops a node, and DelayNextTarget picks the next zombie a frame later,
 * until EndChain. The last node's position, the excluded unit ids and the growing damage bonus
 * carry over from jump to jump. Nodes and legs are children of the chain object and deal their
 * damage from their own trigger callbacks. Units can vanish during a tween or a hit, so later
 * steps reach them through weak references or handles.
 */
#include "Main/Fight/Skill/SkillDccd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Skill/ModifierMath.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDccdPoFangEffect.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

using namespace SkillShot;

namespace {

constexpr float StrikeSearchRadius = 5;

// Walks a copy of the handler list, so a handler may change the unit's own list while it is being
// asked. The first veto ends the search.
bool VetoesEjection(HealtherController& unit) {
    if (!unit.healther) return false;
    auto handlers = unit.healther->SkillHandlers;
    for (auto& handler : handlers)
        if (handler && handler->OnPrevEjection(unit)) return true;
    return false;
}

}  // namespace

// ---- The chain ----

SkillDccd* SkillDccd::Create(const eng::Vector3& position) {
    if (!BattleState::Current()) return nullptr;
    eng::GameObject* object = Instantiate(TemplatePath, {});
    if (!object) return nullptr;
    object->GetTransform().SetPosition(position);
    if (auto* chain = object->GetComponent<SkillDccd>()) return chain;
    eng::Object::Destroy(object);
    return nullptr;
}

float SkillDccd::MinLinkDistance(size_t zombieCount) {
    if (zombieCount < 5) return 0;
    if (zombieCount > 30) return 6;
    return 4;
}

// The object must already stand at its start point, because the first link begins at its current
// position.
void SkillDccd::Set2(const HealtherPtr& firstTarget, bool bFromGenerate) {
    _isGenerate = bFromGenerate;
    SkillChooseInfo& info = ChooseInfo();
    // The 3005 nodes are added after the launch pipeline, so its percentages do not scale them. If
    // the pipeline leaves 4 unchanged, two picks of 3005 give 4 + 2 * 2 = 8 nodes.
    _maxLinkNum = info.LaunchNum(4) + 2 * info.ChooseNum(3005);
    _prevTargetPos = GetTransform().Position();
    if (firstTarget)
        LinkToTarget(firstTarget, 1);
    else
        EndChain();
    Base::Util::AudioManager::PlayAudioEffect("电磁传导瞬间", true);
}

// k is the 1-based number of the node this link leads to.
void SkillDccd::LinkToTarget(const HealtherPtr& target, int k) {
    const auto at = WorldPos(*target);
    if (!at) {
        EndChain();
        return;
    }
    // Excluded before the link grows, so NextTarget cannot return the same zombie again in this
    // chain.
    _excludeHealthers.insert(target->Id);
    const eng::Vector3 p = _prevTargetPos;
    const eng::Vector3 t = *at;
    const bool vertical = !eng::Mathf::Approximately(t.Y, p.Y);
    const bool horizontal = !eng::Mathf::Approximately(t.X, p.X);
    // A target on the very point of the last node leaves no leg to grow, so the chain ends without
    // placing a node.
    if (!vertical && !horizontal) {
        EndChain();
        return;
    }
    // Speed divides both leg lengths, hence the floor. At speed 20 a leg of 10 units takes 0.5 s.
    const float speed = std::max(MoveSpeed(), MinMoveSpeed);
    eng::Handle<SkillDccd> self(this);
    auto sequence = eng::Tweens::NewSequence();
    sequence->SetLink(GetGameObject());

    // Called while the sequence is still being built, so both legs exist from the start; the
    // second only begins to grow when the first is done.
    auto leg = [this](const eng::Vector3& from, float rotation) -> eng::Handle<SkillDccdXian> {
        eng::GameObject* object = Instantiate(LinkTemplatePath, {}, &GetTransform());
        if (!object) return {};
        object->GetTransform().SetPosition(from);
        object->GetTransform().SetRotation(rotation);
        return eng::Handle<SkillDccdXian>(object->GetComponent<SkillDccdXian>());
    };
    auto grow = [](eng::Handle<SkillDccdXian> link, float length, float duration) {
        return eng::Tweens::Value(0, 1, duration,
                                  [link, length](float v) {
                                      if (SkillDccdXian* x = link.Get()) x->SetLinkLength(v * length);
                                  })
            ->SetEase(eng::Ease::Linear);
    };

    // A link from (0, 0) to (3, -4) gets a vertical leg turned 180 degrees with length 4, a corner
    // spark at (0, -4), then a horizontal leg turned -90 degrees with length 3. The rotation
    // points the leg's up axis, along which SetLinkLength stretches it.
    if (vertical) {
        const float dy = t.Y - p.Y;
        auto link = leg(p, dy >= 0 ? 0.0f : 180.0f);
        sequence->Append(grow(link, std::fabs(dy), std::fabs(dy) / speed));
        if (horizontal)
            sequence->AppendCallback([self, corner = eng::Vector3{p.X, t.Y, 0}] {
                if (SkillDccd* chain = self.Get())
                    if (eng::GameObject* spark = Instantiate(CornerTemplatePath, {}, &chain->GetTransform()))
                        spark->GetTransform().SetPosition(corner);
            });
    }
    if (horizontal) {
        const float dx = t.X - p.X;
        auto link = leg({p.X, t.Y, 0}, dx < 0 ? 90.0f : -90.0f);
        sequence->Append(grow(link, std::fabs(dx), std::fabs(dx) / speed));
    }
    // The zombie may be gone when the link arrives, so it is held weakly. The node still lands at
    // t, the position read when the link started, even if the zombie has moved.
    std::weak_ptr<Healther> weak = target;
    sequence->AppendCallback([self, weak, t, k] {
        SkillDccd* chain = self.Get();
        if (!chain || chain->IsDestroying()) return;
        chain->OnNodeArrival(weak.lock(), t, k);
    });
}

void SkillDccd::OnNodeArrival(const HealtherPtr& target, const eng::Vector3& at, int k) {
    if (eng::GameObject* object = Instantiate(NodeTemplatePath, {}, &GetTransform())) {
        object->GetTransform().SetPosition(at);
        if (auto* node = object->GetComponent<SkillDccdDian>()) {
            // Handed over before the bonus grows: above perk level 30 the first node gets 0, the
            // second 1, the third 2.
            node->SetDamageAddPct(_damageAddPct);
            if (ModifierMath::PerkLevel(ChooseInfo()) > 30) _damageAddPct += 1;
            // Nodes of a split chain may not split again, otherwise each split could breed further
            // ones without end.
            if (_isGenerate) node->SetCanSplit(false);
        }
    }
    _prevTargetPos = at;
    // k nodes are placed by now. With a maximum of 4, the fourth arrival finds 4 < 5 and ends the
    // chain.
    if (_maxLinkNum < k + 1) {
        EndChain();
        return;
    }
    // Only a living target is asked for a veto; if it died or vanished on the way, the chain jumps
    // on.
    if (target && !target->IsDead)
        if (HealtherController* unit = Controller(*target); unit && VetoesEjection(*unit)) {
            EndChain();
            return;
        }
    StartCoroutine(DelayNextTarget(k + 1));
}

eng::Routine SkillDccd::DelayNextTarget(int k) {
    co_await eng::WaitFrame{};
    // The chain may have been destroyed during the frame it waited.
    if (IsDestroying()) co_return;
    if (HealtherPtr next = NextTarget())
        LinkToTarget(next, k);
    else
        EndChain();
}

HealtherPtr SkillDccd::NextTarget() {
    BattleState* manager = BattleState::Current();
    if (!manager) return nullptr;
    // The threshold counts all of ZombieInsts, while the candidates come from InMapZombies only.
    const float minDistance = MinLinkDistance(manager->ZombieInsts.size());
    std::vector<TargetDistance> candidates;
    for (auto& zombie : manager->InMapZombies()) {
        if (_excludeHealthers.count(zombie->Id)) continue;
        const auto at = WorldPos(*zombie);
        if (!at) continue;
        const float distance = eng::Vector3::Distance(_prevTargetPos, *at);
        // Too close now means excluded for the whole chain, even if a later node lies further
        // away. With 20 zombies the minimum is 4: of zombies at 3, 5 and 7, the first is excluded
        // and the one at 5 is returned.
        if (distance < minDistance) {
            _excludeHealthers.insert(zombie->Id);
            continue;
        }
        candidates.emplace_back(zombie, distance);
    }
    auto best =
        std::min_element(candidates.begin(), candidates.end(),
                         [](const TargetDistance& a, const TargetDistance& b) { return a.Distance < b.Distance; });
    return best == candidates.end() ? nullptr : best->Target;
}

void SkillDccd::EndChain() {
    // The object outlives this call by EndDelay, so the flag keeps a second call from scheduling
    // another destruction.
    if (_isEnding) return;
    _isEnding = true;
    eng::Object::Destroy(GetGameObject(), EndDelay);
}

// ---- The node ----

void SkillDccdDian::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_isTriggered || IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit) return;
    // Set before the damage runs, so a contact raised meanwhile cannot make the node hit twice.
    // Colliders without a HealtherController do not use the node up.
    _isTriggered = true;
    OnCauseDamage(*unit);
}

void SkillDccdDian::OnCauseDamage(HealtherController& zombie) {
    auto hero = Hero();
    if (!hero) return;
    SkillChooseInfo& info = ChooseInfo();
    const int level = ModifierMath::PerkLevel(info);
    // Position, handle and record are taken before the hit, which may destroy the zombie; the
    // explosion and the split below still need them.
    const eng::Vector3 at = zombie.GetTransform().Position();
    eng::Handle<HealtherController> target(&zombie);
    HealtherPtr targetRecord = zombie.healther;

    DamageContext hit = hero->SkillDamage(Skill());
    if (_damageAddPct > 0) hit.Damage.AddModifier(ModifierType::PctAdd, _damageAddPct);
    Damage(zombie, hit);

    if (HealtherController* unit = Alive(target)) {
        unit->AddEffect(std::to_string(SkillDccd::Id), info.MaBiTime(), std::make_shared<EffectMaBiModifier>());
        // From perk level 14 on. The "pf" suffix gives the armour break its own key next to the
        // paralysis, which is stored under the plain id.
        if (level > 13 && unit->IsVertigo())
            unit->AddEffect(std::to_string(SkillDccd::Id) + "pf", 4, std::make_shared<SkillDccdPoFangEffect>());
    }

    // Runs whether or not the target survived. The strikes of 3010 are nested here, so they need
    // 3003 as well.
    if (info.isChoose(3003)) {
        if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, "电爆炸", "爆炸通用音效1")) {
            explosion->SetDamageFromContext(FromContextPtr());
            explosion->SetRange(3003, 0);
        }
        if (info.isChoose(3010)) {
            auto around = ZombiesWithin(at, StrikeSearchRadius);
            if (!around.empty()) {
                // One strike, or two from perk level 22, before the crystal groups adjust the
                // count; the result is rounded half to even.
                FloatNumeric count(level > 21 ? 2.0f : 1.0f);
                const cfg::CfgSkill& row = Base::Util::TablesUtil::Tables().TbSkill().Get(3010);
                for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
                    if (group && group->JingShiModifier) group->JingShiModifier->OnModifyLaunchNum(*group, row, count);
                const int n = RoundHalfEven(static_cast<double>(count.Update()));
                for (int i = 0; i < n; ++i) {
                    // Each draw is independent, so one zombie can be struck several times. A pick
                    // that is gone by then uses up its strike without a redraw.
                    const auto& pick = around[static_cast<size_t>(
                        BattleState::CurrentRandom().Range(0, static_cast<int>(around.size())))];
                    if (HealtherController* c = pick.Get(); c && c->healther) SkillCdj::Trigger(c->healther);
                }
            }
        }
    }

    // The split chain starts at this node and aims at the zombie just hit, with its own empty
    // exclusion set and a damage bonus of 0.
    if (_canSplit && info.isChoose(3007) && targetRecord)
        if (SkillDccd* split = SkillDccd::Create(GetTransform().Position())) split->Set2(targetRecord, true);
}

// ---- A leg of a link ----

void SkillDccdXian::Awake() {
    SkillBehaviour::Awake();
    // The collider stays off until Start has checked for 3009, so a leg without it never hits.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

void SkillDccdXian::Start() {
    if (!ChooseInfo().isChoose(3009)) return;
    // The flag is saved before the collider goes on, so even the first hit carries it.
    FromContext().SaveBoolValue(DamageFlag, true);
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(true);
}

// The leg's origin stays at its starting end, so the centre moves by half the length: length 6
// puts it at 3 and covers 0 to 6. The widths are kept.
void SkillDccdXian::SetLinkLength(float length) {
    _length = length;
    if (eng::Transform* line = GetTransform().TryFind(LineChild)) {
        line->SetLocalPosition({0, length * 0.5f, 0});
        if (auto* sprite = line->GetGameObject()->GetComponent<eng::SpriteRenderer>())
            sprite->SetSize({sprite->Size().X, length});
    }
    if (auto* box = GetComponent<eng::BoxCollider2D>()) {
        box->SetOffset({0, length * 0.5f});
        box->SetSize({box->Size().X, length});
    }
}

// There is no once-only flag as on the node, so a leg can hit many zombies. The paralysis uses the
// same key as the node's.
void SkillDccdXian::OnTriggerEnter2D(eng::Collider2D& other) {
    if (IsDestroying()) return;
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit) return;
    eng::Handle<HealtherController> target(unit);
    SkillBehaviour::OnCauseDamage(*unit);
    if (HealtherController* c = Alive(target))
        c->AddEffect(std::to_string(SkillDccd::Id), ChooseInfo().MaBiTime(), std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
