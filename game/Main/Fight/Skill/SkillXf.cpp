/*
 * Runs a whirlwind from launch to explosion. Launch spawns the fan and starts each line move; hits
 * on the way deal damage and roll for effects, and contact with a hurricane spawns split copies.
 * When the move finishes, OnMoveFinish starts the stay on timers, with 9008 also the pull and the
 * small whirlwinds, and StayFinish ends it by destroying the object. The picks and the level are
 * read from ChooseInfo along the way, so a pick made in mid-flight can still count.
 */
#include "Main/Fight/Skill/SkillXf.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillDjfdEffects.h"
#include "Main/Fight/Skill/SkillJuFeng.h"
#include "Main/Fight/Skill/SkillZsdYinRan.h"
#include "Save/SkillInst.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
// A vector too short to have a direction gives zero, not a division by nearly nothing; a caller
// then gets no heading.
eng::Vector3 UnitDir(eng::Vector2 v) { return v.Magnitude() < 1e-5f ? eng::Vector3{} : eng::Vector3(v.Normalized()); }
bool IsJingYingBoss(const Healther& unit) { return unit.IsBoss || unit.IsJingYing; }
}  // namespace

void SkillXf::Awake() {
    SkillBulletBase::Awake();
    _lineMoveLength = ChooseInfo().AttackRange(GM::GameUtils::ConvertPxToUnit(Skill().AttackRange));
    // From level 18 on the touched units are remembered. XiYin draws its targets from that record,
    // and without it OnMoveFinish starts no pull.
    if (ChooseInfo().SkillInst()->Level > 17) SetSaveTriggerHealthers();
}

void SkillXf::Start() {
    Base::Util::AudioManager::PlayAudioEffect("旋风冲刺");
    const float s = ChooseInfo().LaunchSize(1.2f);
    GetTransform().SetLocalScale({s, s, 1});
    const int level = ChooseInfo().SkillInst()->Level;
    _isUnlockLevel6 = level > 5;
    if (const char* element = ElementTrigger(ChooseInfo()))
        if (auto* animator = GetGameObject()->GetComponentInChildren<eng::SpriteAnimator>(true))
            animator->SetTrigger(element);
    // Adding the "Skill" layer is what lets the collider meet a hurricane. Copies are left out, so
    // they cannot split in turn. The level bound matches the one in SplitCount, 31 and up.
    if (!_isSplit && (ChooseInfo().isChoose(9015) || level > 30))
        if (auto* collider = GetGameObject()->GetComponent<eng::Collider2D>()) {
            collider->SetIncludeLayers(eng::Layers::GetMask({"Zombie", "Skill"}));
            collider->SetExcludeLayers(eng::Layers::GetMask({"Bullet", "House", "Obstacle", "Player"}));
        }
}

void SkillXf::OnCauseDamage(HealtherController& healtherController) {
    // The base hit can kill or destroy the unit, so it is reached again through a handle before
    // effects are added.
    eng::Handle<HealtherController> handle(&healtherController);
    SkillBulletBase::OnCauseDamage(healtherController);
    HealtherController* unit = handle.Get();
    if (!unit || !unit->healther || unit->healther->IsDead) return;
    SkillChooseInfo& info = ChooseInfo();
    eng::Random& random = BattleState::CurrentRandom();
    if (info.isChoose(9002) && random.Range(0, 100) <= BlindChance())
        unit->AddEffect("9000", 4, std::make_shared<EffectZhiMangModifier>());
    // One element at most is rolled, in the same order of precedence as ElementTrigger and
    // ExplosionVisual; a change of order must be made in all three.
    if (info.isChoose(9010)) {
        if (random.Range(0, 100) <= 20) unit->AddEffect("1000", 6, std::make_shared<SkillZsdYinRan>());
    } else if (info.isChoose(9011)) {
        if (random.Range(0, 100) <= 20) unit->AddEffect("9000", 2, std::make_shared<SkillDjfdFrozeEffect>());
    } else if (info.isChoose(9012)) {
        if (random.Range(0, 100) <= 20) unit->AddEffect("9000", 2, std::make_shared<EffectMaBiModifier>());
    }
}

