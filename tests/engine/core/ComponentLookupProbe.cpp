// Uses the component lookups with Component.h alone: the header must not need GameObject.h.
#include "engine/core/Component.h"

namespace probe {

class Part : public eng::Component {};

// 1 per lookup that finds a Part: on the object, below it, above it.
int CountLookups(const eng::Component& from) {
    return (from.GetComponent<Part>() != nullptr) + (from.GetComponentInChildren<Part>() != nullptr) +
           (from.GetComponentInParent<Part>() != nullptr);
}

eng::Component* NewPart() { return new Part(); }

}  // namespace probe
