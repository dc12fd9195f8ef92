/*
 * Checks how timelines spend the time of a frame, repeat, run side by side, end early and report
 * faults. A test builds chains with Tween, starts them, and then either steps the level with
 * Quarters or finishes a chain from outside with TweenRemove or ForceComplete. TweenRemove also
 * takes the component away, while ForceComplete leaves it, so that its timelines can still be
 * looked at. Callbacks made by Note add letters to a shared string, which shows both the order and
 * the number of calls.
 */
#include "tween/tween_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace Pelko::Tween;
using Easing::Linear;
using testing::ElementsAreArray;
using enum TimeLine::LoopType;

class TimeLineTest : public TweenFixture {
 protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  TimeLine& FirstTimeLine() const { return *entity.GetComponent<TweenComp>().timeLines.at(0); }

  std::string notes;
};

TEST_F(TimeLineTest, RunsAsOftenAsItsLoopSaysAndItsComponentGoesAFrameLater) {
  const struct {
    TimeLine::LoopType type;
    int count;
    std::vector<float> xs;  // One for each frame with the component, of 8 at most.
  } cases[] = {
      {None, 5, {1, 2}},
      {Loop, 3, {1, 0, 1, 0, 1, 2}},
      {Loop, 0, {1, 0, 1, 0, 1, 0, 1, 0}},
      {PingPong, 1, {1, 2, 1, 0}},
      {PingPong, -1, {1, 2, 1, 0, 1, 2, 1, 0}},
  };
  for (const auto& [type, count, xs] : cases) {
    entity = SpawnAt();
    // Half of the move is done in each update. At the end of a run that is not the last, the next
    // run starts at the same moment, so x reads 0 and not 2. A ping-pong counts there and back as
    // one run, None ignores the count, and 0 or less repeats without end.
    Tween(entity, false, type, count).Move(0.5f, {2, 0, 0}, Linear).Start();
    std::vector<float> seen;
    // The component outlives the last step by one update, so the final position is still sampled
    // before the loop stops.
    for (Quarters(1); Tweening() && seen.size() < 8; Quarters(1)) seen.push_back(Pose().Position().x);
    EXPECT_THAT(seen, ElementsAreArray(xs)) << "count " << count;
  }
}

TEST_F(TimeLineTest, ALongFrameCompletesEachStepInOrderAndCarriesTheRestOver) {
  Tween(entity)
      .Move(0.0625f, {1, 0, 0}, Linear)
      .AddCallback(Note('a'))
      .Wait(0.0625f)
      .AddCallback(Note('b'))
      .Scale(0.25f, Vector3(3), Linear)
      .AddCallback(Note('c'))
      .Start();
  // The two short steps use 0.125 seconds, and the other 0.125 are half of the scaling from 1 to
  // 3. Its callback is not due yet.
  Quarters(1);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(Pose().Position(), Vector3(1, 0, 0));
  EXPECT_EQ(Pose().LocalScale(), Vector3(2));
}

TEST_F(TimeLineTest, APingPongCallsBackTwiceAtEachTurnAndMayTurnOftenInAFrame) {
  Tween(entity, false, PingPong, 2)
      .AddCallback(Note('<'))
      .Move(0.125f, {1, 0, 0}, Linear)
      .AddCallback(Note('>'))
      .Start();
  RunFrames(1, 0.3125f);
  // The move starts at 0, turns at 0.125 and is back at 0.25, where the second run begins. A turn
  // calls once for the step that ends and once for the one that begins. The last 0.0625 seconds
  // bring the second run halfway.
  EXPECT_EQ(notes, "<>><<");
  EXPECT_EQ(Pose().Position().x, 0.5f);
  Quarters(1);
  // The second run turns at 0.375 and ends at 0.5. As no run follows, the callback at the start
  // comes just once there.
  EXPECT_EQ(notes, "<>><<>><");
  EXPECT_TRUE(FirstTimeLine().Done());
  EXPECT_EQ(Pose().Position().x, 0);
}

