#include "ecs_engine_integration/entity_faults.h"

#include <string>

#include "platform/core/log.h"

namespace Pelko::PelkoEcsEngineIntegration {
namespace {

std::string WhatOf(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void EntityFaults::Keep(Ecs::Entity entity) {
  faulty.insert(entity);
  if (faultyBefore.contains(entity)) return;
  if (!first) {
    first = std::current_exception();
  } else {
    later.emplace_back(entity, std::current_exception());
  }
}

void EntityFaults::EndPass(bool threwElse) {
  if (threwElse) std::erase_if(faulty, [&](Ecs::Entity entity) { return !faultyBefore.contains(entity); });
  std::swap(faultyBefore, faulty);
  faulty.clear();
  const std::exception_ptr fault = std::exchange(first, nullptr);
  const auto others = std::exchange(later, {});
  if (threwElse) return;
  for (const auto& [entity, other] : others) platform::Log::Error("{}: {}", entity.ToString(), WhatOf(other));
  if (fault) std::rethrow_exception(fault);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
