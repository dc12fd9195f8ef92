#pragma once

#include "platform/math/matrix.h"
#include "platform/scene/rect_transform.h"

namespace platform {

enum class RenderMode {
  ScreenSpaceOverlay,  ///< An element's position in the world is its pixel on the screen.
  ScreenSpaceCamera,   ///< The canvas fills the main camera's view, `planeDistance` in front of it.
};

/// The root of interface elements, drawn over the world. From OnEnable on it keeps its rectangle over the whole screen,
/// in units that make `referenceSize` just fit. A canvas inside another keeps its own rectangle, and only sorts apart.
class Canvas final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  RectTransform& GetRectTransform() const;

  /// Higher orders lie on top; among equals, the one that was enabled or given its order last.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value);

  /// Takes the world positions of its elements to pixels.
  Matrix4 WorldToScreen() const;

  void OnValidate() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Vector2 referenceSize{540, 960};
  float planeDistance = 1;

 private:
  friend class CanvasStack;

  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Outermost() const;
  float PixelsPerUnit() const;
  void FitToScreen();

  int sortingOrder = 0;
};

}  // namespace platform