TEST_F(TimeLineTest, ARepeatingTimelineOfNoLengthPlaysOnePassAnUpdate) {
  for (const auto& [type, calls] : {std::pair(Loop, "x"), std::pair(PingPong, "xx")}) {
    notes.clear();
    // Neither an empty timeline nor one of 1e-30 seconds uses up the time of a frame, so without
    // the limit of one pass the update would not return. A ping-pong's pass goes both ways and
    // calls twice.
    Tween(entity, false, type).AddCallback(Note('x')).And(false, type).And(false, type).Wait(1e-30f).Start();
    Quarters(1);
    EXPECT_EQ(notes, calls);
    Quarters(3);
    // Forcing a timeline that never ends has to return as well.
    TweenRemove(entity);
    EXPECT_FALSE(Tweening());
  }
  Tween(entity, false, Loop).DestroyEntity().Start();
  Quarters(1);
  EXPECT_FALSE(entity.IsAlive());
}

TEST_F(TimeLineTest, ParallelTimelinesCombineAndTheLaterWinsAChannel) {
  Tween(entity)
      .Move(1, {4, 0, 0}, Linear)
      .And()
      .Move(1, {0, 4, 0}, Linear)
      .And()
      .ScaleTo(0.5f, Vector3(3), Linear)
      .Start();
  Quarters(1);
  // Both moves write the whole position, so the x of the first is lost, and is not added. The
  // scale is another channel and keeps its own value.
  EXPECT_EQ(Pose().Position(), Vector3(0, 1, 0));
  EXPECT_EQ(Pose().LocalScale(), Vector3(2));
}

TEST_F(TimeLineTest, ALocalTimelineMovesInTheParentsSpace) {
  Transform& parent = Scene::Create().GetTransform();
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  // The parent's z axis points along the world's x. A local step of 1 therefore goes from x = 10
  // to 11, and a world step goes to z = 1.
  for (const auto& [local, end] : {std::pair(true, Vector3(11, 0, 0)), std::pair(false, Vector3(10, 0, 1))}) {
    entity = SpawnAt();
    Pose().SetParent(parent, KeepPose::Local);
    Tween(entity, local).Move(0, {0, 0, 1}, Linear).Start();
    Manager().Update();
    EXPECT_THAT(Pose().Position(), Near(end));
  }
}

TEST_F(TimeLineTest, ANewChainDropsTheOldOneEvenFromItsCallback) {
  Tween(entity).Wait(1).AddCallback(Note('x')).Start();
  // An entity has one chain, so starting this one ends the wait above, and its 'x' is not called.
  // The callback then replaces the chain in the same way while it is being played.
  Tween(entity)
      .Move(0.25f, {1, 0, 0}, Linear)
      .AddCallback([](Ecs::Entity self) {
        Tween(self).MoveTo(0.25f, {0, 5, 0}, Linear).Start();
      })
      .Start();
  Quarters(8);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(Pose().Position(), Vector3(0, 5, 0));
}

TEST_F(TimeLineTest, DestroyAndUnbindWaitUntilTimeHasRunPastTheStepBefore) {
  const Ref<SceneObject> doomed = Integration::GetGameObject(entity);
  const Ref<SceneObject> menu = Scene::Create();
  Tween(entity).Wait(0.25f).DestroyEntity().Start();
  Tween(*menu, TheWorld()).ScaleTo(0.25f, Vector3(2), Linear).UnbindEntity().Start();
  Quarters(1);
  // The wait is over exactly at the end of this update, and no time has run past it. Both
  // entities, that of the test and that of the menu, are still there.
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 2);
  Quarters(1);
  EXPECT_EQ(TheWorld().GetNumberOfEntities(), 0);
  // Destroying the entity takes its object along, while unbinding ends the entity and leaves the
  // object with the scale it had reached.
  EXPECT_FALSE(doomed);
  EXPECT_EQ(menu->GetTransform().LocalScale(), Vector3(2));
  EXPECT_FALSE(menu->Get<Integration::GameObjectEntity>());
}

