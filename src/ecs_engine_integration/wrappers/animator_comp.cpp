/*
 * Brings animation events to entities in two ways. HandleEvent calls the event's listener at once
 * and also records the name, and AnimationEventSystem later moves the recorded names into
 * AnimatorComp. AnimatorSerialized sets up the listener behaviour that both ways depend on.
 */
#include "ecs_engine_integration/wrappers/animator_comp.h"

#include "platform/core/log.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void AnimatorListenerMono::HandleEvent(const std::string& eventName) {
  // A set keeps each name once: an event raised twice between two passes calls its listener twice
  // but is recorded once.
  animationEvents.insert(eventName);
  const auto listener = eventListeners.find(eventName);
  // An entry may hold an empty function, and calling that would throw.
  if (listener != eventListeners.end() && listener->second) listener->second();
}

void AnimatorListenerMono::OnInverseKinematics(int layer) {
  for (const IKListener& listener : std::vector(ikListeners)) {  // A copy, since a listener may add another.
    if (listener) listener(layer);
  }
}

void AnimatorComp::ListenEvent(const std::string& eventName, AnimatorListenerMono::EventListener eventListener) const {
  // try_emplace leaves the earlier listener in place, so a refused call changes nothing.
  if (!animatorListener->eventListeners.try_emplace(eventName, std::move(eventListener)).second) {
    throw std::invalid_argument("the animation event " + eventName + " already has a listener");
  }
}

void AnimatorSerialized::Describe(TypeBuilder<AnimatorSerialized>& type) {
  type.Base<SerializedComponent<AnimatorComp>>().Field("animator", &AnimatorSerialized::animator);
}

AnimatorComp AnimatorSerialized::MakeComponent(Ecs::World&) {
  if (animator) {
    // A pooled object is set up again for each of its entities: its listener starts afresh, and stays the only one.
    AnimatorListenerMono& listener = animator->GetObject().GetOrAdd<AnimatorListenerMono>();
    listener.ikListeners.clear();
    listener.eventListeners.clear();
    listener.animationEvents.clear();
    // animationEvents is not named here and so starts empty.
    component = {.animator = animator, .animatorListener = listener};
  } else {
    Log::Error("Please attach an animator to , {}'s view", GetObject().name);
  }
  return component;
}

void AnimatorSerialized::OnValidate() {
  if (!animator) animator = GetObject().GetInChildren<Animator>();
}

void AnimationEventSystem::PreUpdate() {
  animatorFilter.ForEach([](AnimatorComp& comp) {
    // The component's set is replaced even when nothing was raised. A name raised between the
    // first and second pass is there after the second and gone after the third.
    if (comp.animatorListener) comp.animationEvents = std::exchange(comp.animatorListener->animationEvents, {});
  });
}

}  // namespace Pelko::PelkoEcsEngineIntegration
