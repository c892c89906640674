/*
 * Gives each object, copies included, the next id from one counter and its own life token;
 * destruction requests go to World.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace eng {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<detail::Life>()) {}

Object::~Object() { _life->Alive = false; }

void Object::Destroy(Object* object, float delaySeconds) { World::RequestDestroy(object, delaySeconds); }

}  // namespace eng
