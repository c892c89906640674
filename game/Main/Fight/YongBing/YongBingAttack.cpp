/*
 * Tracks the zombies in a mercenary's range, picks whom to strike and runs the swing that ends in
 * a shot. Trigger contacts fill the target map and the elite list; OnCheckAttack chooses from them
 * and hands the choice to the inherited Attack. OnAttack then turns the unit, plays the animation
 * and, half-way through it, calls the kind's OnAttackImpl with a snapshot. Timed skills enter
 * through TriggerSkill2 instead. Awake must find the record on the controller, because the table
 * row, the skill checks and the basic template depend on it.
 */
#include "Main/Fight/YongBing/YongBingAttack.h"

#include <algorithm>

#include "Gen/CfgYongBing.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {

HealtherController* ControllerOf(eng::Collider2D& collider) {
    eng::GameObject* object = collider.GetGameObject();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

eng::Random& Draws() { return BattleState::CurrentRandom(); }

}  // namespace

void YongBingAttack::Awake() {
    HealtherAttackAI::Awake();
    // Binding the name lets InvokeRepeating in RepeatSkill2 reach the method; the call is virtual,
    // so the kind's override runs.
    Bind("TriggerSkill2", [this] { TriggerSkill2(); });
    HealtherController* controller = Controller();
    if (controller) {
        _yongBingHealther = std::dynamic_pointer_cast<YongBingHealther>(controller->healther);
        controller->SetMoveAnim("");
    }
    // Without a record the id stays 0 and no template is loaded, so CreateRemote and shots from
    // the basic template come back null.
    const int id = _yongBingHealther ? _yongBingHealther->ConfigDataId() : 0;
    if (_yongBingHealther) _remoteAttackTemplate = LoadSkillTemplate(std::to_string(id));
    const YongBingAnimNames names = GM::GameUtils::YongBingAnimNames(id);
    attackAnimName = names.AttackAnim;
    idleAnimName = names.IdleAnim;
    walkAnimName = names.WalkAnim;
}

// ---- Range bookkeeping ----

void YongBingAttack::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther) return;
    const HealtherPtr zombie = unit->healther;
    if (zombie->IsJingYing || zombie->IsBoss) _jingYingBosses.push_back(zombie);
    // The zombie is registered before the check below, so a ready unit can choose it at the moment
    // it enters.
    AddTarget(zombie);
    if (_isAttackReady) OnCheckAttack();
}

void YongBingAttack::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther) return;
    const Healther* zombie = unit->healther.get();
    auto& list = _jingYingBosses;
    // Expired entries lock to null and so never match the leaving zombie; PriorityTarget clears
    // them out.
    auto it = std::find_if(list.begin(), list.end(),
                           [zombie](const std::weak_ptr<Healther>& e) { return e.lock().get() == zombie; });
    if (it != list.end()) list.erase(it);
    RemoveTarget(*zombie);
}

// ---- Targeting ----

HealtherPtr YongBingAttack::PriorityTarget() {
    // Expired entries go first, so they take no share of the draw. Only one draw is made: if it
    // lands on a dead elite or one without an object, the result is null and the caller falls back
    // to its ordinary rule, even when other elites are listed.
    auto& list = _jingYingBosses;
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<Healther>& e) { return e.expired(); }),
               list.end());
    if (list.empty()) return nullptr;
    HealtherPtr drawn = list[static_cast<size_t>(Draws().Range(0, static_cast<int>(list.size())))].lock();
    if (!drawn || drawn->IsDead || !drawn->Transform.Get()) return nullptr;
    return drawn;
}

std::vector<HealtherPtr> YongBingAttack::Candidates() {
    std::vector<HealtherPtr> out;
    for (const auto& [id, held] : Targets()) {
        HealtherPtr unit = held.lock();
        if (unit && unit->Transform.Get() && unit->IsFight()) out.push_back(unit);
    }
    return out;
}

eng::Vector3 YongBingAttack::FightLocal(const Healther& unit) const {
    eng::GameObject* object = unit.Transform.Get();
    if (!object) return {};
    const eng::Vector3 world = object->GetTransform().Position();
    BattleState* fm = BattleState::Current();
    return fm ? fm->GetTransform().InverseTransformPoint(world) : world;
}

