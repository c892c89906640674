/*
 * Holds the crystals that need logic of their own: heals, timed effects, extra shells and blasts,
 * retargeting and vetoes. Most hooks first turn away hits by skill id, flag or side, then draw a
 * chance from the group's first parameter, and then act on the struck unit, through Afflict when
 * the result is a timed effect. What must outlast one call is kept outside the modifier: in the
 * hit's source context (138), in the group's data maps (211, 212) or on the unit's record (199).
 */
#include "Main/Fight/JingShi/JingShiOwnLogicModifiers.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Effect/EffectLiuXueModifier.h"
#include "Main/Fight/Effect/EffectPctAddDamageModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/Effect/EffectYinRanModifier.h"
#include "Main/Fight/Effect/EffectZhiMangModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiHookMath.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillCdj.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "Main/Fight/Skill/SkillZsd.h"
#include "Main/Fight/Skill/SkillZsdYinRan.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

using JingShiHookMath::Chance;
using JingShiHookMath::EffectKey;
using JingShiHookMath::FromPlayerSide;
using JingShiHookMath::P1;
using JingShiHookMath::P2;

namespace {

constexpr const char* ExplosionAudio = "爆炸通用音效1";
constexpr const char* ChainFlag = "dccd-x";
constexpr const char* FirstBombFlag = "pjd";

// A hit without a source context counts as not flagged.
bool HasFlag(const DamageContext& hit, const char* flag) { return hit.FromContext && hit.FromContext->BoolValue(flag); }

// The wall heals amount through its controller (so the heal hooks and the cap apply).
void HealHouse(double amount) {
    auto* battle = BattleState::Current();
    // The battle, the wall's record, its object or its controller may each be absent; then nothing
    // is healed.
    const HealtherPtr house = battle ? battle->HouseRecord() : nullptr;
    eng::GameObject* object = house ? house->Transform.Get() : nullptr;
    auto* controller = object ? object->GetComponent<HealtherController>() : nullptr;
    // Rounding comes before the test, so an amount of 0.4 becomes 0 and makes no heal call.
    const int add = Base::Util::RoundHalfEven(amount);
    if (controller && add > 0) controller->AddHealth(add);
}

// Part of the wall's maximum health.
double HouseShare(float fraction) {
    auto* battle = BattleState::Current();
    const HealtherPtr house = battle ? battle->HouseRecord() : nullptr;
    // A fraction of 0.05 on a maximum of 2000 gives 100. Without a wall the share is 0, which
    // HealHouse then drops.
    return house ? static_cast<double>(fraction) * house->HealthMax : 0.0;
}

// A timed effect under the group's key on the struck unit.
void Afflict(const JingShiCombineInst& group, DamageContext& hit, float duration,
             std::shared_ptr<EffectModifer> effect) {
    // The key depends on the data id alone, so every effect a group puts on one unit goes under
    // the same key.
    if (auto* unit = hit.ToController.Get()) unit->AddEffect(EffectKey(group), duration, std::move(effect));
}

// Gives the zero vector when the struck unit is gone, so callers test ToController first to avoid
// placing something at the origin.
eng::Vector3 StruckWorldPos(const DamageContext& hit) {
    auto* unit = hit.ToController.Get();
    return unit ? unit->GetTransform().Position() : eng::Vector3{};
}

// The chained strike of crystal 181, one frame after the strike that asked for it.
void StrikeRandomZombie() {
    // The battle is looked up again because it may have ended since the strike was asked for. The
    // target is drawn now, among the zombies present on this frame.
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    if (ZombieInstPtr target = manager->RandomZombie()) SkillCdj::Trigger(target);
}

}  // namespace

// ---- Heals and the start ----

void JingShi8Modifier::OnKill(JingShiCombineInst& group, DamageContext& hit) {
    if (FromPlayerSide(hit)) HealHouse(P1(group));
}

void JingShi76Modifier::OnKill(JingShiCombineInst& group, DamageContext& hit) {
    // The hit holds only a weak reference to the dead unit; if its record is already gone, nothing
    // is healed.
    const HealtherPtr dead = hit.To.lock();
    if (FromPlayerSide(hit) && dead && (dead->IsBoss || dead->IsJingYing)) HealHouse(HouseShare(P1(group)));
}

void JingShi77Modifier::OnFinishBoChi(JingShiCombineInst& group, int) { HealHouse(HouseShare(P1(group))); }

