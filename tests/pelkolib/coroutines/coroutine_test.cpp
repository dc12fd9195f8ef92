/*
 * Drives a CoroutineManager by hand, one Update per pass, and reads the order of events from a
 * string to which the coroutines add their letters. Pass fixes the frame time at 0.25 s, clears
 * the string, runs the manager and returns what was noted, so an expected text such as "abde" is
 * the exact order of steps within one pass. Steps also start, stop and throw in the middle of a
 * pass.
 */
#include <optional>

#include "pelkolib/coroutines/coroutine_manager.h"
#include "pelkolib/coroutines/wait.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/engine_fixture.h"

namespace PelkoLib::Coroutines {
namespace {

using platform::Coroutine;

// The step is taken by value, so it lives in the coroutine's frame; a reference would dangle once
// the caller's temporary is gone.
Coroutine EachStep(std::function<void()> step) {
  for (;; co_yield platform::nextFrame) step();
}

class CoroutineRunner : public test::EngineFixture {
 protected:
  Coroutine NoteAfter(Coroutine wait, char note) {
    co_yield std::move(wait);
    trace += note;
  }

  std::shared_ptr<Routine> StartNoting(
      char note, const std::function<void()>& then = [] {}) {
    return manager.StartCoroutine(EachStep([=, this] {
      trace += note;
      then();
    }));
  }

  std::string Pass() {
    platform::Engine::Get<platform::Clock>().deltaTime = 0.25f;
    trace.clear();
    manager.Update();
    return trace;
  }

  /// Counted from the pass in which the wait is yielded.
  int PassesToWaitFor(Coroutine wait) {
    manager.StartCoroutine(NoteAfter(std::move(wait), '!'));
    // Each empty pass counts, the one that yields the wait included: Seconds(1) gives 5, and the
    // note comes in the sixth pass. The limit of 100 stops the loop if a wait does not end.
    int passes = 0;
    while (passes < 100 && Pass().empty()) ++passes;
    return passes;
  }

  std::string trace;
  // Declared after trace, so it is destroyed first, while the string its coroutines write to still
  // exists.
  CoroutineManager manager;
};

TEST_F(CoroutineRunner, WaitsLastThisManyPasses) {
  EXPECT_EQ(PassesToWaitFor(Wait::Seconds(1)), 5);
  EXPECT_EQ(PassesToWaitFor(Wait::Seconds(0)), 1);
  EXPECT_EQ(PassesToWaitFor(Wait::EndOfFrame(2)), 3);
  EXPECT_EQ(PassesToWaitFor(Wait::EndOfFrame(-1)), 1);
  EXPECT_EQ(PassesToWaitFor(Wait::Until([calls = 0]() mutable { return ++calls == 4; })), 4);
  EXPECT_FALSE(manager.Running());
}

TEST_F(CoroutineRunner, WaitsForAPressAndNotForAHeldPointer) {
  platform::Input& input = platform::Input::Get();
  input.SetPointerHeld(true);
  // Lets the first press grow old, so that the pointer is merely held when the wait begins.
  RunFrames();
  manager.StartCoroutine(NoteAfter(Wait::MouseInputDown(), '!'));
  Pass();
  EXPECT_EQ(Pass(), "");
  input.SetPointerHeld(false);
  input.SetPointerHeld(true);
  EXPECT_EQ(Pass(), "!");
}

TEST_F(CoroutineRunner, AParentGoesOnInThePassInWhichItsChildEnds) {
  const auto parent = manager.StartCoroutine(NoteAfter(NoteAfter(Wait::Seconds(0.5f), 'b'), 'a'));
  StartNoting('c');
  for (int pass = 0; pass < 4; ++pass) EXPECT_EQ(Pass(), "c");
  EXPECT_TRUE(IsRunning(parent));
  EXPECT_EQ(Pass(), "bac");
  EXPECT_FALSE(IsRunning(parent));
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_EQ(test::CountAllocations([&] { manager.Update(); }), 0u);
}

TEST_F(CoroutineRunner, AStepMayStartAndStopAnyRoutine) {
  std::shared_ptr<Routine> a, b, c;
  a = StartNoting('a');
  b = StartNoting('b', [&] {
    // The running routine b stops itself and drops its own handle here, yet its step must still
    // finish and start e, which then runs in this same pass.
    for (auto* routine : {&a, &b, &c}) Stop(std::exchange(*routine, nullptr));
    StartNoting('e');
  });
  c = StartNoting('c');
  StartNoting('d');
  EXPECT_EQ(Pass(), "abde");
  EXPECT_EQ(Pass(), "de");

  StartNoting('f', [&] {
    manager.StopAll();
    StartNoting('h');
  });
  StartNoting('g');
  EXPECT_EQ(Pass(), "defh");
  EXPECT_EQ(manager.Count(), 1);
}

TEST_F(CoroutineRunner, AFailureEndsThePassAndTheOthersGoOnInTheNext) {
  const auto failing = StartNoting('a', [] { throw std::runtime_error("failed"); });
  StartNoting('b');
  EXPECT_THROW(Pass(), std::runtime_error);
  // Pass threw before it could return, so the string is read directly: b had no turn.
  EXPECT_EQ(trace, "a");
  EXPECT_TRUE(IsRunning(failing));
  EXPECT_EQ(Pass(), "b");
}

TEST_F(CoroutineRunner, AHandleBelongsToOneManagerAndOutlivesIt) {
  std::optional<CoroutineManager> other(std::in_place);
  const auto routine = other->StartCoroutine(Wait::Seconds(1));
  manager.StopCoroutine(routine);
  EXPECT_TRUE(IsRunning(routine));
  other.reset();
  EXPECT_FALSE(IsRunning(routine));
  Stop(routine);
}

}  // namespace
}  // namespace PelkoLib::Coroutines
