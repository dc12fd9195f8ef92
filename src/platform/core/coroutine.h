#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace platform {

/// `co_yield nextFrame;` ends a routine's step.
inline constexpr struct NextFrame {
} nextFrame;

/// A routine that runs a step at a time. It yields `nextFrame`, or another Coroutine, which it then waits for.
/// Nothing runs before the first Step; dropping a Coroutine abandons it where it stands.
///
/// A routine outlives the call that made it, so take parameters by value and never make one from a capturing lambda.
class [[nodiscard]] Coroutine {
 public:
  /// When a yielded routine takes its first step.
  enum class Nesting { NextStep, AtOnce };

  struct promise_type {
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextFrame) noexcept { return {}; }
    std::suspend_always yield_value(Coroutine&& routine) {
      nested = std::make_unique<Coroutine>(std::move(routine));
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() { throw; }

    std::unique_ptr<Coroutine> nested;
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Coroutine& operator=(Coroutine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Coroutine() {
    if (handle) handle.destroy();
  }

  /// False for a default-constructed or moved-from routine.
  explicit operator bool() const { return static_cast<bool>(handle); }

  /// Advances the innermost routine that still runs; when that ends, its parent goes on in the same step.
  /// Returns whether this routine still runs. An exception ends the routine that threw it and passes through.
  bool Step(Nesting nesting = Nesting::NextStep) {
    if (!handle || handle.done()) return false;
    std::unique_ptr<Coroutine>& nested = handle.promise().nested;
    do {
      if (nested && nested->Step(nesting)) return true;
      nested.reset();
      handle.resume();
    } while (nested && nesting == Nesting::AtOnce);
    return !handle.done();
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Coroutine(Handle handle) : handle(handle) {}

  Handle handle;
};

}  // namespace platform