void SkillXf::OnTriggerEnter2D(eng::Collider2D& other) {
    SkillBulletBase::OnTriggerEnter2D(other);
    // The base handler may already have ended this whirlwind. There is no once-only flag, so each
    // hurricane entered releases another batch.
    if (IsDestroying() || !other.GetGameObject()->GetComponent<SkillJuFeng>()) return;
    Split();
}

const char* SkillXf::ElementTrigger(const SkillChooseInfo& info) {
    if (info.isChoose(9010)) return "Huo";
    if (info.isChoose(9011)) return "Bing";
    if (info.isChoose(9012)) return "Dian";
    return nullptr;
}

const char* SkillXf::ExplosionVisual(const SkillChooseInfo& info) {
    if (info.isChoose(9010)) return "EffectExplosionXfHuo";
    if (info.isChoose(9011)) return "EffectExplosionXfBing";
    if (info.isChoose(9012)) return "EffectExplosionXfDian";
    return "EffectExplosionXf";
}

// A percent value: if Prop gives 20, then 9004 and level 6 raise it to 20 + 30 + 20 = 70. The
// level part counts only after Start has set its flag.
int SkillXf::BlindChance() const {
    SkillChooseInfo& info = ChooseInfo();
    return RoundHalfEven(static_cast<double>(info.Prop(9002, 20))) + (info.isChoose(9004) ? 30 : 0) +
           (_isUnlockLevel6 ? 20 : 0);
}

int SkillXf::SplitCount() const {
    int n = ChooseInfo().isChoose(9015) ? 4 : 0;
    // 4 and 3 share no bits, so the OR adds them: the count is 0, 3, 4 or 7.
    if (ChooseInfo().SkillInst()->Level >= 31) n |= 3;
    return n;
}

SkillXf::SmallXfSetting SkillXf::SmallXfCrystal(const JingShiCombineList& groups) {
    SmallXfSetting setting;
    for (const auto& group : groups) {
        if (!group || group->DataId != JingShiSmallXf) continue;
        const float p0 = group->QualityParamEx(0);
        // Zero means nothing found yet. The pierce count moves together with the interval: groups
        // (5, 1), (3, 2) and (3, 4) give interval 3 with pierce 2.
        if (setting.Interval == 0 || setting.Interval > p0) {
            setting.Interval = p0;
            setting.Puncture = RoundHalfEven(static_cast<double>(group->QualityParamEx(1)));
        }
    }
    return setting;
}

void SkillXf::Split() {
    const int n = SplitCount();
    eng::Random& random = BattleState::CurrentRandom();
    const eng::Vector3 at = GetTransform().LocalPosition();
    for (int i = 0; i < n; ++i) {
        eng::GameObject* object = Instantiate(TemplatePath, at);
        auto* copy = object ? object->GetComponent<SkillXf>() : nullptr;
        // The mark has to be set before the copy's Start runs, as Start reads it to decide on the
        // collider layers.
        if (copy) copy->SetFromSplit()->SetLineMove(UnitDir(random.InsideUnitCircle()), eng::Ease::Linear, true);
    }
}

void SkillXf::OnMoveFinish() {
    // Once: the spent whirlwind flies on, and neither its later hits nor the end of its flight stay again.
    if (_isMoveFinished) return;
    _isMoveFinished = true;
    SkillChooseInfo& info = ChooseInfo();
    if (!info.isChoose(9008)) {
        Invoke("StayFinish", StayTime, [this] { StayFinish(); });
        return;
    }
    // The longer stay takes the place of StayTime and is not added to it.
    const float stay = info.EffectValue(9008, 3);
    // The first pull comes at once and then every second, so a stay of 3 seconds has pulls at 0, 1
    // and 2.
    if (_triggerHealtherControllers) InvokeRepeating("XiYin", 0, XiYinInterval, [this] { XiYin(); });
    const SmallXfSetting small = SmallXfCrystal(BattleState::CurrentJingShiCombines());
    if (small.Interval > 0) {
        char line[96];
        std::snprintf(line, sizeof line, "晶核190触发,间隔%g秒释放小旋风", static_cast<double>(small.Interval));
        eng::Log::Info(line);
        // The floor of 0.1 s keeps a tiny crystal interval from releasing whirlwinds nearly every
        // frame.
        StartCoroutine(TriggerSmallXf(std::max(small.Interval, MinSmallInterval), small.Puncture));
    }
    Invoke("StayFinish", stay, [this] { StayFinish(); });
}

