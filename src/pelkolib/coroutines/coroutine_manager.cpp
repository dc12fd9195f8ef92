/*
 * Steps routines in start order from a list that the steps themselves may change. The position is
 * kept as an index, which stays valid when the list grows, and removals correct it. A routine
 * counts as running while its manager pointer is set, so whatever takes it off the list also
 * clears that pointer.
 */
#include "pelkolib/coroutines/coroutine_manager.h"

#include <algorithm>
#include <stdexcept>

namespace PelkoLib::Coroutines {

void Stop(const std::shared_ptr<Routine>& routine) {
  if (IsRunning(routine)) routine->coroutineManager->StopCoroutine(routine);
}

bool IsRunning(const std::shared_ptr<Routine>& routine) { return routine && routine->coroutineManager; }

std::shared_ptr<Routine> CoroutineManager::StartCoroutine(platform::Coroutine routine) {
  if (!routine) throw std::invalid_argument("an empty routine was started");
  return routines.emplace_back(std::make_shared<Routine>(std::move(routine), *this));
}

void CoroutineManager::StopCoroutine(const std::shared_ptr<Routine>& routine) {
  const auto place = std::ranges::find(routines, routine);
  if (place == routines.end()) return;
  routine->coroutineManager = nullptr;
  // The later routines move down one place: with next at 2, erasing index 0 or 1 makes it 1, so
  // none is skipped.
  if (place < routines.begin() + static_cast<std::ptrdiff_t>(next)) --next;
  routines.erase(place);
}

void CoroutineManager::StopAll() {
  for (const auto& routine : routines) routine->coroutineManager = nullptr;
  routines.clear();
  next = 0;
}

void CoroutineManager::Update() {
  for (next = 0; next < routines.size();) {
    const std::shared_ptr<Routine> current = routines[next++];  // Keeps a routine that stops itself alive.
    if (!current->routine.Step()) StopCoroutine(current);
  }
}

}  // namespace PelkoLib::Coroutines