HealtherPtr YongBingAttack::NearsetTarget() {
    std::vector<HealtherPtr> all = Candidates();
    HealtherPtr best;
    eng::Vector3 bestPos;
    for (const auto& unit : all) {
        const eng::Vector3 p = FightLocal(*unit);
        // Strict comparisons keep the first unit found on a full tie. Among (3, -2), (1, -2) and
        // (0, 5) the unit at (1, -2) wins.
        if (!best || p.Y < bestPos.Y || (p.Y == bestPos.Y && p.X < bestPos.X)) {
            best = unit;
            bestPos = p;
        }
    }
    return best;
}

HealtherPtr YongBingAttack::ChooseTarget() {
    if (HealtherPtr first = PriorityTarget()) return first;
    return NearsetTarget();
}

HealtherPtr YongBingAttack::RandomTarget() {
    if (HealtherPtr first = PriorityTarget()) return first;
    std::vector<HealtherPtr> all = Candidates();
    if (all.empty()) return nullptr;
    return all[static_cast<size_t>(Draws().Range(0, static_cast<int>(all.size())))];
}

std::vector<HealtherPtr> YongBingAttack::ChooseTargets(int count) {
    std::vector<HealtherPtr> out;
    if (count <= 0) return out;
    if (HealtherPtr first = PriorityTarget()) out.push_back(first);
    if (static_cast<int>(out.size()) >= count) return out;
    std::vector<HealtherPtr> all = Candidates();
    std::vector<std::pair<eng::Vector3, HealtherPtr>> sorted;
    sorted.reserve(all.size());
    // Positions are read once up front, so the sort compares fixed values and repeats no transform
    // work.
    for (auto& unit : all) sorted.emplace_back(FightLocal(*unit), unit);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.first.Y != b.first.Y) return a.first.Y < b.first.Y;
        return a.first.X < b.first.X;
    });
    for (auto& [pos, unit] : sorted) {
        if (static_cast<int>(out.size()) >= count) break;
        out.push_back(unit);
    }
    return out;
}

