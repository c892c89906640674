/*
 * Spawns, places and removes the pulse laser's lesser beams. The control routine creates purple
 * beams at a fixed interval under the battle, then, for a first volley with 5016 chosen, the
 * ground beams, and destroys its own object. The beams run the schedule inherited from Trigger(),
 * and their OnFinish() removes the object that carries them.
 */
#include "Main/Fight/Skill/SkillJiguangBeams.h"

#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {

void DestroyParent(eng::Component& beam) {
    eng::Transform* parent = beam.GetTransform().Parent();
    eng::Object::Destroy(parent ? parent->GetGameObject() : beam.GetGameObject());
}

}  // namespace

void SkillJiguangZheShe::OnFinish() { eng::Object::Destroy(GetGameObject()); }

// Trigger() comes first so that the early exit has something to undo: CancelInvoke() drops the
// scheduled steps, then FinishOnce() ends the beam without waiting for its animation.
void SkillJiguangZiGuangXian::Start() {
    Trigger();
    BattleState* fm = BattleState::Current();
    ZombieInstPtr zombie = fm ? fm->RandomZombie() : nullptr;
    eng::GameObject* target = zombie ? zombie->Transform.Get() : nullptr;
    eng::Transform* parent = GetTransform().Parent();
    if (!target || !parent) {
        CancelInvoke();
        FinishOnce();
        return;
    }
    eng::Random& random = BattleState::CurrentRandom();
    const eng::Vector3 lb = FightManager::LeftBottomPos(), rt = FightManager::RightTopPos();
    parent->SetLocalPosition({random.Range(lb.X + 0.5f, rt.X - 0.5f), random.Range(lb.Y + 0.5f, rt.Y - 0.5f), 0});
    // Turned after the move, because the angle is taken from the parent's new position.
    parent->SetRotation(RotationZ(target->GetTransform().LocalPosition(), parent->Position()));
}

void SkillJiguangZiGuangXian::OnFinish() { DestroyParent(*this); }

void SkillJiGuang5016::OnFinish() { DestroyParent(*this); }

eng::Vector3 SkillJiGuang5016::GroundPos(int j) {
    // Integer division gives both beams of a pair the same distance: j = 2 and j = 3 yield 1 * 1.5
    // + 1 = 2.5, and parity picks the side.
    const float x = static_cast<float>(j / 2) * 1.5f + 1;
    return {j % 2 == 0 ? -x : x, static_cast<float>(FightManager::ZombieMoveTargetY) - 1, 0};
}

int SkillJiguangZiGuangXianControl::PurpleCount() {
    // The bonuses add up: a rounded value of 2 with 5012 chosen at level 22 gives 6 beams.
    int n = RoundHalfEven(static_cast<double>(_skillChooseInfo->EffectValue(5007, 2)));
    if (_skillChooseInfo->isChoose(5012)) n += 2;
    if (_skillChooseInfo->SkillInst()->Level > 21) n += 2;
    return n;
}

void SkillJiguangZiGuangXianControl::Start() { StartCoroutine(Spawn()); }

eng::Routine SkillJiguangZiGuangXianControl::Spawn() {
    const int n = PurpleCount();
    for (int i = 0; i < n; ++i) {
        // Looked up again in each round, since the battle may end during a wait; a round without
        // one spawns nothing but still waits.
        if (BattleState* fm = BattleState::Current())
            eng::Templates::Instantiate(SkillJiguangZiGuangXian::TemplatePath, &fm->GetTransform());
        // The wait also follows the last purple beam: with two of them the ground beams come 1.2 s
        // after the start.
        co_await eng::WaitForSeconds{Interval};
    }
    BattleState* fm = BattleState::Current();
    if (fm && _isFirst && _skillChooseInfo->isChoose(5016)) {
        const int count = _skillChooseInfo->SubSkill(5016).BulletNum;
        for (int j = 0; j < count; ++j) {
            eng::GameObject* stand = eng::Templates::Instantiate(SkillJiGuang5016::TemplatePath, &fm->GetTransform());
            if (!stand) break;
            stand->GetTransform().SetLocalPosition(SkillJiGuang5016::GroundPos(j));
            if (eng::Transform* beam = stand->GetTransform().TryFind(SkillJiGuang5016::BeamChild))
                beam->GetGameObject()->AddComponent<SkillJiGuang5016>();
        }
    }
    eng::Object::Destroy(GetGameObject());
}

}  // namespace Main::Fight
