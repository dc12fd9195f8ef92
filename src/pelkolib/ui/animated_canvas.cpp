/*
 * Plays a canvas in when it starts and out again before its object is destroyed. Both directions
 * go through PlayAnimation, which scales or slides the container and, if there is a background
 * image, starts a colour fade beside it. Remove disables the close buttons, plays the animation in
 * reverse, and then destroys the object and reports back.
 */
#include "pelkolib/ui/animated_canvas.h"

#include <optional>

#include "pelkolib/core/dtime.h"
#include "pelkolib/core/timer.h"
#include "pelkolib/easing/interpolations.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace PelkoLib::UI {

using namespace platform;
using namespace Pelko::Tween;
using Pelko::Ecs::DTime;

namespace {

/// Where a slide begins; none for a type that is no slide.
std::optional<Vector2> OffScreen(AnimatedCanvas::AnimationType type, const Vector2& shown, const Vector2& canvasSize) {
  // Only the axis of the slide changes. On a canvas 800 wide, a container shown at (10, 20) comes
  // from (-800, 20) on the left or (800, 20) on the right.
  switch (type) {
    using enum AnimatedCanvas::AnimationType;
    case SlideFromLeft:
      return Vector2(-canvasSize.x, shown.y);
    case SlideFromRight:
      return Vector2(canvasSize.x, shown.y);
    case SlideFromBottom:
      return Vector2(shown.x, -canvasSize.y);
    case SlideFromTop:
      return Vector2(shown.x, canvasSize.y);
    default:
      return {};
  }
}

/// Writes once a frame, and ends a frame after it has written the end. With no duration it writes nothing.
template <class Value, class Write>
Coroutine Animate(Value start, Value end, float duration, bool reverse, Easing::EasingFunction easing, Write write) {
  // Swapping the ends instead of running time backwards keeps the easing's shape: a curve that
  // starts slowly does so on the way out too.
  if (reverse) std::swap(start, end);
  for (Utils::Timer timer(duration); !timer.Update(DTime::deltaTime);) {
    write(Interpolations::Interpolate(start, end, timer.NormalizedTime(), easing));
    co_yield nextFrame;
  }
}

}  // namespace

void AnimatedCanvas::Describe(TypeBuilder<AnimatedCanvas>& type) {
  type.Field("closeButtons", &AnimatedCanvas::closeButtons)
      .Field("container", &AnimatedCanvas::container)
      .Field("sortingOrder", &AnimatedCanvas::sortingOrder)
      .Field("animationInDuration", &AnimatedCanvas::animationInDuration)
      .Field("animationOutDuration", &AnimatedCanvas::animationOutDuration)
      .Field("animationType", &AnimatedCanvas::animationType)
      .Field("animationEaseEnum", &AnimatedCanvas::animationEaseEnum)
      .Field("backgroundImageForFading", &AnimatedCanvas::backgroundImageForFading)
      .Field("backgroundImageColor", &AnimatedCanvas::backgroundImageColor)
      .Field("backgroundImageFadeColor", &AnimatedCanvas::backgroundImageFadeColor);
}

void AnimatedCanvas::OnCreate() {
  for (const Ref<Button> button : closeButtons) {
    // The listener tests its reference at each click, since a button may outlive this component.
    button->AddClickListener([self = Ref(*this)] {
      if (self) self->OnCloseButtonClicked();
    });
  }
  canvas = GetObject().GetOrAdd<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
}

void AnimatedCanvas::OnStart() { StartRoutine(PlayAnimation(animationType, animationInDuration, false)); }

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
  // Only the first call counts; the `onComplete` of a later one is dropped without being called.
  if (std::exchange(removed, true)) return;
  for (const Ref<Button> button : closeButtons) button->SetEnabled(false);
  // Holds the object and the callback by value and not `this`, because it goes on to call
  // `onComplete` after asking for the object's destruction.
  StartRoutine(CRemove([object = Ref(GetObject()), onComplete = std::move(onComplete)] {
    Scene::Destroy(object);
    if (onComplete) onComplete();
  }));
}

// Taken by value so that the callback lives in the coroutine while the animation plays.
Coroutine AnimatedCanvas::CRemove(std::function<void()> onComplete) {
  co_yield PlayAnimation(animationType, animationOutDuration, true);
  onComplete();
}

Coroutine AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
  const Easing::EasingFunction easing = Easing::GetEasingFunction(animationEaseEnum);
  // Runs as a routine of its own, so the fade and the movement share the same time span instead of
  // following each other.
  if (backgroundImageForFading) StartRoutine(FadeBackground(duration, reverse));

  // The container's place when the routine runs is where a slide in ends and a slide out begins.
  const Vector2 shown = container->AnchoredPosition();
  if (type == AnimationType::Scale) {
    const auto scale = [this](const Vector3& value) { container->SetLocalScale(value); };
    co_yield Animate(Vector3(0), Vector3(1), duration, reverse, easing, scale);
  } else if (const auto hidden = OffScreen(type, shown, canvas->GetRectTransform().LocalRect().size)) {
    const auto move = [this](const Vector2& value) { container->SetAnchoredPosition(value); };
    co_yield Animate(*hidden, shown, duration, reverse, easing, move);
  }
}

Coroutine AnimatedCanvas::FadeBackground(float duration, bool reverse) {
  const Color start = reverse ? backgroundImageFadeColor : backgroundImageColor;
  const Color end = reverse ? backgroundImageColor : backgroundImageFadeColor;
  // The colours are already in playing order, so `reverse` is false here; passing it on would swap
  // them back. The lambda copies them because this function, which is no coroutine itself, returns
  // before the fade has finished.
  return Animate(0.0f, 1.0f, duration, false, Easing::Linear,
                 [image = backgroundImageForFading, start, end](float t) { image->color = Lerp(start, end, t); });
}

}  // namespace PelkoLib::UI
