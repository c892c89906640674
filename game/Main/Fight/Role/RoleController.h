#pragma once
// The fighting-unit controller on the hero's object.
//
// Children it binds: those of HealtherController.
#include <memory>

#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"

namespace Main::Fight {

class RoleController : public HealtherController {
public:
    std::shared_ptr<RoleInst> RoleRecord() const { return std::dynamic_pointer_cast<RoleInst>(healther); }
};

}  // namespace Main::Fight
