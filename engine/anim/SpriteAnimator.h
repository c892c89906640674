#pragma once
// Sprite animator: named clips with lengths, triggers that switch clips, and the enabled flag of the
// component (a disabled animator holds its clip time).
//
// Template kind "SpriteAnimator", fields:
//   "Clips":    [ { "Name": "Explosion_1", "Length": 0.5, "Loop": false }, ... ]  (Length in seconds)
//   "Default":  clip played on wake (default: the first clip)
//   "Triggers": { "Huo": "huo", ... }  trigger name -> clip it plays
//   "Speed":    playback factor (1)
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class TemplateFields;

struct AnimationClip {
    std::string Name;
    float Length = 0;  // seconds
    bool Loop = false;
};

class SpriteAnimator : public Component {
public:
    std::vector<AnimationClip> Clips;
    std::map<std::string, std::string> Triggers;
    std::string DefaultClip;
    float Speed = 1;

    // Clip by exact name, or null.
    const AnimationClip* FindClip(const std::string& name) const;

    // Starts clip name from its beginning; false (logged) when there is no such clip.
    bool Play(const std::string& name);
    // Current clip name ("" when none) and seconds played in it (kept at Length when it does not loop).
    const std::string& CurrentClip() const { return _current; }
    float ClipTime() const { return _time; }
    // True when a clip that does not loop has played to its end.
    bool IsClipFinished() const;

    // A trigger mapped to a clip plays that clip at once; any other trigger stays set until reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _setTriggers.count(name) > 0; }

    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    std::unique_ptr<Component> Clone() const override;

private:
    std::string _current;
    float _time = 0;
    std::set<std::string> _setTriggers;
};

}  // namespace eng