std::vector<HealtherPtr> YongBingAttack::RandomTargets(int count) {
    std::vector<HealtherPtr> out;
    if (count <= 0) return out;
    if (HealtherPtr first = PriorityTarget()) out.push_back(first);
    std::vector<HealtherPtr> pool = Candidates();
    while (static_cast<int>(out.size()) < count && !pool.empty()) {
        // The upper bound is exclusive, so k is a valid index; erasing it afterwards keeps one
        // pool entry from being drawn twice.
        const size_t k = static_cast<size_t>(Draws().Range(0, static_cast<int>(pool.size())));
        out.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
}

// ---- The attack loop ----

void YongBingAttack::OnCheckAttack() {
    HealtherPtr target = isRandomTarget ? RandomTarget() : ChooseTarget();
    if (target) {
        Attack(target);
    } else if (HealtherController* controller = Controller()) {
        controller->RemoveRotate(RotatePriority::Attack);
    }
}

void YongBingAttack::AttackAll(const std::vector<HealtherPtr>& targets) {
    HealtherController* controller = Controller();
    // The empty case comes before the stop checks, so the aim is released even while the unit may
    // not attack.
    if (targets.empty()) {
        if (controller) controller->RemoveRotate(RotatePriority::Attack);
        return;
    }
    if (!controller || !controller->healther || !controller->healther->IsFight() || controller->IsStopAttack()) return;
    const float cd = AttackCdTime();
    OnVolley(targets);
    // While this flag is false, neither an entering zombie nor OnAttackReady starts another check.
    _isAttackReady = false;
    Invoke("AttackCdFinish", cd);
}

void YongBingAttack::OnAttackReady() {
    if (_isAttackReady) OnCheckAttack();
}

void YongBingAttack::FaceTarget(const Healther& target, bool neverRight) {
    HealtherController* controller = Controller();
    eng::GameObject* object = target.Transform.Get();
    if (!controller || !object) return;
    // Equal x counts as right. With neverRight, a target on the right leaves the present rotation
    // request as it is.
    const bool left = object->GetTransform().Position().X < GetTransform().Position().X;
    if (left)
        controller->SetRotate(RotatePriority::Attack, true);
    else if (!neverRight)
        controller->SetRotate(RotatePriority::Attack, false);
}

bool YongBingAttack::PlayAttack() {
    HealtherController* controller = Controller();
    if (!controller) return false;
    auto entry = controller->PlayAttackAnim(attackAnimName, 0);
    // Idle is queued behind the attack on track 0, so the unit returns to it without a further
    // call; a missing idle animation is skipped.
    if (eng::SkeletonAnimation* skin = controller->Skin();
        skin && !idleAnimName.empty() && skin->HasAnimation(idleAnimName))
        skin->AddAnimation(0, idleAnimName, true, 0);
    return entry != nullptr;
}

float YongBingAttack::KeyFrameDelay(float fallback) const {
    HealtherController* controller = Controller();
    eng::SkeletonAnimation* skin = controller ? controller->Skin() : nullptr;
    if (!skin || !skin->HasAnimation(attackAnimName)) return fallback;
    // An animation of 0.8 s gives a strike at 0.4 s.
    return skin->AnimationDuration(attackAnimName) * 0.5f;
}

void YongBingAttack::After(float seconds, std::function<void()> action) {
    Invoke("YongBingStrike", seconds, std::move(action));
}

void YongBingAttack::OnAttack(const HealtherPtr& target, float) {
    if (!target) return;
    FaceTarget(*target, false);
    if (!PlayAttack()) return;  // no attack animation: nothing fires while the cooldown runs
    // The snapshot travels with the delayed call, so the strike goes to the target chosen when the
    // swing began, without keeping that zombie alive.
    AttackTarget snapshot(target);
    After(KeyFrameDelay(0.1f), [this, snapshot] { OnAttackImpl(snapshot); });
}

void YongBingAttack::RequestAttackKeyFrame(std::function<void()> action) {
    // Unlike in OnAttack, the result is ignored: a skill still fires, after the 0.1 s fallback,
    // when the attack animation is missing.
    PlayAttack();
    After(KeyFrameDelay(0.1f), [action = std::move(action)] {
        if (action) action();
    });
}

float YongBingAttack::Range() const {
    auto* circle = GetComponent<eng::CircleCollider2D>();
    return circle ? circle->Radius() : 0.0f;
}

eng::GameObject* YongBingAttack::CreateUnderFight(const std::shared_ptr<const eng::Template>& tpl,
                                                  const eng::Vector3& worldPos) {
    BattleState* fm = BattleState::Current();
    if (!tpl || !fm) return nullptr;
    return tpl->Instantiate(worldPos, 0, &fm->GetTransform());
}

std::shared_ptr<const eng::Template> YongBingAttack::LoadSkillTemplate(const std::string& name) {
    const std::string path = SkillTemplateFolder + name;
    // Checking first turns a missing template into a logged error at load time; later shots from
    // the null result are skipped, since CreateUnderFight returns null for it.
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("YongBing: no template \"" + path + "\"; that shot is not made");
        return nullptr;
    }
    return eng::Templates::Load(path);
}

const cfg::CfgYongBing* YongBingAttack::Row() const {
    return _yongBingHealther ? &_yongBingHealther->Inst.Data() : nullptr;
}

bool YongBingAttack::Skill(int n) const { return _yongBingHealther && _yongBingHealther->Skill(n); }

void YongBingAttack::RepeatSkill2(float extra) {
    const cfg::CfgYongBing* row = Row();
    // Skill 2 is tested only here; unlocking it later starts no timer unless this method runs
    // again.
    if (!row || !Skill(2)) return;
    // With Skill2Param0 at 6 and extra at 0.5, the calls come at 6.5 s, 13 s, 19.5 s and so on.
    const float period = row->Skill2Param0 + extra;
    InvokeRepeating("TriggerSkill2", period, period);
}

bool YongBingAttack::IsStopped() const {
    HealtherController* controller = Controller();
    // A missing controller counts as stopped, so skills guarded by this do nothing.
    return !controller || controller->IsStopAttack();
}

eng::GameObject* YongBingAttack::CreateRemote(const eng::Vector3& worldPos) const {
    return CreateUnderFight(_remoteAttackTemplate, worldPos);
}

}  // namespace Main::Fight
