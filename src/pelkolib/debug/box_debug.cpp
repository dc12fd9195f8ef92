/*
 * Draws boxes, box casts and axes as debug lines. A Box stores only its four front corners, as
 * turned offsets from the centre; the back corners and the axes are derived from them. The cast
 * functions first work out where the centre ends up and then draw boxes there through DrawBox.
 */
#include "pelkolib/debug/box_debug.h"

#include <array>

#include "platform/render/gizmos.h"

namespace PelkoLib::DebugUtils::PelDebug::BoxDebug {

using namespace platform;

namespace {

Vector3 CastCenterOnCollision(const Vector3& origin, const Vector3& direction, float hitInfoDistance) {
  // Normalising makes the distance count in world units: direction (0,0,2) with distance 3 moves
  // the centre by 3 along z.
  return origin + Normalized(direction) * hitInfoDistance;
}

Vector3 RotatePointAroundPivot(const Vector3& point, const Vector3& pivot, const Quaternion& rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace

// Half extents (1,2,3) put the front top left at (-1,2,-3) before turning, and its mirror image,
// the back bottom right, at (1,-2,3).
Box::Box(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation)
    : localFrontTopLeft(halfExtents * Vector3(-1, 1, -1)),
      localFrontTopRight(halfExtents * Vector3(1, 1, -1)),
      localFrontBottomLeft(halfExtents * Vector3(-1, -1, -1)),
      localFrontBottomRight(halfExtents * Vector3(1, -1, -1)),
      origin(origin),
      orientation(orientation),
      halfExtents(halfExtents) {
  // The initialisers leave the corners unturned, so this applies the orientation exactly once.
  Rotate(orientation);
}

void Box::Rotate(const Quaternion& orientation) {
  // The corners are offsets from the centre, so the pivot is zero. Corners that were turned before
  // are turned again, so successive rotations add up.
  for (Vector3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
    *corner = RotatePointAroundPivot(*corner, Vector3(), orientation);
  }
}

void DrawBoxCastOnHit(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float hitInfoDistance, const Color& color, float duration) {
  DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color, duration);
}

void DrawBoxCast(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& orientation, float distance, const Color& color, float duration) {
  const Box start(origin, halfExtents, orientation);
  const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
  // Going through the getters pairs each corner of the start box with the same corner of the end
  // box.
  for (const auto corner : {&Box::BackBottomLeft, &Box::BackBottomRight, &Box::BackTopLeft, &Box::BackTopRight,
                            &Box::FrontTopLeft, &Box::FrontTopRight, &Box::FrontBottomLeft, &Box::FrontBottomRight}) {
    DebugLines::Draw((start.*corner)(), (end.*corner)(), color, duration);
  }
  DrawBox(start, color, duration);
  DrawBox(end, color, duration);
}

void DrawBox(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation, const Color& color,
             float duration) {
  DrawBox(Box(origin, halfExtents, orientation), color, duration);
}

void DrawBox(const Box& box, const Color& color, float duration) {
  // Listed around the face, so that neighbours in the array share an edge; swapping the bottom two
  // would draw diagonals.
  const std::array front{box.FrontTopLeft(), box.FrontTopRight(), box.FrontBottomRight(), box.FrontBottomLeft()};
  const std::array back{box.BackTopLeft(), box.BackTopRight(), box.BackBottomRight(), box.BackBottomLeft()};
  for (const auto& face : {front, back}) {
    // The modulo closes the loop, joining corner 3 to corner 0.
    for (std::size_t i = 0; i < 4; ++i) DebugLines::Draw(face[i], face[(i + 1) % 4], color, duration);
  }
  // Both arrays use the same order, so index i names the two ends of one connecting edge.
  for (std::size_t i = 0; i < 4; ++i) DebugLines::Draw(front[i], back[i], color, duration);
}

void DrawAxis(const Box& box) {
  // The axes are unit vectors, so the lines do not grow with the box.
  DebugLines::Draw(box.Origin(), box.Origin() + box.Right(), Colors::red);
  DebugLines::Draw(box.Origin(), box.Origin() + box.Up(), Colors::green);
  DebugLines::Draw(box.Origin(), box.Origin() + box.Forward(), Colors::blue);
}

}  // namespace PelkoLib::DebugUtils::PelDebug::BoxDebug
