/*
 * Wraps an engine animator as a component: commands go from AnimatorComp down to the animator, and
 * its events come back through AnimatorListenerMono. AnimatorSerialized builds the component with
 * references to both. AnimationEventSystem then copies the events across in PreUpdate, so systems
 * can read them from the component without registering a listener.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ecs/system.h"
#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/animation/animator.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Collects an animator's events, and passes them and its inverse-kinematics passes to listeners.
class AnimatorListenerMono final : public platform::Behaviour, public platform::AnimatorObserver {
 public:
  using IKListener = std::function<void(int layerIdx)>;
  using EventListener = std::function<void()>;

  void HandleEvent(const std::string& eventName);

  // All of these are called for each inverse-kinematics pass, in the order in which they were
  // added.
  std::vector<IKListener> ikListeners;
  // At most one listener for each event name.
  std::map<std::string, EventListener> eventListeners;
  // Names raised since AnimationEventSystem last took them.
  std::set<std::string> animationEvents;

 private:
  void OnAnimationEvent(const std::string& name) override { HandleEvent(name); }
  void OnInverseKinematics(int layer) override;
};

/// States and triggers are named by their hashes.
struct AnimatorComp : Ecs::IComponent {
  void Play(int stateName) const { animator->Play(stateName); }
  // The animator takes the layer before the time, the reverse of this method: Play(s, 0.5f, 1)
  // becomes Play(s, 1, 0.5f). Since int and float convert silently, a mix-up would compile.
  void Play(int stateName, float nTime, int layer) const { animator->Play(stateName, layer, nTime); }
  void CrossFade(int stateName, float normalizedTransitionDuration, int layer) const {
    animator->CrossFade(stateName, normalizedTransitionDuration, layer);
  }
  float NormalizedTime(int layer) const { return animator->CurrentState(layer).normalizedTime; }
  void SetTrigger(int triggerId) const { animator->SetTrigger(triggerId); }

  /// Throws when the event already has a listener.
  void ListenEvent(const std::string& eventName, AnimatorListenerMono::EventListener eventListener) const;

  // The playback methods use this without a test, so it must be set before they are called; the
  // same holds for animatorListener and ListenEvent.
  platform::Ref<platform::Animator> animator;
  platform::Ref<AnimatorListenerMono> animatorListener;
  std::set<std::string>
      animationEvents;  ///< Those raised before AnimationEventSystem last ran, and after the time before.
};

struct AnimatorSerialized final : SerializedComponent<AnimatorComp> {
  static void Describe(platform::TypeBuilder<AnimatorSerialized>& type);

  AnimatorComp MakeComponent(Ecs::World& world) override;
  void OnValidate() override;

  // When empty, OnValidate looks for one with GetInChildren; if there is still none, MakeComponent
  // logs an error.
  platform::Ref<platform::Animator> animator;
};

class AnimationEventSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(animatorFilter); }
  void PreUpdate() override;

 private:
  Ecs::Filter<AnimatorComp> animatorFilter;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