void JingShi95Modifier::OnStartFight(JingShiCombineInst&) {
    if (BattleState* manager = BattleState::Current()) manager->WaitChooseSkill();
}

// ---- The skills' hits ----

void JingShi138Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId != 1000) return;
    if (!hit.FromContext) {
        eng::Log::Warning("damageContext.FromContext is null");
        return;
    }
    const std::string flag = EffectKey(group);
    // The flag sits on the hit's source, so once a crater is made the other hits of that source
    // are turned away. A failed draw sets no flag, and a later hit of the same source may still
    // succeed. Hits flagged as the small shell's are passed over.
    if (hit.FromContext->BoolValue(SkillZsdSmall::SmallFlag) || hit.FromContext->BoolValue(flag)) return;
    if (!Chance(P1(group))) return;
    eng::Log::Info("晶核138产生弹坑");
    hit.FromContext->SaveBoolValue(flag, true);
    if (hit.ToController.Get()) SkillZjHuoYan::Create(StruckWorldPos(hit));
}

void JingShi140Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 1004) Afflict(group, hit, P1(group), std::make_shared<SkillZsdYinRan>());
}

void JingShi142Modifier::OnCauseDamageAfter(JingShiCombineInst& group, DamageContext& hit, int damage) {
    // Hits flagged as the small shell's are turned away, so that a shell sent from here does not
    // send the next one.
    if (hit.SourceSkillId != 1000 || !hit.FromContext || hit.FromContext->BoolValue(SkillZsdSmall::SmallFlag)) return;
    BattleState* manager = BattleState::Current();
    auto* struck = hit.ToController.Get();
    if (!manager || !struck) return;
    // The struck zombie is left out by comparing record addresses. When it is the only one on the
    // field, no shell is made.
    const Healther* struckRecord = struck->healther.get();
    const ZombieInstPtr target =
        manager->RandomZombie([struckRecord](const ZombieInst& z) { return &z != struckRecord; });
    eng::GameObject* targetObject = target ? target->Transform.Get() : nullptr;
    if (!targetObject) return;
    const eng::Vector3 from = struck->GetTransform().Position();
    eng::GameObject* object = SkillBehaviour::Instantiate(SkillZsdSmall::TemplatePath, {});
    if (!object) return;
    object->GetTransform().SetPosition(from);
    auto* shell = object->GetComponent<SkillZsdSmall>();
    if (!shell) {
        eng::Log::Error(std::string("crystal 142: the template \"") + SkillZsdSmall::TemplatePath +
                        "\" carries no SkillZsdSmall");
        // The instance already exists in the scene, so it is removed here rather than left behind
        // without damage or target.
        eng::Object::Destroy(object);
        return;
    }
    // The shell's damage comes from what this hit dealt: a parameter of 0.3 on 150 damage gives
    // 45.
    shell->SetDamage(Base::Util::RoundHalfEven(static_cast<double>(P1(group)) * damage));
    shell->SetLockTarget(target);
    const eng::Vector3 towards = targetObject->GetTransform().Position() - from;
    const float length = towards.Magnitude();
    // The offset is scaled to length 1, so (3, 4, 0) becomes (0.6, 0.8, 0). When both units stand
    // on almost the same spot the division is skipped and the direction is zero.
    shell->SetLineMove(length < 0.00001f ? eng::Vector3{} : towards / length, eng::Ease::Linear, false);
}

std::shared_ptr<Healther> JingShi143Modifier::OnModifySkillTarget(JingShiCombineInst& group, SkillChooseInfo& info,
                                                                  std::shared_ptr<Healther> target) {
    // The given target is returned on each path that finds no replacement: another skill, a failed
    // draw, no battle or no ranged zombie.
    if (info.Id != 2000 || !Chance(P1(group))) return target;
    BattleState* manager = BattleState::Current();
    ZombieInstPtr ranged =
        manager ? manager->RandomZombie([](const ZombieInst& z) { return z.IsRemoteAttack(); }) : nullptr;
    if (!ranged) return target;
    eng::Log::Info("晶核效果143触发，优先攻击远程敌人");
    return ranged;
}

void JingShi148Modifier::OnModifyPuncture(JingShiCombineInst& group, const cfg::CfgSkill& skill, FloatNumeric& value) {
    // The draw is made each time the value is asked for, so one projectile may get the extra
    // puncture and the next may not.
    if (skill.Id == 2000 && Chance(P1(group))) value.AddBase(1);
}

