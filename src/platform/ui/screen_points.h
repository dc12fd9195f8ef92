#pragma once

#include <optional>

#include "platform/scene/rect_transform.h"

// `camera` is null for a rectangle on an overlay canvas, and the main camera otherwise.
namespace platform {

class Camera;

/// The point of the rectangle's plane under a pixel, in the rectangle's own space. There is none when the plane is seen
/// edge on, lies behind the camera or is scaled to nothing.
std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, const Vector2& screenPoint,
                                          const Camera* camera = nullptr);

bool ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera = nullptr);

}  // namespace platform
