/*
 * Breaks shapes down into straight segments and hands them to DebugLines, or to Gizmos in the
 * members named for it. Corner points are worked out first by small helpers, which the line and
 * gizmo versions share. Calls to the DrawCircleOn functions end in the empty bodies of
 * silent_drawing.h, so round parts that rely on them add no lines. Wire frames and separate points
 * both end in the span version of DrawTriangle. Nothing is remembered between calls.
 */
#include "pelkolib/debug/debug_shapes.h"

#include <algorithm>
#include <stdexcept>

#include "pelkolib/debug/silent_drawing.h"
#include "pelkolib/math/bezier_math.h"
#include "pelkolib/math/vector_math.h"
#include "pelkolib/mesh_tools/mesh_triangles.h"
#include "platform/physics/colliders.h"
#include "platform/render/gizmos.h"
#include "platform/scene/scene_object.h"

namespace PelkoLib::DebugUtils::PelDebug {

using namespace platform;

namespace {

using Corners = std::array<Vector3, 4>;

// Holds the straight part of a 2D capsule, at z 0. The corners run around the outline, so joining
// neighbours never crosses it. With centre (0, 0), height 2, radius 0.5 and no rotation, top is
// (0, 1, 0), bottom is (0, -1, 0), and the corners lie at x 0.5 or -0.5 and y 1 or -1.
struct Capsule2D {
  Capsule2D(const Vector2& center, float height, float radius, float rotation) {
    const Quaternion turn = AngleAxis(rotation, Axis::forward);
    const Vector3 along = turn * Axis::up * (height / 2);
    const Vector3 across = turn * Axis::right * radius;
    top = Vector3(center, 0) + along;
    bottom = Vector3(center, 0) - along;
    corners = {top + across, top - across, bottom - across, bottom + across};
  }

  Vector3 top;
  Vector3 bottom;
  Corners corners;
};

/// The centre of an upright capsule's upper end.
Vector3 CapsuleTop(float height, float radius) { return Axis::up * ((height - 2 * radius) / 2); }

// Unit directions around the upright axis, a quarter turn apart. Callers multiply them by the
// radius to place the long lines.
std::array<Vector3, 4> CapsuleSides() { return {Axis::forward, Axis::left, Axis::back, Axis::right}; }

// Gives the rotation that lays an upright capsule along the collider's own axis. A quarter turn
// about forward brings up onto the x axis, and one about right brings it onto the z axis. The sign
// of the turn does not matter, since both ends of a capsule are alike.
Quaternion TurnFromUpright(CapsuleAxis axis) {
  if (axis == CapsuleAxis::Y) return {};
  return AngleAxis(90, axis == CapsuleAxis::X ? Axis::forward : Axis::right);
}

// Here size.x runs along the rotated right and size.y along the rotated forward, so y is a depth
// and not a height. A size of (4, 2) without rotation reaches 2 to each side in x and 1 in z. The
// corners go around the edge, as DrawOutline needs.
Corners RectCorners(const Vector3& center, const Vector2& size, const Quaternion& rotation) {
  const Vector3 forward = rotation * Axis::forward * (size.y / 2);
  const Vector3 right = rotation * Axis::right * (size.x / 2);
  return {center - right + forward, center + right + forward, center + right - forward, center - right - forward};
}

void DrawOutline(const Corners& corners, const Color& color, float duration) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The remainder closes the loop: after corner 3 comes (3 + 1) % 4, which is corner 0.
    DebugLines::Draw(corners[i], corners[(i + 1) % corners.size()], color, duration);
  }
}

}  // namespace

const std::array<Vector3, 100> Vec3Buffer{};
// Corner i + 4 lies straight below corner i, which gives the upright edges. Edges have length 1
// around the origin, so multiplying by a size gives a box of that size.
const std::array<Vector3, 8> CubeLocalPoints{{{0.5f, 0.5f, 0.5f},
                                              {-0.5f, 0.5f, 0.5f},
                                              {-0.5f, 0.5f, -0.5f},
                                              {0.5f, 0.5f, -0.5f},
                                              {0.5f, -0.5f, 0.5f},
                                              {-0.5f, -0.5f, 0.5f},
                                              {-0.5f, -0.5f, -0.5f},
                                              {0.5f, -0.5f, -0.5f}}};

