#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/types/ref.h"

namespace platform {

class SceneRuntime;

/// State that lives as long as the engine and may take part in its frame; see Engine::Get.
class Service {
 public:
  virtual ~Service() = default;

  /// Before any behaviour's callback.
  virtual void BeginFrame() {}
  /// After the behaviours' OnFixedStep.
  virtual void FixedStep() {}
  /// Between the behaviours' routines and their OnLateFrame.
  virtual void Animate() {}
  /// After deferred destruction.
  virtual void EndFrame() {}
};

/// The scene and its frame loop. It needs no window: drawing only reads the scene between frames.
/// One engine exists at a time, and the free functions of the platform (Scene, Time, Resources, ...) act on it.
class Engine {
 public:
  struct Folders {
    std::filesystem::path assets;
    std::filesystem::path data;  ///< Persistent; made when something is first saved.
  };

  explicit Engine(Folders folders);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys every object, with its callbacks, and then the services, newest first.
  ~Engine();

  /// Throws when there is none.
  static Engine& Current() { return current ? *current : ThrowNoEngine(); }
  static bool Exists() { return current != nullptr; }

  /// The current engine's `S`, made on first use.
  template <std::derived_from<Service> S>
  static S& Get() {
    static const std::size_t index = NewServiceIndex();
    Engine& engine = Current();
    Service* service = index < engine.servicesByIndex.size() ? engine.servicesByIndex[index] : nullptr;
    return static_cast<S&>(service ? *service : engine.Adopt(index, std::make_unique<S>()));
  }

  /// One frame, `elapsed` seconds after the last (counted as 1/3 at most).
  void RunFrame(float elapsed);

  /// Runs every OnOverlay. `beforeEach` lets the overlay hand every one of them a clean slate.
  void RunOverlay(void (*beforeEach)() = nullptr);

  /// Runs a callback as the engine does: an exception is logged with `culprit`'s name and counted, and goes no further.
  template <class Callback>
  bool Guard(std::string_view culprit, Callback&& callback) {
    try {
      callback();
      return true;
    } catch (...) {
      ReportException(culprit);
      return false;
    }
  }

  /// How many exceptions have left a callback.
  int FailedCallbacks() const { return failedCallbacks; }

  const Folders& GetFolders() const { return folders; }
  SceneRuntime& Runtime() const { return *runtime; }

 private:
  friend class SceneRuntime;

  [[noreturn]] static Engine& ThrowNoEngine();
  static std::size_t NewServiceIndex();
  Service& Adopt(std::size_t index, std::unique_ptr<Service> service);
  void RunServices(void (Service::*phase)());
  void ReportException(std::string_view culprit);

  static inline Engine* current = nullptr;

  Folders folders;
  std::vector<std::unique_ptr<Service>> services;
  std::vector<Service*> servicesByIndex;
  std::unique_ptr<SceneRuntime> runtime;
  double unsteppedTime = 0;
  int failedCallbacks = 0;
};

/// Asks the allocator to give unused memory back to the system.
void ReclaimFreeMemory();

}  // namespace platform