void SkillXf::XiYin() {
    if (!_triggerHealtherControllers || IsDestroying()) return;
    const eng::Vector3 center = GetTransform().Position();
    // The handles are copied first, so a change to the record during the pulls cannot upset the
    // loop.
    std::vector<eng::Handle<HealtherController>> units;
    for (auto& [id, unit] : *_triggerHealtherControllers) units.push_back(unit);
    for (auto& handle : units) {
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying() || !unit->healther || unit->healther->IsDead ||
            IsJingYingBoss(*unit->healther))
            continue;
        const eng::Vector3 from = unit->GetTransform().Position();
        // Capped by the distance left, so a unit never overshoots: from 2 away it moves 0.5, from
        // 0.3 away it lands on the centre.
        const float d = std::min(eng::Vector2::Distance(from.XY(), center.XY()), 0.5f);
        const eng::Vector3 to = from + UnitDir((center - from).XY()) * d;
        unit->ManageTween(eng::Tweens::Move(unit->GetGameObject(), to, 0.5f));
        // Lasts as long as the tween above; the two times belong together.
        unit->SetMoveInControl(0.5f);
    }
}

// Waits before each release, so the first one comes a full interval into the stay. The loop has no
// exit of its own and has to end with this object, which StayFinish destroys.
eng::Routine SkillXf::TriggerSmallXf(float interval, int puncture) {
    while (true) {
        co_await eng::WaitForSeconds{interval};
        BattleState* fm = BattleState::Current();
        ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
        eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
        // Goes back to the wait, so an empty field costs one turn and does not spin.
        if (!target) continue;
        // The spawn point is brought into the battle's local space because the heading below
        // subtracts it from the target's local position.
        const eng::Vector3 at = fm->GetTransform().InverseTransformPoint(GetTransform().Position());
        eng::GameObject* object = Instantiate(SmallTemplatePath, at);
        auto* small = object ? object->GetComponent<SkillXfSmall>() : nullptr;
        if (!small) continue;
        small->SetPuncture(puncture);
        small->SetLineMove(UnitDir((target->GetTransform().LocalPosition() - at).XY()), eng::Ease::Linear, true);
    }
}

void SkillXf::StayFinish() {
    if (IsDestroying()) return;
    SkillChooseInfo& info = ChooseInfo();
    if (info.isChoose(9014)) {
        // Created before the destruction below, while the transform can still give the position.
        EffectExplosion::Create(GetTransform().Position(), 9014, ExplosionVisual(info), "爆炸通用音效1");
    }
    eng::Object::Destroy(GetGameObject());
}

// Only the XY part of the way to the target counts. InQuart makes the dash start slowly and speed
// up, unlike the linear moves of split copies and small whirlwinds.
void SkillXf::Launch(const eng::Vector3& start, const eng::Vector3& target, int count) {
    const eng::Vector2 direction = UnitDir((target - start).XY()).XY();
    GM::MyUtil::Shoot(direction, count, FanAngle, [&](const eng::Vector2& d) {
        eng::GameObject* object = Instantiate(TemplatePath, start);
        if (auto* wind = object ? object->GetComponent<SkillXf>() : nullptr)
            wind->SetLineMove(eng::Vector3(d), eng::Ease::InQuart, true);
    });
}

}  // namespace Main::Fight
