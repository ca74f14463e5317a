#include "engine/core/Ref.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 0;
}

Object::Object() : lifeline(std::make_shared<Lifeline>()), instanceId(++nextInstanceId) {}

Object::~Object() { lifeline->alive = false; }

}  // namespace engine
