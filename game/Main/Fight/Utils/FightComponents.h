#pragma once

namespace Main::Fight {

// Registers the battle's component kinds that templates name (idempotent).
void RegisterFightComponents();

}  // namespace Main::Fight