void JingShi153Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    auto* unit = hit.ToController.Get();
    // Only hits whose source carries the chain flag may explode, and the chance is drawn for each
    // of them.
    if (!unit || !HasFlag(hit, ChainFlag) || !Chance(P1(group))) return;
    EffectExplosion::Create(unit->GetTransform().LocalPosition(), 3003, "电爆炸", ExplosionAudio);
}

void JingShi158Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 4010 && Chance(P1(group)))
        Afflict(group, hit, Duration, std::make_shared<EffectLiuXueModifier>(0.01f, 4010));
}

void JingShi160Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId != 4000) return;
    auto* battle = BattleState::Current();
    SkillChooseInfo* chariot = battle ? battle->SkillChooseInfo(4000) : nullptr;
    const HealtherPtr unit = hit.To.lock();
    // The kill needs choice 4008 taken under skill 4000, besides a hit of that skill.
    if (!chariot || !chariot->isChoose(4008) || !unit) return;
    // Health must lie strictly below the threshold: with a second parameter of 0.25 and a maximum
    // of 400, a unit at 99 can be killed and one at 100 cannot.
    if (static_cast<float>(unit->Health) >= P2(group) * static_cast<float>(unit->HealthMax)) return;
    if (!Chance(P1(group))) return;
    eng::Log::Info("晶核效果160触发,直接斩杀");
    hit.SetDirectKill();
}

void JingShi163Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 5000 && Chance(P1(group)))
        Afflict(group, hit, P2(group), std::make_shared<EffectZhiMangModifier>());
}

void JingShi174Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 7010 && Chance(P1(group)))
        Afflict(group, hit, P2(group), std::make_shared<EffectFrozeModifier>());
}

void JingShi177Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 7010) Afflict(group, hit, P1(group), std::make_shared<EffectReduceSpeedModifier>(SlowPct));
}

void JingShi180Modifier::OnKill(JingShiCombineInst& group, DamageContext& hit) {
    BattleState* manager = BattleState::Current();
    if (hit.SourceSkillId != 8000 || !manager) return;
    eng::Log::Info("晶核180触发,减少技能冷却中的冷却时间");
    // The ids are copied first, so the loop does not walk SkillChooseInfos while a trigger runs
    // code that may change it. Ids without a trigger are skipped.
    std::vector<int> learned;
    for (const auto& [id, info] : manager->SkillChooseInfos) learned.push_back(id);
    for (int id : learned)
        if (SkillTrigger* trigger = manager->SkillTrigger(id)) trigger->ReduceCoolDowningTime(P1(group));
}

void JingShi181Modifier::OnHit(JingShiCombineInst& group, const cfg::CfgSkill& skill, Healther&) {
    BattleState* manager = BattleState::Current();
    if (skill.Id != SkillCdj::Id || !manager || !Chance(P1(group))) return;
    // A strike that lands asks again: started on the next frame, a chain at any chance never nests.
    manager->Invoke("JingShi181", 0, StrikeRandomZombie);
}

void JingShi193Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 10009) Afflict(group, hit, P2(group), std::make_shared<EffectYinRanModifier>(P1(group)));
}

void JingShi196Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId != 10000 || !HasFlag(hit, FirstBombFlag)) return;
    eng::Log::Info("晶核196触发,额外承受伤害");
    Afflict(group, hit, P1(group), std::make_shared<EffectPctAddDamageModifier>(P2(group)));
}

void JingShi202Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId == 11008) Afflict(group, hit, P1(group), std::make_shared<EffectVertigoModifier>());
}

void JingShi211Modifier::OnKill(JingShiCombineInst& group, DamageContext& hit) {
    // The entry starts at 0 on the first kill and grows by PerKill with each further one; nothing
    // here lowers it again.
    if (hit.SourceSkillId == 13000) group.FloatData["cd"] += PerKill;
}

void JingShi211Modifier::OnModifySkillCoolDown(JingShiCombineInst& group, SkillChooseInfo& info, FloatNumeric& value) {
    if (info.Id != 13000) return;
    // The lookup uses find, so asking for a cooldown before the first kill adds no entry and cuts
    // 0.
    const auto it = group.FloatData.find("cd");
    const float cut = it == group.FloatData.end() ? 0.0f : it->second;
    if (cut > 0) {
        char line[64];
        std::snprintf(line, sizeof line, "晶核211触发,减少cd%g秒", static_cast<double>(cut));
        eng::Log::Info(line);
    }
    // The whole sum is taken off at each request and is not used up: after three kills the cut is
    // three times PerKill.
    value.MinusBase(cut);
}

