#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/physics/physics.h"

namespace platform {
class Mesh;
}

namespace PelkoLib::DebugUtils::PelDebug {

extern const std::array<platform::Vector3, 100> Vec3Buffer;
/// The unit cube's top corners, then its bottom ones in the same order.
extern const std::array<platform::Vector3, 8> CubeLocalPoints;

/// Three circles, and so nothing that can be seen.
void DrawSphere(const platform::Vector3& center, float radius, const platform::Color& color, float duration = 0,
                int nSteps = 15);

// Of a 2D capsule only the straight part shows. Its `height` is that part's, and angles are in degrees.
void DrawCapsuleOverlap(const platform::Vector2& point, const platform::Vector2& size,
                        platform::CapsuleDirection2D capsuleDirection2D, float angle, const platform::Color& color,
                        float duration = 0);
void DrawCapsule2D(const platform::Vector2& center, float height, float radius, float rotation,
                   const platform::Color& color, float duration = 0);
void DrawCapsule2DGizmos(const platform::Vector2& center, float height, float radius, float rotation);

// A 3D capsule's `height` is from tip to tip.
void DrawCapsule(const platform::Vector3& center, float height, float radius, const platform::Quaternion& rot,
                 const platform::Color& color, float duration = 0);
void DrawCapsuleGizmos(float height, float radius);
/// The transform's scale moves the centre but does not stretch the capsule.
void DrawCapsule(platform::Ref<platform::CapsuleCollider> capsuleCollider, const platform::Color& color,
                 float duration = 0);

// Both throw without a mesh, and at the first triangle that is incomplete or names a missing vertex.
void DrawWireFrame(const std::shared_ptr<const platform::Mesh>& mesh, const platform::Color& color, float duration = 0);
void DrawWireFrame(const std::shared_ptr<const platform::Mesh>& mesh, const platform::Matrix4& m,
                   const platform::Color& color, float duration = 0);

/// `nSteps` lines, of which the first has no length.
void DrawBezier(const platform::Vector3& p1, const platform::Vector3& p2, const platform::Vector3& p3,
                const platform::Vector3& p4, const platform::Color& color, int nSteps = 30, float duration = 0);

/// A rectangle with spokes and a normal, around the plane's point nearest to `refPoint`.
void DrawPlane(const platform::Plane& plane, float normalDrawDistance, const platform::Vector3& refPoint,
               const platform::Vector2& size, const platform::Color& color, float duration = 0);

/// In the xz plane of `rotation`.
void DrawRect(const platform::Vector3& center, const platform::Vector2& size, const platform::Quaternion& rotation,
              const platform::Color& color, float duration = 0);

/// The length of `up` multiplies the height.
void DrawCylinder(const platform::Vector3& center, const platform::Vector3& up, float height, float radius,
                  const platform::Color& color, float duration = 0, int nSteps = 30);

void DrawTriangle(const platform::Vector3& p0, const platform::Vector3& p1, const platform::Vector3& p2,
                  const platform::Color& color, float duration = 0);
/// Of the first three points. Throws on reaching one that is missing.
void DrawTriangle(std::span<const platform::Vector3> points, const platform::Color& color, float duration = 0);

}  // namespace PelkoLib::DebugUtils::PelDebug
