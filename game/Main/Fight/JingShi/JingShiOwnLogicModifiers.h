#pragma once
// Crystal kinds with logic of their own (chances, spawned objects, counters, heals) and the kinds whose
// effect another part of the battle reads from their group. They are registered now; their hooks are
// not built yet, so they change nothing.
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

class JingShi8Modifier : public JingShiModifier {};
class JingShi73Modifier : public JingShiModifier {};
class JingShi74Modifier : public JingShiModifier {};
class JingShi76Modifier : public JingShiModifier {};
class JingShi77Modifier : public JingShiModifier {};
class JingShi95Modifier : public JingShiModifier {};
class JingShi97Modifier : public JingShiModifier {};
class JingShi118Modifier : public JingShiModifier {};
class JingShi138Modifier : public JingShiModifier {};
class JingShi140Modifier : public JingShiModifier {};
class JingShi142Modifier : public JingShiModifier {};
class JingShi143Modifier : public JingShiModifier {};
class JingShi148Modifier : public JingShiModifier {};
class JingShi153Modifier : public JingShiModifier {};
class JingShi158Modifier : public JingShiModifier {};
class JingShi160Modifier : public JingShiModifier {};
class JingShi163Modifier : public JingShiModifier {};
class JingShi171Modifier : public JingShiModifier {};
class JingShi174Modifier : public JingShiModifier {};
class JingShi177Modifier : public JingShiModifier {};
class JingShi180Modifier : public JingShiModifier {};
class JingShi181Modifier : public JingShiModifier {};
class JingShi190Modifier : public JingShiModifier {};
class JingShi193Modifier : public JingShiModifier {};
class JingShi196Modifier : public JingShiModifier {};
class JingShi199Modifier : public JingShiModifier {};
class JingShi202Modifier : public JingShiModifier {};
class JingShi211Modifier : public JingShiModifier {};
class JingShi212Modifier : public JingShiModifier {};
class JingShi213Modifier : public JingShiModifier {};
class JingShi214Modifier : public JingShiModifier {};
class JingShi216Modifier : public JingShiModifier {};
class JingShi221Modifier : public JingShiModifier {};
class JingShi223Modifier : public JingShiModifier {};
class JingShi225Modifier : public JingShiModifier {};
class JingShi226Modifier : public JingShiModifier {};
class JingShi235Modifier : public JingShiModifier {};
class JingShiIgnoreRemoteAttackModifier : public JingShiModifier {};

}  // namespace Main::Fight
