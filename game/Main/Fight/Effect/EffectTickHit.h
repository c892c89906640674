#pragma once
// A bleed or burn tick: a full hit from the hero's record on the unit.
namespace Main::Fight {

class HealtherController;

// damage before rounding; skillId > 0 uses that skill row (source id 0 when the row is missing or 0).
void SendTickHit(HealtherController& unit, float damage, int skillId);

}  // namespace Main::Fight