void DrawSphere(const Vector3& center, float radius, const Color& color, float duration, int nSteps) {
  DrawCircleOnXY(center, radius, color, duration, nSteps);
  DrawCircleOnXZ(center, radius, color, duration, nSteps);
  DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

void DrawCapsuleOverlap(const Vector2& point, const Vector2& size, CapsuleDirection2D capsuleDirection2D, float angle,
                        const Color& color, float duration) {
  const float rotation = capsuleDirection2D == CapsuleDirection2D::Horizontal ? angle + 90 : angle;
  // For a vertical capsule, size.y is the length from tip to tip and size.x the width, while
  // DrawCapsule2D wants the straight part and the radius. A size of (1, 3) becomes height 2 and
  // radius 0.5.
  DrawCapsule2D(point, size.y - size.x, size.x / 2, rotation, color, duration);
}

void DrawCapsule2D(const Vector2& center, float height, float radius, float rotation, const Color& color,
                   float duration) {
  const Capsule2D capsule(center, height, radius, rotation);
  DrawCircleOnXY(capsule.top, radius, color, duration);
  DrawCircleOnXY(capsule.bottom, radius, color, duration);
  // The lines a-b and d-c cross the capsule where its straight part ends, and b-c and d-a are its
  // long sides.
  const auto& [a, b, c, d] = capsule.corners;
  DebugLines::Draw(a, b, color, duration);
  DebugLines::Draw(b, c, color, duration);
  DebugLines::Draw(d, a, color, duration);
  DebugLines::Draw(d, c, color, duration);
}

void DrawCapsule2DGizmos(const Vector2& center, float height, float radius, float rotation) {
  const Capsule2D capsule(center, height, radius, rotation);
  DrawCircleOnXYGizmos(capsule.top, radius);
  DrawCircleOnXYGizmos(capsule.bottom, radius);
  const Corners& corners = capsule.corners;
  for (std::size_t i = 0; i < corners.size(); ++i) Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

void DrawCapsule(const Vector3& center, float height, float radius, const Quaternion& rot, const Color& color,
                 float duration) {
  // Leads from the middle to the centre of the upper end, and its negative to the lower one.
  // Height 2 and radius 0.5 give 0.5 each way, so the four side lines are 1 long. When the height
  // is just twice the radius, they shrink to points.
  const Vector3 toTop = rot * CapsuleTop(height, radius);
  DrawSphere(center + toTop, radius, color, duration);
  DrawSphere(center - toTop, radius, color, duration);
  for (const Vector3& side : CapsuleSides()) {
    const Vector3 middle = center + rot * side * radius;
    DebugLines::Draw(middle + toTop, middle - toTop, color, duration);
  }
}

// Takes no centre or rotation: the capsule stands upright around the origin of the current gizmo
// matrix, which the caller sets beforehand. The ends are drawn by Gizmos itself and not by
// DrawSphere.
void DrawCapsuleGizmos(float height, float radius) {
  const Vector3 top = CapsuleTop(height, radius);
  Gizmos::DrawWireSphere(top, radius);
  Gizmos::DrawWireSphere(-top, radius);
  for (const Vector3& side : CapsuleSides()) Gizmos::DrawLine(side * radius + top, side * radius - top);
}

void DrawCapsule(Ref<CapsuleCollider> capsuleCollider, const Color& color, float duration) {
  const CapsuleCollider& capsule = *capsuleCollider;
  const Transform& transform = capsule.GetTransform();
  // The turn from upright is applied first, in the collider's own space, and the object's rotation
  // after it. Swapping the factors would tilt x and z capsules wrongly on rotated objects.
  DrawCapsule(transform.TransformPoint(capsule.Center()), capsule.Height(), capsule.Radius(),
              transform.Rotation() * TurnFromUpright(capsule.LongAxis()), color, duration);
}

void DrawWireFrame(const std::shared_ptr<const Mesh>& mesh, const Color& color, float duration) {
  // The default matrix leaves points as they are, so mesh coordinates are taken as world
  // coordinates.
  DrawWireFrame(mesh, Matrix4(), color, duration);
}

void DrawWireFrame(const std::shared_ptr<const Mesh>& mesh, const Matrix4& m, const Color& color, float duration) {
  if (!mesh) throw std::invalid_argument("DrawWireFrame: there is no mesh");
  Utils::ForEachTriangle(*mesh, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
    // Each triangle draws its own three edges, so an edge shared by two triangles is drawn twice.
    // If a later triangle makes the walk throw, the lines already drawn remain.
    DrawTriangle(MultiplyPoint(m, a), MultiplyPoint(m, b), MultiplyPoint(m, c), color, duration);
  });
}

void DrawBezier(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, const Color& color,
                int nSteps, float duration) {
  Vector3 previous = p1;
  for (int i = 0; i < nSteps; ++i) {
    // Dividing by nSteps - 1 makes the last point land on t = 1: three steps give 0, 0.5 and 1.
    // The lower limit of 1 avoids 0 / 0 for a single step. With nSteps of 0 or less the loop draws
    // nothing.
    const float t = static_cast<float>(i) / static_cast<float>(std::max(nSteps - 1, 1));
    const Vector3 point = PelkoGame::Templates::Spline::BezierMath::GetPoint(p1, p2, p3, p4, t);
    DebugLines::Draw(previous, point, color, duration);
    previous = point;
  }
}

void DrawPlane(const Plane& plane, float normalDrawDistance, const Vector3& refPoint, const Vector2& size,
               const Color& color, float duration) {
  // Drops refPoint onto the plane along the normal, which must have length 1. For a ground plane
  // at height 0, (3, 5, 2) becomes (3, 0, 2). The signed distance makes this work from either
  // side.
  const Vector3 center = refPoint - plane.normal * plane.SignedDistance(refPoint);
  // The normal becomes the rotation's up and a direction within the plane its forward, so the
  // rectangle, which spans right and forward, lies in the plane.
  const Quaternion rotation = LookRotation(Math::VectorMath::GetOrthogonal(plane.normal), plane.normal);
  const Corners corners = RectCorners(center, size, rotation);
  DrawOutline(corners, color, duration);
  DebugLines::Draw(center, center + plane.normal * normalDrawDistance, color, duration);
  for (const Vector3& corner : corners) DebugLines::Draw(corner, center, color, duration);
}

void DrawRect(const Vector3& center, const Vector2& size, const Quaternion& rotation, const Color& color,
              float duration) {
  DrawOutline(RectCorners(center, size, rotation), color, duration);
}

void DrawCylinder(const Vector3& center, const Vector3& up, float height, float radius, const Color& color,
                  float duration, int nSteps) {
  // Normalizing makes the spoke exactly one radius long, whatever length the orthogonal vector
  // has.
  const Vector3 spoke = Normalized(Math::VectorMath::GetOrthogonal(up)) * radius;
  const Vector3 toTop = up * (height / 2);
  const auto rimPoint = [&](int step) {
    // With 30 steps each one turns the spoke by 12 degrees. Step nSteps is a full turn and closes
    // the rim. The division runs only inside the loop, so nSteps of 0 draws nothing.
    return center + AngleAxis(360 / static_cast<float>(nSteps) * static_cast<float>(step), up) * spoke;
  };
  for (int i = 0; i < nSteps; ++i) {
    const Vector3 from = rimPoint(i);
    const Vector3 to = rimPoint(i + 1);
    DebugLines::Draw(from + toTop, to + toTop, color, duration);
    DebugLines::Draw(from - toTop, to - toTop, color, duration);
    DebugLines::Draw(from + toTop, from - toTop, color, duration);
  }
}

void DrawTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Color& color, float duration) {
  // The temporary array lives until the call returns, which is long enough because the span
  // version does not keep its points.
  DrawTriangle(std::array{p0, p1, p2}, color, duration);
}

void DrawTriangle(std::span<const Vector3> points, const Color& color, float duration) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t next = (i + 1) % 3;
    // Testing next is enough, since every index i has been tested by then or is smaller than next.
    // With two points the first edge is still drawn before the throw; with fewer, nothing is.
    if (next >= points.size()) throw std::out_of_range("DrawTriangle: a triangle needs three points");
    DebugLines::Draw(points[i], points[next], color, duration);
  }
}

}  // namespace PelkoLib::DebugUtils::PelDebug
