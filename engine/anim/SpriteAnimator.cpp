/*
 * Steps a clock through named clips and switches clips on request or by trigger. LoadFields fills
 * the clip list and the trigger map, Awake picks the first clip to run, Update moves the time on,
 * and Play is the one place that changes the clip. The current clip is kept by name and looked up
 * on use, so no pointer into Clips is held between calls.
 */
#include "engine/anim/SpriteAnimator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace eng {

// With duplicate names the first clip wins. The pointer refers into the Clips vector, so adding or
// removing clips can invalidate it.
const AnimationClip* SpriteAnimator::FindClip(const std::string& name) const {
    for (const auto& clip : Clips)
        if (clip.Name == name) return &clip;
    return nullptr;
}

bool SpriteAnimator::Play(const std::string& name) {
    // Checked before the state is touched, so an unknown name leaves the running clip and its time
    // as they were. Playing the current clip again restarts it.
    if (!FindClip(name)) {
        Log::Error("sprite animator on \"" + GetGameObject()->Name() + "\": no clip \"" + name + "\"");
        return false;
    }
    _current = name;
    _time = 0;
    return true;
}

bool SpriteAnimator::IsClipFinished() const {
    const AnimationClip* clip = FindClip(_current);
    // The comparison can rely on Update holding the time at exactly Length. A clip of length 0
    // that does not loop counts as finished as soon as it is played.
    return clip && !clip->Loop && _time >= clip->Length;
}

void SpriteAnimator::SetTrigger(const std::string& name) {
    auto it = Triggers.find(name);
    // A trigger whose clip is missing fails in Play and falls through, so it stays set like an
    // unmapped one.
    if (it != Triggers.end() && Play(it->second)) {
        _setTriggers.erase(name);
        return;
    }
    _setTriggers.insert(name);
}

void SpriteAnimator::ResetTrigger(const std::string& name) { _setTriggers.erase(name); }

void SpriteAnimator::Awake() {
    // A clip chosen by Play before waking is kept.
    if (!_current.empty()) return;
    if (!DefaultClip.empty())
        Play(DefaultClip);
    else if (!Clips.empty())
        Play(Clips.front().Name);
}

void SpriteAnimator::Update() {
    const AnimationClip* clip = FindClip(_current);
    if (!clip) return;
    _time += Time::DeltaTime() * Speed;
    // Wrapping keeps the overshoot: with Length 0.5, a time of 0.65 becomes 0.15. A looping clip
    // of length 0 takes the other branch, because fmod by 0 gives NaN.
    if (clip->Loop && clip->Length > 0)
        _time = std::fmod(_time, clip->Length);
    else
        _time = std::min(_time, clip->Length);
}

void SpriteAnimator::LoadFields(TemplateFields& fields) {
    if (const auto* clips = fields.Raw("Clips")) {
        if (!clips->is_array()) throw TemplateError("field \"Clips\": expected an array of clips");
        for (const auto& c : *clips) {
            // The type tests come before the get calls, which throw an exception of the JSON
            // library on a wrong type.
            if (!c.is_object() || !c.contains("Name") || !c["Name"].is_string() || !c.contains("Length") ||
                !c["Length"].is_number() || c["Length"].get<float>() < 0 ||
                (c.contains("Loop") && !c["Loop"].is_boolean()))
                throw TemplateError("field \"Clips\": each clip needs a \"Name\" text and a \"Length\" of 0 or more");
            Clips.push_back({c["Name"].get<std::string>(), c["Length"].get<float>(), c.value("Loop", false)});
        }
    }
    if (const auto* triggers = fields.Raw("Triggers")) {
        if (!triggers->is_object()) throw TemplateError("field \"Triggers\": expected an object of trigger -> clip");
        for (const auto& [trigger, clip] : triggers->items()) {
            // Needs the clips loaded above, as does the check of the default clip below.
            if (!clip.is_string() || !FindClip(clip.get<std::string>()))
                throw TemplateError("field \"Triggers\": trigger \"" + trigger + "\" names no clip");
            Triggers[trigger] = clip.get<std::string>();
        }
    }
    fields.Get("Default", DefaultClip);
    if (!DefaultClip.empty() && !FindClip(DefaultClip))
        throw TemplateError("field \"Default\": no clip \"" + DefaultClip + "\"");
    fields.Get("Speed", Speed);
}

// Copies the set-up but not the current clip, time or set triggers, so the copy picks its own clip
// in Awake.
std::unique_ptr<Component> SpriteAnimator::Clone() const {
    auto copy = std::make_unique<SpriteAnimator>();
    copy->Clips = Clips;
    copy->Triggers = Triggers;
    copy->DefaultClip = DefaultClip;
    copy->Speed = Speed;
    return copy;
}

}  // namespace eng
