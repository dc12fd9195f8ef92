/*
 * Runs a level's systems phase by phase. Registration puts a system into the owning list, into the
 * lookup by class and into the group of each state it was given. PreAwake, Awake, Start and
 * OnDestroy walk the whole list, while the frame phases walk the group of the current state.
 * Registration and phases share a counter of running phases, so that Register cannot grow a list
 * while it is walked.
 */
#include "ecs/system_manager.h"

#include <algorithm>
#include <array>

#include "ecs/system.h"
#include "platform/core/type_name.h"

namespace Pelko::Ecs {
namespace {

/// Counts the phases that run, however they end.
class Running {
 public:
  // A count rather than a flag, so that a phase called from inside another does not lift the outer
  // one's ban when it ends.
  explicit Running(int& phases) : phases(phases) { ++phases; }
  ~Running() { --phases; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  int& phases;
};

}  // namespace

SystemManager::SystemManager(World& world) : stateSystemGroups(32), world(world) { systems.reserve(128); }
SystemManager::~SystemManager() = default;

void SystemManager::Register(std::unique_ptr<System> system, platform::Instance self, std::span<const int> states) {
  static constexpr std::array firstStateOnly{0};
  if (states.empty()) states = firstStateOnly;
  if (!system) throw std::invalid_argument("an empty system was added");
  if (runningPhases > 0) throw std::logic_error("a system was added while the systems' phases ran");
  if (std::ranges::min(states) < 0) throw std::out_of_range("a system was added to a negative state");

  System& added = *system;
  // Comes before the other lists change, so a second system of one class is refused with nothing
  // to undo.
  if (!systemMap.emplace(typeid(added), &added).second) {
    throw std::invalid_argument("there already is a " + platform::SimpleTypeName(typeid(added)));
  }
  systems.push_back(std::move(system));
  added.world = world;
  added.manager = *this;
  added.self = self;
  for (const std::size_t id : states) {
    // State 40 in a table of 32 grows it to 80 groups; those in between start empty.
    if (id >= stateSystemGroups.size()) stateSystemGroups.resize(2 * id);
    stateSystemGroups[id].push_back(&added);
  }
}

void SystemManager::AddInjection(Injection injection) {
  if (std::ranges::count(injections, injection.exactType, &Injection::exactType) > 0) {
    throw std::invalid_argument(std::string("a second object of one type was injected: ") + injection.exactType.name());
  }
  injections.push_back(std::move(injection));
}

void SystemManager::HandleInjections() {
  // One Wiring serves all systems, which lets filters of different systems share a query.
  Wiring wiring(*world, injections);
  for (const auto& system : systems) system->Wire(wiring);
}

template <class Systems, class Phase>
void SystemManager::RunActive(const Systems& systems, const Phase& phase) {
  const Running running(runningPhases);
  for (const auto& system : systems) {
    // Read just before the call, so a system switched off by an earlier one is skipped in this
    // same pass.
    if (system->active) std::invoke(phase, *system);
  }
}

std::span<System* const> SystemManager::CurrentGroup() const {
  // State 50 in a table of 32 gives an empty span, and its phases run nothing.
  if (state < 0 || state >= std::ssize(stateSystemGroups)) return {};
  return stateSystemGroups[state];
}

void SystemManager::PreAwake() {
  state = newState;
  RunActive(systems, &System::PreAwake);
}

void SystemManager::Awake() { RunActive(systems, &System::Awake); }
void SystemManager::Start() { RunActive(systems, &System::Start); }
void SystemManager::FixedUpdate() { RunActive(CurrentGroup(), &System::FixedUpdate); }

void SystemManager::Update() {
  // ChangeState sets `newState` alone, so the three passes below walk one group even when a system
  // asks for another state.
  state = newState;
  eventManager.DispatchEvents();
  RunActive(CurrentGroup(), &System::PreUpdate);
  RunActive(CurrentGroup(), &System::Update);
  RunActive(CurrentGroup(), [](System& system) { system.coroutineManager.Update(); });
}

void SystemManager::LateUpdate() { RunActive(CurrentGroup(), &System::LateUpdate); }

void SystemManager::OnDestroy() {
  const Running running(runningPhases);
  for (const auto& system : systems) system->OnDestroy();
}

}  // namespace Pelko::Ecs
