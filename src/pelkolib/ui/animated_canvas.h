#pragma once

#include <functional>
#include <vector>

#include "pelkolib/easing/easing.h"
#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace platform {
class Button;
class Canvas;
class Image;
}  // namespace platform

namespace PelkoLib::UI {

/// Brings a popup's content in when it starts, and takes it out again before it is destroyed. It runs on
/// DTime::deltaTime, so it stands still until a level controller has run. An object without a canvas is given one.
class AnimatedCanvas final : public platform::Behaviour {
 public:
  enum class AnimationType { SlideFromLeft, SlideFromRight, SlideFromBottom, SlideFromTop, Scale };

  static void Describe(platform::TypeBuilder<AnimatedCanvas>& type);

  /// How many are running.
  static int ActivePopupNumber() { return activePopupNumber; }

  /// Plays the animation backwards, asks for the object's destruction and then calls `onComplete`. Only the first call
  /// counts.
  void Remove(std::function<void()> onComplete = {});

  std::vector<platform::Ref<platform::Button>> closeButtons;
  platform::Ref<platform::RectTransform> container;
  int sortingOrder = 1;
  float animationInDuration = 0.2f;
  float animationOutDuration = 0.2f;
  AnimationType animationType = AnimationType::Scale;
  Pelko::Tween::Easing::EaseEnum animationEaseEnum = Pelko::Tween::Easing::EaseEnum::SmoothStart2;
  platform::Ref<platform::Image> backgroundImageForFading;  ///< Optional.
  platform::Color backgroundImageColor;                     ///< While the popup is away.
  platform::Color backgroundImageFadeColor;                 ///< While it is shown.

 private:
  void OnCreate() override;
  void OnEnable() override { ++activePopupNumber; }
  void OnDisable() override { --activePopupNumber; }
  void OnStart() override;

  void OnCloseButtonClicked() { Remove(); }
  platform::Coroutine PlayAnimation(AnimationType type, float duration, bool reverse);
  platform::Coroutine FadeBackground(float duration, bool reverse);
  platform::Coroutine CRemove(std::function<void()> onComplete);

  static inline int activePopupNumber = 0;

  bool removed = false;
  platform::Ref<platform::Canvas> canvas;
};

}  // namespace PelkoLib::UI