void JingShi212Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId != 13000) return;
    // The count belongs to the group, so hits on different units add up together.
    int& count = group.IntData["hit"];
    // With Every at 20, hits 1 to 19 end here and the twentieth goes on. The count restarts even
    // when the struck unit or the hero turns out to be gone and no blast follows.
    if (++count < Every) return;
    eng::Log::Info("晶核212触发,爆炸");
    // Reset before the blast: its own hits count towards the next twenty.
    count = 0;
    auto* battle = BattleState::Current();
    const HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    if (!hit.ToController.Get() || !hero) return;
    // The blast's damage follows the hero's attack and not this hit: an attack of 200 with a
    // parameter of 1.5 gives 300.
    if (EffectExplosion* blast = EffectExplosion::CreateEx(StruckWorldPos(hit), "EffectExplosion", ExplosionAudio))
        blast->Set(13000, 1, hero->FinalAttack() * P1(group));
}

void JingShi214Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (hit.SourceSkillId != 13000 || !Chance(P1(group))) return;
    auto* unit = hit.ToController.Get();
    // A record may have no key set at all, so the pointer is tested before it is read.
    if (!unit || !unit->healther || !unit->healther->ContinusTreatEffectKeys) return;
    // A copy, because RemoveEffect may erase the key from the very set being walked.
    const std::set<std::string> keys = *unit->healther->ContinusTreatEffectKeys;
    for (const auto& key : keys) unit->RemoveEffect(key);
}

// ---- Others ----

void JingShi118Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    auto* unit = hit.ToController.Get();
    if (!unit || !FromPlayerSide(hit) || !Chance(P1(group))) return;
    // Only the height changes: the unit keeps its x and is put at TopY.
    unit->Transfer({unit->GetTransform().LocalPosition().X, TopY, 0});
}

void JingShi199Modifier::OnModifyDamage(JingShiCombineInst& group, DamageContext& hit) {
    auto* unit = hit.ToController.Get();
    if (!unit || !unit->healther || !FromPlayerSide(hit) || !unit->IsYinRan()) return;
    eng::Log::Info("晶核199触发,引燃伤害额外追加");
    // The share is added and not set, so each further hit on a burning unit raises it: two hits at
    // 0.1 add 0.2.
    unit->healther->YinRanAddPct += P1(group);
}

bool JingShi221Modifier::OnInterceptModifyDefense(JingShiCombineInst& group, HealtherController&) {
    // The target is not looked at, so the chance is the same whichever unit's defence is
    // concerned.
    return Chance(P1(group));
}

void JingShi223Modifier::OnModifyDamage(JingShiCombineInst&, DamageContext& hit) {
    const HealtherPtr unit = hit.To.lock();
    // Units without armour are left out, so they bring no extra puncture either. No chance is
    // drawn: each player-side hit on an armoured unit qualifies.
    if (!unit || !FromPlayerSide(hit) || unit->Armor <= 0) return;
    hit.IsIgnoreArmor = true;
    hit.PunctureAdd += 1;
}

bool JingShi225Modifier::OnPrevDamageFromZombieBullet(JingShiCombineInst& group, HealtherController& touched,
                                                      ZombieBullet& bullet) {
    // A projectile already sent back meets only zombies: it hits them.
    if (touched.healther && touched.healther->IsZombieRecord()) return false;
    if (!Chance(P1(group))) return false;
    // The projectile is turned round before true is returned, since true cancels this hit and
    // leaves it flying.
    bullet.Rebound();
    return true;
}

void JingShiIgnoreRemoteAttackModifier::OnModifyZombieDamage(JingShiCombineInst& group, DamageContext& hit) {
    if (!hit.IsRemote) return;
    const HealtherPtr from = hit.From.lock();
    // Ranged hits from IsJingYing or IsBoss units are exempt. When the source's record is already
    // gone this cannot be told, and the hit goes on to the draw.
    if (from && (from->IsJingYing || from->IsBoss)) return;
    if (Chance(P1(group))) hit.IsInvalid = true;
}

}  // namespace Main::Fight