TEST_F(TimeLineTest, RemovingCompletesUpToTwoRunsOrStopsWhereItIs) {
  const struct {
    TimeLine::LoopType type;
    int count;
    bool force;
    float x;
    std::string notes;
  } cases[] = {{None, 0, true, 4, "x"},
               {Loop, 2, true, 4, "xx"},
               {PingPong, 1, true, 0, "xx"},
               {Loop, 3, true, 1, "xx"},
               {None, 0, false, 1, ""}};
  for (const auto& each : cases) {
    notes.clear();
    entity = SpawnAt();
    Tween(entity, false, each.type, each.count).Move(1, {4, 0, 0}, Linear).AddCallback(Note('x')).Start();
    // A quarter is played first, so each removal starts from x = 1.
    Quarters(1);
    TweenRemove(entity, each.force);
    EXPECT_FALSE(Tweening());
    EXPECT_NEAR(Pose().Position().x, each.x, 1e-3f);
    EXPECT_EQ(notes, each.notes);
  }
}

TEST_F(TimeLineTest, ForcedCompletionIsNotCutShortByRounding) {
  for (int tenths = 1; tenths < 30; ++tenths) {
    // Lengths such as 0.1 and 0.7 have no exact float, so their sum and the time taken off step by
    // step can differ by a rounding error. That must not leave the last step just short of its
    // end.
    Tween(entity, false, Loop, 2).Wait(0.1f * static_cast<float>(tenths)).Wait(0.7f).Wait(0.1f).Start();
    // TweenRemove would take away the timeline that the next line looks at.
    entity.GetComponent<TweenComp>().ForceComplete(entity);
    EXPECT_TRUE(FirstTimeLine().Done()) << tenths;
  }
}

TEST_F(TimeLineTest, ForcedCompletionStopsWhenAStepEndsTheEntity) {
  // The step destroys the entity while it is being forced, so neither the callback after it nor
  // the second timeline may run.
  Tween(entity).Wait(1).DestroyEntity().AddCallback(Note('x')).And().AddCallback(Note('y')).Start();
  TweenRemove(entity);
  EXPECT_FALSE(entity.IsAlive());
  EXPECT_EQ(notes, "");
}

TEST_F(TimeLineTest, ACallbackThatRemovesItsOwnTweenCompletesTheRestOnce) {
  const struct {
    TimeLine::LoopType type;
    int count;
    int calls;  // Once in each run that is left; a timeline without end is left part-way, as from outside.
  } cases[] = {{None, 0, 1}, {Loop, 2, 2}, {Loop, 0, 0}};
  for (const auto& [type, count, calls] : cases) {
    for (const bool inSystem : {true, false}) {
      notes.clear();
      entity = SpawnAt();
      int called = 0;
      Tween(entity, false, type, count)
          .Move(0.25f, {4, 0, 0}, Linear)
          .AddCallback([&](Ecs::Entity self) {
            // The callback removes the tween that is calling it, and so starts a forced completion
            // within an update or within another one. The limit stops a recursion that would have
            // no end, so that the test fails instead of hanging.
            if (++called < 9) TweenRemove(self);
          })
          .Scale(1, Vector3(2), Linear)
          .AddCallback(Note('x'))
          .Start();
      inSystem ? Quarters(1) : TweenRemove(entity);
      EXPECT_FALSE(Tweening()) << count << inSystem;
      // A count of 0 marks the loop without end. It has no final state to compare, so it is enough
      // that the callback stayed below the limit.
      if (calls == 0) {
        EXPECT_LT(called, 9) << inSystem;
        continue;
      }
      EXPECT_EQ(called, calls) << count << inSystem;
      // The inner removal plays the steps after the callback, and the outer one must not play them
      // again: one 'x' for each run.
      EXPECT_EQ(notes, std::string(calls, 'x')) << count << inSystem;
      EXPECT_EQ(Pose().Position().x, 4) << count << inSystem;
      EXPECT_EQ(Pose().LocalScale(), Vector3(2)) << count << inSystem;
    }
  }
}

TEST_F(TimeLineTest, AChainStartedFromACallbackOnAnotherEntityIsKeptInEitherOrder) {
  for (const bool startedFirst : {true, false}) {  // Rows come in the order in which their chains start.
    const Ecs::Entity started = SpawnAt();
    const Ecs::Entity starter = SpawnAt();
    // This chain ends in the first update, so its component is due to go in the second, which is
    // also when the other entity's callback starts the new chain. The removal must not take that
    // one along.
    const auto wait = [started] { Tween(started).Wait(0.25f).Start(); };
    if (startedFirst) wait();
    Tween(starter).Wait(0.5f).AddCallback([started] { Tween(started).Move(1, {4, 0, 0}, Linear).Start(); }).Start();
    if (!startedFirst) wait();
    // The new chain is started in the second update and plays in the four after it, which is the
    // full second of its move.
    Quarters(6);
    EXPECT_EQ(Integration::GetTransform(started).Position().x, 4) << startedFirst;
  }
}

TEST_F(TimeLineTest, NoStepOfAnyTimelineFollowsAStepThatTookTheObject) {
  using Chain = TweenFactory&(TweenFactory&);
  const auto call = [](void (*take)(Ecs::Entity)) {
    return [take](TweenFactory& chain) -> TweenFactory& {
      return chain.AddCallback(std::function<void(Ecs::Entity)>(take));
    };
  };
  const struct {
    const char* name;
    std::function<Chain> take;
    // Cases with false here are tried with the two forced endings alone.
    bool inThePass;     // Where the end of the entity waits for the pass, the steps of this frame play on.
    const char* notes;  // Moved to another object, it still has one for the other timeline.
  } cases[] = {
      {"its object destroyed at once",
       call([](Ecs::Entity self) { Scene::DestroyNow(*Integration::GetGameObject(self)); }), true, ""},
      {"the destroy step", [](TweenFactory& chain) -> TweenFactory& { return chain.DestroyEntity(); }, true, ""},
      {"the unbind step", [](TweenFactory& chain) -> TweenFactory& { return chain.UnbindEntity(); }, true, ""},
      {"the entity destroyed", call([](Ecs::Entity self) { self.Destroy(); }), false, ""},
      {"the entity unbound", call(Integration::Unbind), false, ""},
      {"its TransformComp removed", call([](Ecs::Entity self) { self.RemoveComponent<Integration::TransformComp>(); }),
       false, ""},
      {"its tween removed", call([](Ecs::Entity self) { TweenRemove(self, false); }), true, ""},
      {"moved to another object", call([](Ecs::Entity self) { Integration::Rebind(self, Scene::Create()); }), true,
       "z"},
  };
  for (const auto& [name, take, inThePass, expected] : cases) {
    for (const std::string how : {"in the pass", "forced", "removed"}) {
      if (how == "in the pass" && !inThePass) continue;
      notes.clear();
      entity = SpawnAt();
      // `take` adds the step that is tested right after the wait, so that both callbacks below
      // come after it in the same timeline.
      take(Tween(entity).Wait(0.125f))
          .AddCallback(Note('x'))
          .AddCallback([this](Ecs::Entity self) {
            // Reading the pose needs the entity's object, so a callback that runs too late fails
            // here even before its letter is added.
            Integration::GetTransform(self).Position();
            notes += 'y';
          })
          .And()
          .Wait(0.125f)
          .AddCallback(Note('z'))
          .Start();
      // The steps are due at 0.125, so a single quarter also passes the moment for which the
      // destroy and unbind steps wait.
      if (how == "in the pass") Quarters(1);
      if (how == "forced") {
        EXPECT_NO_THROW(entity.GetComponent<TweenComp>().ForceComplete(entity)) << name;
      }
      if (how == "removed") {
        EXPECT_NO_THROW(TweenRemove(entity)) << name;
        EXPECT_FALSE(Tweening()) << name;
      }
      EXPECT_EQ(notes, expected) << name << ", " << how;
      // Letters alone would not show a fault that an update caught and logged.
      EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << name << ", " << how;
    }
  }

  // At a turn, where the last step calls back once more.
  notes.clear();
  entity = SpawnAt();
  int calls = 0;
  Tween(entity, false, PingPong, 1)
      .AddCallback(Note('x'))
      .Wait(0.125f)
      .AddCallback([&](Ecs::Entity self) {
        // The first call ends the way there and the second begins the way back. Destroyed in
        // between, the entity must not get the 'x' that waits at the end of the way back.
        if (++calls == 2) self.Destroy();
      })
      .Start();
  EXPECT_NO_THROW(TweenRemove(entity));
  EXPECT_EQ(notes, "x");
}

TEST_F(TimeLineTest, AChainStartedInThePassReplacesTheOldOneAfterItAndWhatWasDueRuns) {
  const auto doom = [](Ecs::Entity doomed) { Tween(doomed).Wait(0.125f).DestroyEntity().Start(); };
  const auto restart = [](Ecs::Entity starter, Ecs::Entity doomed) {
    Tween(starter).Wait(0.25f).AddCallback([doomed] { Tween(doomed).Move(1, {1, 0, 0}, Linear).Start(); }).Start();
  };
  for (const bool doomedFirst : {true, false}) {  // Rows come in the order in which their chains start.
    const Ecs::Entity starter = SpawnAt();
    const Ecs::Entity doomed = SpawnAt();
    if (doomedFirst) doom(doomed);
    restart(starter, doomed);
    if (!doomedFirst) doom(doomed);
    // In the first update the destroy step is due at 0.125 and the restart at 0.25. If the
    // restarted row comes first, its old chain must still play what was due, or the entity would
    // live on.
    Quarters(2);
    EXPECT_FALSE(doomed.IsAlive()) << doomedFirst;
  }

  // On its own entity, and beside a timeline of its own.
  Tween(entity)
      .Wait(0.125f)
      .AddCallback([](Ecs::Entity self) {
        Tween(self).Move(0.25f, {1, 0, 0}, Linear).Start();
      })
      .AddCallback(Note('x'))
      .And()
      .Wait(0.125f)
      .AddCallback(Note('y'))
      .Start();
  Quarters(1);
  // The new chain is started in the middle of the update, but the rest of the old timeline and the
  // one beside it still finish their share. The move begins with the next update, so x is 0 here.
  EXPECT_EQ(notes, "xy");
  EXPECT_EQ(Pose().Position().x, 0);
  Quarters(1);
  EXPECT_EQ(Pose().Position().x, 1);

  // Outside the pass, as in a forced completion, the new chain stops the old timelines at once.
  notes.clear();
  entity = SpawnAt();
  Tween(entity)
      .AddCallback([](Ecs::Entity self) {
        Tween(self).Move(0.25f, {1, 0, 0}, Linear).Start();
      })
      .AddCallback(Note('x'))
      .And()
      .AddCallback(Note('y'))
      .Start();
  entity.GetComponent<TweenComp>().ForceComplete(entity);
  // There is no pass to wait for, so the old callbacks are dropped, even the one right after the
  // restart.
  EXPECT_EQ(notes, "");
  Quarters(1);
  EXPECT_EQ(Pose().Position().x, 1);
}

TEST_F(TimeLineTest, ACallbackThatThrowsHoldsUpNoOtherTimelineOrEntityAndTheFirstIsThrownAtTheEnd) {
  const auto tween = [](Ecs::Entity tweened) {
    Tween(tweened)
        .AddCallback([] { throw std::runtime_error("no luck"); })
        .ScaleTo(0.25f, Vector3(2), Linear)
        .And()
        .AddCallback([] { throw std::runtime_error("bad luck"); })
        .And()
        .Move(1, {4, 0, 0}, Linear)
        .Start();
  };
  const Ecs::Entity other = SpawnAt();
  tween(entity);
  Tween(other).Move(0.25f, {1, 0, 0}, Linear).Start();
  Quarters(1);
  // Two timelines of this entity have thrown, yet one error is logged, with the message of the
  // first.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("no luck")));
  // Neither the third timeline of the faulty entity nor the entity after it has lost any time.
  EXPECT_EQ(Pose().Position().x, 1);
  EXPECT_EQ(Integration::GetTransform(other).Position().x, 1);
  Quarters(1);
  EXPECT_EQ(Pose().LocalScale(), Vector3(2));  // Its own chain goes on from the step after.
  EXPECT_EQ(Pose().Position().x, 2);
  EXPECT_TRUE(log.TakeErrors().empty());

  for (const bool removed : {false, true}) {
    entity = SpawnAt();
    tween(entity);
    const auto force = [&] { removed ? TweenRemove(entity) : entity.GetComponent<TweenComp>().ForceComplete(entity); };
    // Forced from outside, the fault reaches the caller, but not before the other timelines are
    // done: the move has come to 4. The removal also takes the component away although it throws.
    EXPECT_THAT(force, testing::ThrowsMessage<std::runtime_error>(testing::StrEq("no luck"))) << removed;
    EXPECT_EQ(Pose().Position().x, 4) << removed;
    EXPECT_EQ(Tweening(), !removed);
  }
}

TEST_F(TimeLineTest, EveryTimelineWhoseFaultStartsInAPassIsNamedOnceWhileItLasts) {
  // Each calls back at the end of every update, and the callbacks of three throw: two from frame 1 on, one from
  // frame 2 on.
  const auto calling = [this](std::function<void()> call) {
    const Ecs::Entity caller = SpawnAt();
    Tween(caller, false, Loop).Wait(0.25f).AddCallback(std::move(call)).Start();
    return caller;
  };
  const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
  const std::array faulty{calling(fail("one")), calling(fail("two"))};
  int calls = 0;
  // It starts after the faulty ones, so it would miss calls if one of them stopped the update.
  calling([&] { ++calls; });
  Tween(entity).Move(1, {4, 0, 0}, Linear).Start();

  // What the pass throws is its first fault; the others are logged before it, beside their entity's name.
  const auto logged = [](Ecs::Entity faulty, const char* what) { return faulty.ToString() + ": " + what; };
  for (int frame = 1; frame <= 4; ++frame) {
    // Two old faults go on while a new one starts, so this frame must name the new one and stay
    // silent about the others.
    if (frame == 2) calling(fail("three"));
    Quarters(1);
    const std::vector<std::string> errors = log.TakeErrors();
    if (frame == 1) {
      EXPECT_THAT(errors, ElementsAre(logged(faulty[1], "two"), testing::EndsWith(": one")));
    } else if (frame == 2) {
      EXPECT_THAT(errors, ElementsAre(testing::EndsWith(": three")));
    } else {
      EXPECT_THAT(errors, testing::IsEmpty()) << frame;
    }
    // The callbacks that work, and the move, keep pace in each frame, whether a fault is reported
    // in it or not.
    EXPECT_EQ(calls, frame);
    EXPECT_EQ(Pose().Position().x, static_cast<float>(frame));
  }
}

TEST_F(TimeLineTest, ADelayedCallThatFailsAndComesAgainIsReportedOnceAndHoldsUpNoOtherSystem) {
  for (const float again : {0.0f, 0.25f}) {  // In the next frame, or in the one after.
    LoadLevel();
    entity = SpawnAt();
    const auto callLater = [&](float timer, std::function<void(Ecs::Entity)> action) {
      SpawnAt().AddComponent(Integration::CallLaterComp{.timer = timer, .action = std::move(action)});
    };
    std::function<void(Ecs::Entity)> failing = [&](Ecs::Entity self) {
      // The call is set up again before the throw, so it fails once more when it comes back. That
      // is the same fault going on and must not be logged a second time.
      self.AddComponent(Integration::CallLaterComp{.timer = again, .action = failing});
      throw std::runtime_error("no luck");
    };
    // The failing call is added before the other two, so they show that calls after it are still
    // made.
    callLater(0, failing);
    callLater(0, [&](Ecs::Entity) { notes += 'a'; });
    callLater(0.5f, [&](Ecs::Entity) { notes += 'b'; });
    Tween(entity).Move(1, {4, 0, 0}, Linear).Start();
    const Ecs::Entity child = SpawnAt();
    // The child stays one unit above the tweened entity, so its position shows whether the system
    // that follows parents has run after the move.
    child.AddComponent(Integration::ParentComp{{}, entity, {0, 1, 0}, {}});
    const auto steps = std::make_shared<int>();
    // The counter is a parameter and not a capture. A coroutine copies its parameters into its
    // frame, while captures stay in the lambda, which is gone after this statement.
    Manager().GetSystem<Integration::UISystem>()->StartCoroutine([](std::shared_ptr<int> count) -> Coroutine {
      for (;;) {
        ++*count;
        co_yield nextFrame;
      }
    }(steps));

    // A timer of 0 is due in the first frame, so one of 0.5 is due two frames later, in the third.
    const char* const notesSeen[] = {"a", "a", "ab", "ab"};
    for (int frame = 1; frame <= 4; ++frame) {
      Quarters(1);
      const std::vector<std::string> errors = log.TakeErrors();
      // The frame in which the fault is reported ends with the delayed calls, as every report through a throw does.
      const int played = frame - 1;
      EXPECT_THAT(errors, testing::SizeIs(frame == 1 ? 1 : 0)) << again << ", frame " << frame;
      EXPECT_THAT(errors, testing::Each(testing::HasSubstr("no luck"))) << again;
      EXPECT_EQ(notes, notesSeen[frame - 1]) << again << ", frame " << frame;
      EXPECT_EQ(Pose().Position().x, static_cast<float>(played)) << again << ", frame " << frame;
      if (played > 0) {
        EXPECT_EQ(Integration::GetTransform(child).Position(), Vector3(static_cast<float>(played), 1, 0)) << again;
      }
      EXPECT_EQ(*steps, played) << again << ", frame " << frame;
    }
    notes.clear();
  }
}

TEST_F(TimeLineTest, AHookThatFailsAsThePassEndsLeavesNoFaultOfItToTheNext) {
  // The reset hook fails as the queued removal is applied, when the loop of the pass ends.
  TheWorld().SetCustomReset<LinkComp>([](LinkComp&) { throw std::runtime_error("the hook"); });
  const auto hook = [&] {
    // Within the pass the removal is queued, so the hook throws after the callbacks are done, when
    // no timeline is to blame.
    const Ecs::Entity hooked = SpawnAt();
    hooked.AddComponent(LinkComp{});
    Tween(hooked).AddCallback([](Ecs::Entity self) { self.RemoveComponent<LinkComp>(); }).Start();
  };
  const auto fail = [](const std::string& what) { return [what] { throw std::runtime_error(what); }; };
  const auto faulty = [&](const std::string& what, int frames) {
    TweenFactory& chain = Tween(SpawnAt()).AddCallback(fail(what));
    // The first throw comes in the first update and the others a quarter second apart, so the
    // chain fails once in each of `frames` updates.
    for (int frame = 1; frame < frames; ++frame) chain.Wait(0.25f).AddCallback(fail(what));
    chain.Start();
  };
  const struct {
    std::function<void()> before;
    const char* error;  // Empty for none.
  } frames[] = {
      {[&] { faulty("one", 1), hook(); }, "the hook"},
      {[&] { faulty("two", 2); }, "two"},  // Neither the old fault again nor a new one hidden.
      {[] {}, ""},
      {[&] { faulty("three", 3), hook(); }, "the hook"},
      {[] {}, "three"},  // Not reported yet, and it lasts.
      {[] {}, ""},
  };
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    frames[frame].before();
    Quarters(1);
    const std::vector<std::string> errors = log.TakeErrors();
    const char* const error = frames[frame].error;
    ASSERT_EQ(errors.size(), *error ? 1u : 0u) << "frame " << frame + 1;
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(error))) << "frame " << frame + 1;
  }
}

