/*
 * Runs the timeline of a beam: Trigger starts a one-shot animation and arms the sound and the hit,
 * with names and delays supplied by the subclass. The trigger callbacks meanwhile keep a map of
 * the units inside, and CauseDamage hits whoever is in it at that moment. A subclass has to call
 * Trigger itself.
 */
#include "Main/Fight/Skill/SkillJiguangBase.h"

#include <vector>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

void SkillJiguangBase::Trigger() {
    eng::SkeletonAnimation* skeleton = GetComponent<eng::SkeletonAnimation>();
    std::string name = AnimName();
    // A missing animation falls back to the skeleton's preset one, and only if that is missing too
    // does the timer below end the beam.
    if (skeleton && !skeleton->HasAnimation(name)) name = skeleton->AnimationName;
    eng::TrackEntryPtr entry;
    if (skeleton && skeleton->HasAnimation(name)) entry = skeleton->SetAnimation(0, name, false);
    if (entry) {
        // The handle turns null with the beam, so a late completion callback does nothing.
        eng::Handle<SkillJiguangBase> self(this);
        entry->OnComplete([self](eng::TrackEntry&) {
            if (auto* beam = self.Get()) beam->FinishOnce();
        });
    } else {
        // Without an animation the beam still fires, and ends just after its hit.
        eng::Log::Error("SkillJiguangBase: no animation \"" + AnimName() + "\" on " + GetGameObject()->Name());
        // With a hit at 0.7 s the beam ends at 0.8 s.
        Invoke("Finish", CauseDamageDelay() + 0.1f, [this] { FinishOnce(); });
    }
    Invoke("PlayAudio", PlayAudioDelay(), [this] { PlayAudio(); });
    Invoke("CauseDamage", CauseDamageDelay(), [this] { CauseDamage(); });
}

void SkillJiguangBase::FinishOnce() {
    // Keeps a repeated end signal from running the subclass's OnFinish twice.
    if (_isFinished) return;
    _isFinished = true;
    OnFinish();
}

void SkillJiguangBase::PlayAudio() { Base::Util::AudioManager::PlayAudioEffect(AudioName, true); }

void SkillJiguangBase::CauseDamage() {
    // A copy, because a hit may kill or move units and so change the map during the loop.
    std::vector<eng::Handle<HealtherController>> inside;
    inside.reserve(_triggerHealtherControllers.size());
    for (auto& [id, unit] : _triggerHealtherControllers) inside.push_back(unit);
    for (auto& handle : inside) {
        HealtherController* unit = handle.Get();
        if (!unit || unit->GetGameObject()->IsDestroying() || !unit->healther || unit->healther->IsDead) continue;
        OnCauseDamage(*unit);
    }
}

void SkillJiguangBase::OnTriggerEnter2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    // Keyed by unit id, so entering again overwrites the entry and the unit is hit once.
    _triggerHealtherControllers[unit->healther->Id] = eng::Handle<HealtherController>(unit);
}

void SkillJiguangBase::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    auto it = _triggerHealtherControllers.find(unit->healther->Id);
    // The entry goes only if it still belongs to this controller; one that has since entered under
    // the same id stays.
    if (it != _triggerHealtherControllers.end() && it->second.Get() == unit) _triggerHealtherControllers.erase(it);
}

}  // namespace Main::Fight
