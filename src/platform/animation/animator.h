#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {

/// For behaviours on an animator's object. They are called while they are running, and may destroy anything.
class AnimatorObserver {
 public:
  virtual void OnAnimationEvent(const std::string& name) = 0;
  /// Once a frame for each layer with `inverseKinematics`, after the frame's events.
  virtual void OnInverseKinematics(int layer) = 0;

 protected:
  ~AnimatorObserver() = default;
};

/// A state machine that keeps time and raises events; it moves nothing itself. It advances once a frame, between the
/// routines and OnLateFrame. Each layer begins in its first state. A layer index out of range throws.
class Animator final : public Behaviour {
 public:
  struct Event {
    static void Describe(TypeBuilder<Event>& type);

    std::string name;
    float time = 0;  ///< A fraction of the state's length.
  };

  struct State {
    static void Describe(TypeBuilder<State>& type);

    std::string name;
    float length = 1;     ///< Seconds; a millisecond at least.
    bool loop = false;    ///< Whether the events come again in every round.
    std::string trigger;  ///< Starts this state, whichever is playing.
    std::vector<Event> events;
  };

  struct Layer {
    static void Describe(TypeBuilder<Layer>& type);

    std::vector<State> states;
    bool inverseKinematics = false;
  };

  struct StateInfo {
    int nameHash = 0;
    float normalizedTime = 0;  ///< In lengths of the state; it counts on past 1.
  };

  /// Stands for the first layer that has the state.
  static constexpr int anyLayer = -1;

  static void Describe(TypeBuilder<Animator>& type);

  /// What states and triggers are known by. The same in every run.
  static constexpr int Hash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
  }

  const std::vector<Layer>& GetLayers() const { return layers; }
  /// Starts all of them afresh. Throws for a layer without states or a state without length.
  void SetLayers(std::vector<Layer> value);

  // Each of these three logs a warning for a hash that it does not know.
  void Play(int stateHash, int layer = anyLayer, float normalizedTime = 0);
  /// The new state starts now, and becomes the current one after `normalizedDuration` lengths of the old.
  void CrossFade(int stateHash, float normalizedDuration, int layer = anyLayer);
  void SetTrigger(int triggerHash);

  StateInfo CurrentState(int layer) const;

 private:
  friend class Animators;

  struct Playhead {
    std::size_t state = 0;
    double time = 0;
  };

  struct Playback {
    Playhead current;
    std::optional<Playhead> next;
    float fadeLeft = 0;
  };

  struct Place {
    std::size_t layer;
    std::size_t state;
  };

  void OnCreate() override;

  std::size_t Checked(int layer) const;
  std::optional<Place> Find(int stateHash, int layer) const;
  /// Appends the events that are passed.
  void Advance(float seconds, std::vector<std::string>& events);

  std::vector<Layer> layers;
  std::vector<Playback> playbacks;  // One for each layer.
};

}  // namespace platform
