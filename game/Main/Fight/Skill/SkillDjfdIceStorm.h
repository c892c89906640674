#pragma once
// The freezing missile's ice-storm perks: above level 21 a 2000 hit on a zombie under SkillDjfdFrozeEffect,
// and above level 25 every volley, drop an ice storm on a zombie. The one place both perks go through.
namespace Main::Fight {

class Healther;

// An ice storm ("Prefabs/Fight/Skill/SkillBb") on the zombie, at its position under the fight manager.
void SkillDjfdDropIceStorm(Healther& target);

}  // namespace Main::Fight
