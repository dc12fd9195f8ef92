/*
 * Runs the engine's frame and owns its services. RunFrame advances the clock, then alternates the
 * behaviours' phases with the services' hooks, and destroys and frees objects only once those
 * phases are over. An exception from a service's hook or a behaviour's callback ends in
 * ReportException, so one failure does not stop the frame.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/log.h"
#include "platform/scene/scene_runtime.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

/// After a stall the game slows down instead of catching up in one leap.
constexpr float longestFrame = 1 / 3.0f;

}  // namespace

Engine::Engine(Folders folders) : folders(std::move(folders)), runtime(std::make_unique<SceneRuntime>(*this)) {
  // Throwing here leaves `current` on the first engine, because the destructor of a half-built
  // object does not run.
  if (current) throw std::logic_error("an engine is already running");
  current = this;
}

Engine::~Engine() {
  // Objects go first, as their OnDestroy may still ask for services.
  runtime->ClearEverything();
  while (!services.empty()) {
    const std::unique_ptr<Service> service = std::move(services.back());
    services.pop_back();
    // The slot is emptied before the service dies, so Engine::Get cannot hand out a dangling
    // pointer.
    std::ranges::replace(servicesByIndex, service.get(), nullptr);
  }
  current = nullptr;
}

void Engine::RunFrame(float elapsed) {
  Clock& clock = Get<Clock>();
  // Zero, negative and NaN times all count as 0.
  const float deltaTime = elapsed > 0 ? std::min(elapsed, longestFrame) : 0;
  clock.deltaTime = deltaTime;
  clock.now += deltaTime;
  ++clock.frameCount;

  RunServices(&Service::BeginFrame);
  runtime->RunStart();

  // The remainder carries over: with a fixed step of 0.02, a frame of 0.05 takes two steps and
  // leaves 0.01 for the next.
  for (unsteppedTime += deltaTime; unsteppedTime >= clock.fixedDeltaTime;) {
    unsteppedTime -= clock.fixedDeltaTime;
    clock.deltaTime = clock.fixedDeltaTime;
    runtime->Run(Phase::FixedStep);
    RunServices(&Service::FixedStep);
  }
  clock.deltaTime = deltaTime;

  runtime->Run(Phase::Frame);
  runtime->StepRoutines();
  RunServices(&Service::Animate);
  runtime->Run(Phase::LateFrame);

  runtime->DestroyDoomed();
  runtime->FreeDestroyed();
  RunServices(&Service::EndFrame);
}

void Engine::RunOverlay(void (*beforeEach)()) { runtime->Run(Phase::Overlay, beforeEach); }

Engine& Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

std::size_t Engine::NewServiceIndex() {
  static std::size_t count = 0;
  return count++;
}

Service& Engine::Adopt(std::size_t index, std::unique_ptr<Service> service) {
  if (index >= servicesByIndex.size()) servicesByIndex.resize(index + 1);
  servicesByIndex[index] = service.get();
  return *services.emplace_back(std::move(service));
}

void Engine::RunServices(void (Service::*phase)()) {
  for (std::size_t i = 0; i < services.size(); ++i) {  // A service may bring another into being.
    Guard("Engine", [&] { (*services[i].*phase)(); });
  }
}

// Call it only from a catch block: the bare throw rethrows the exception in flight, and without
// one it would terminate the program.
void Engine::ReportException(std::string_view culprit) {
  ++failedCallbacks;
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Error("{}: {}", culprit, exception.what());
  } catch (...) {
    Log::Error("{}: unknown exception", culprit);
  }
}

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0)) throw std::invalid_argument("the fixed step must be longer than 0 seconds");
  Engine::Get<Clock>().fixedDeltaTime = seconds;
}

void ReclaimFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform
