/*
 * Keeps time for the states of each animator's layers and tells observers on the same object which
 * events were passed. Animators holds a reference to every animator from its creation and advances
 * the running ones, one after the other. For each it first moves all layers and gathers the event
 * names, and only then notifies, so an observer can switch states or replace the layers without
 * disturbing the pass over them. SetLayers keeps `playbacks` as long as `layers`, which the other
 * methods rely on when they index both.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/listener_calls.h"
#include "platform/scene/time.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

/// Bounds the rounds that a looping state goes through in one frame.
constexpr float shortestState = 0.001f;

/// Moves `time` on and appends the events from where it was up to, but not at, where it is now.
void RunState(const Animator::State& state, double& time, float seconds, std::vector<std::string>& events) {
  // `time` counts in lengths of the state: half a second in a state of two seconds adds 0.25.
  const double from = std::exchange(time, time + seconds / state.length);
  // The round before counts too, for an event at its very end.
  const double lastRound = state.loop ? std::floor(time) : 0;
  // Say a looping state stands at exactly 1.0 and has an event at 1. That event belongs to round 0
  // and was not raised last frame, since the end is left out, so the search has to begin at round
  // 0 although floor(1.0) is 1.
  for (double round = state.loop ? std::max(std::floor(from) - 1, 0.0) : 0; round <= lastRound; ++round) {
    for (const Animator::Event& event : state.events) {
      if (from <= round + event.time && round + event.time < time) events.push_back(event.name);
    }
  }
}

}  // namespace

/// Advances every running animator once a frame.
class Animators final : public Service {
 public:
  void Animate() override {
    std::erase_if(all, [](Ref<Animator> animator) { return !animator; });
    // `count` is fixed beforehand, so an animator made during this loop is first advanced in the
    // next frame. One destroyed meanwhile leaves an empty reference in its place, which keeps the
    // indices valid until the next clean-up.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {  // An observer may make more.
      if (all[i] && all[i]->Running()) Advance(all[i]);
    }
  }

  std::vector<Ref<Animator>> all;

 private:
  // Takes the reference by value, because an observer that makes an animator can reallocate `all`.
  void Advance(Ref<Animator> animator) {
    // Fetched now, since the animator may be gone by the time the observers are called.
    const Ref<SceneObject> object = animator->GetObject();
    events.clear();
    animator->Advance(Time::DeltaTime(), events);
    for (const std::string& name : events) {
      calls.Notify<AnimatorObserver>(object, [&](AnimatorObserver& observer) { observer.OnAnimationEvent(name); });
    }
    // Both the animator and its number of layers are checked again in each round, as the observer
    // just called may have changed either.
    for (int layer = 0; animator && layer < std::ssize(animator->layers); ++layer) {
      if (!animator->layers[layer].inverseKinematics) continue;
      calls.Notify<AnimatorObserver>(object, [&](AnimatorObserver& observer) { observer.OnInverseKinematics(layer); });
    }
  }

  std::vector<std::string> events;
  ListenerCalls calls;
};

void Animator::Event::Describe(TypeBuilder<Event>& type) {
  type.Field("name", &Event::name).Field("time", &Event::time);
}

void Animator::State::Describe(TypeBuilder<State>& type) {
  type.Field("name", &State::name)
      .Field("length", &State::length)
      .Field("loop", &State::loop)
      .Field("trigger", &State::trigger)
      .Field("events", &State::events);
}

void Animator::Layer::Describe(TypeBuilder<Layer>& type) {
  type.Field("states", &Layer::states).Field("inverseKinematics", &Layer::inverseKinematics);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Property("layers", &Animator::GetLayers, &Animator::SetLayers);
}

void Animator::OnCreate() { Engine::Get<Animators>().all.emplace_back(*this); }

void Animator::SetLayers(std::vector<Layer> value) {
  for (Layer& layer : value) {
    if (layer.states.empty()) throw std::invalid_argument("an animator's layer needs a state");
    for (State& state : layer.states) {
      // Written as a negation so that a length that is not a number is refused too.
      if (!(state.length >= shortestState)) {
        throw std::invalid_argument("the state \"" + state.name + "\" needs a length");
      }
      // RunState reports the events of a round in list order, so they must be in order of time.
      // Those at the same time stay as they were listed.
      std::ranges::stable_sort(state.events, {}, &Event::time);
    }
  }
  // Reached only when every layer has passed, so a throw leaves the old layers and their playback
  // as they were.
  layers = std::move(value);
  playbacks.assign(layers.size(), {});
}

// Replaces the layer's whole playback, which also ends a cross-fade in progress. Events before
// `normalizedTime` in that round are not raised.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (const auto place = Find(stateHash, layer)) playbacks[place->layer] = {{place->state, normalizedTime}};
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer) {
  const auto place = Find(stateHash, layer);
  if (!place) return;
  Playback& playback = playbacks[place->layer];
  // A second cross-fade during the first replaces its target; the old state stays the current one.
  playback.next = Playhead{place->state, 0};
  // Turned into seconds by the length of the state being left: 0.25 of a state of two seconds
  // fades for 0.5 seconds.
  playback.fadeLeft = normalizedDuration * layers[place->layer].states[playback.current.state].length;
}

// Works on every layer, in each starting the first state that answers, from its beginning even if
// it is playing already.
void Animator::SetTrigger(int triggerHash) {
  const auto answers = [&](const State& state) { return !state.trigger.empty() && Hash(state.trigger) == triggerHash; };
  bool known = false;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const auto state = std::ranges::find_if(layers[i].states, answers);
    if (state == layers[i].states.end()) continue;
    playbacks[i] = {{static_cast<std::size_t>(state - layers[i].states.begin()), 0}};
    known = true;
  }
  if (!known) Log::Warning("{}: the animator has no trigger with the hash {}", GetObject().name, triggerHash);
}

// During a cross-fade this is still the state being left.
Animator::StateInfo Animator::CurrentState(int layer) const {
  const Playhead& current = playbacks[Checked(layer)].current;
  return {Hash(layers[layer].states[current.state].name), static_cast<float>(current.time)};
}

std::size_t Animator::Checked(int layer) const {
  if (layer < 0 || layer >= std::ssize(layers)) {
    throw std::out_of_range(fmt::format("the animator of {} has no layer {}", GetObject().name, layer));
  }
  return layer;
}

// With `anyLayer` the search stops at the first match, so at most one layer is affected. A bad
// layer index throws, while an unknown hash only gives nothing.
std::optional<Animator::Place> Animator::Find(int stateHash, int layer) const {
  const std::size_t first = layer == anyLayer ? 0 : Checked(layer);
  const std::size_t end = layer == anyLayer ? layers.size() : first + 1;
  for (std::size_t i = first; i < end; ++i) {
    for (std::size_t state = 0; state < layers[i].states.size(); ++state) {
      if (Hash(layers[i].states[state].name) == stateHash) return Place{i, state};
    }
  }
  Log::Warning("{}: the animator has no state with the hash {}", GetObject().name, stateHash);
  return {};
}

void Animator::Advance(float seconds, std::vector<std::string>& events) {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    auto& [current, next, fadeLeft] = playbacks[i];
    // The state being left runs only for the rest of the fade. With 0.1 seconds left and a frame
    // of 0.25, it moves by 0.1 and the new state by the full 0.25.
    RunState(layers[i].states[current.state], current.time, next ? Clamp(fadeLeft, 0.0f, seconds) : seconds, events);
    if (!next) continue;
    RunState(layers[i].states[next->state], next->time, seconds, events);
    fadeLeft -= seconds;
    // The new state keeps the time it gathered during the fade, so it does not start over.
    if (fadeLeft <= 0) current = *std::exchange(next, std::nullopt);
  }
}

}  // namespace platform