TEST_F(TimeLineTest, RemovingTheTweenOfAnObjectThatHasGoneOnlyRemovesIt) {
  for (const bool byItsCallback : {false, true}) {
    entity = SpawnAt();
    const Ref<SceneObject> object = Integration::GetGameObject(entity);
    const auto end = [object] { Scene::DestroyNow(*object); };
    if (byItsCallback) {
      // The object is destroyed during the forced completion itself, so the second timeline must
      // not go on to its 'x'.
      Tween(entity).AddCallback(end).And().Wait(1).AddCallback(Note('x')).Start();
    } else {
      Tween(entity).Wait(1).AddCallback(Note('x')).Start();
      end();
    }
    // The entity outlives its object for a while, and it is in this state that the removal is
    // tried.
    ASSERT_TRUE(entity.IsAlive());
    EXPECT_NO_THROW(TweenRemove(entity)) << byItsCallback;
    EXPECT_FALSE(Tweening()) << byItsCallback;
    EXPECT_EQ(notes, "") << byItsCallback;
  }
}

TEST_F(TimeLineTest, ForcedCompletionOfLongTimelinesIsNotCutShortByRounding) {
  for (const auto& [type, count] : {std::pair(Loop, 2), std::pair(PingPong, 1)}) {
    // The rounding error grows with the number of steps, so the chains go up to nearly 3000.
    // Uneven strides keep the number of chains low.
    for (int steps = 2; steps <= 3000; steps += steps < 1000 ? 97 : 29) {
      TweenFactory& chain = Tween(entity, false, type, count);
      // Seven different lengths, from 0.1 to 0.178, keep the errors from being the same at each
      // step.
      for (int i = 0; i < steps; ++i) chain.Wait(0.1f + 0.013f * static_cast<float>(i % 7));
      chain.Start();
      entity.GetComponent<TweenComp>().ForceComplete(entity);
      ASSERT_TRUE(FirstTimeLine().Done()) << steps;
    }
  }
}

TEST_F(TimeLineTest, TheBuilderRefusesOddDurationsAndASecondStart) {
  for (const float duration :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f}) {
    TweenFactory& chain = Tween(entity);
    // The refused step must not be added in part: the next line goes on with the same chain and it
    // plays as if nothing had happened.
    EXPECT_THROW(chain.Move(duration, {1, 0, 0}, Linear), std::invalid_argument) << duration;
    chain.Move(0.25f, {1, 0, 0}, Linear).Start();  // The chain is as it was before.
    Quarters(1);
    EXPECT_EQ(Pose().Position().x, 1);
    // The move is relative, so without this the next round would end at x = 2.
    Pose().SetPosition({});
  }

  TweenFactory& chain = Tween(entity).Wait(1);
  chain.Start();
  EXPECT_THROW(chain.Start(), std::logic_error);
  // The second start must not add to the timeline that is already playing.
  EXPECT_EQ(FirstTimeLine().tweens.size(), 1u);
}

TEST_F(TimeLineTest, AnAbandonedChainJoinsTheNextOnlyWithinItsLevel) {
  // This chain is left without a start. The one below starts it too, so its 'a' is called first.
  Tween(SpawnAt()).AddCallback(Note('a'));
  Tween(entity).AddCallback(Note('b')).Start();
  Quarters(1);
  EXPECT_EQ(notes, "ab");

  TweenFactory& builder = Tween(entity).AddCallback(Note('c'));
  // Loading a level drops the chain that is still being built, so 'c' is never called and the old
  // reference is refused.
  LoadLevel();
  EXPECT_ANY_THROW(builder.And());
  Tween(SpawnAt()).AddCallback(Note('d')).Start();
  Quarters(1);
  EXPECT_EQ(notes, "abd");
  // A new chain has been started since, but the old reference must not get into it.
  EXPECT_THROW(builder.Wait(1), std::logic_error);
}

}  // namespace
}  // namespace test
