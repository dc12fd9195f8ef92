#pragma once

#include <span>
#include <string_view>

#include "containers/dynamic_array.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/quaternion.h"

namespace platform {
// A declaration is enough, since DrawRay takes the hit by reference and never looks inside it.
struct RayHit;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// These members of PelDebug draw nothing, so a call to one may stay in code that runs every frame.
namespace PelkoLib::DebugUtils::PelDebug {

// As with the other members here, no argument is checked: a radius of zero or a direction that is
// not normalized changes nothing.
inline void DrawCross(const platform::Vector3& pos, float radius, const platform::Color& color, float duration = 0) {}
inline void DrawFieldOfView(const platform::Vector3& pos, const platform::Vector3& forwardNormalized,
                            float visionHalfAngleDeg, float offset, float range, const platform::Color& color,
                            float duration = 0, int nSteps = 10) {}
inline void DrawArch(const platform::Vector3& pos, const platform::Vector3& forwardNormalized, float halfAngle,
                     float angleOffset, float range, const platform::Color& color, float duration = 0,
                     int nSteps = 10) {}
inline void DrawCube(const platform::Vector3& center, const platform::Vector3& size, const platform::Quaternion& rot,
                     const platform::Color& color, float duration = 0) {}

inline void DrawCircleOnPlane(const platform::Vector3& center, const platform::Vector3& planeNormal, float radius,
                              const platform::Color& color, float duration = 0, int nSteps = 30) {}
inline void DrawCircleOnPlaneGizmos(const platform::Vector3& center, const platform::Vector3& planeNormal, float radius,
                                    int nSteps = 30) {}
// DrawSphere calls this and the two functions below it, and DrawCapsule2D calls this one at both
// ends. A body here would therefore also show up in spheres, in 2D capsules, and through
// DrawSphere in 3D capsules.
inline void DrawCircleOnXY(const platform::Vector3& center, float radius, const platform::Color& color,
                           float duration = 0, int nSteps = 30) {}
inline void DrawCircleOnXZ(const platform::Vector3& center, float radius, const platform::Color& color,
                           float duration = 0, int nSteps = 30) {}
inline void DrawCircleOnYZ(const platform::Vector3& center, float radius, const platform::Color& color,
                           float duration = 0, int nSteps = 30) {}
// DrawCapsule2DGizmos calls this for its two ends and relies on the default number of steps.
inline void DrawCircleOnXYGizmos(const platform::Vector3& center, float radius, int nSteps = 30) {}
// Unlike its XY and YZ neighbours, this one requires a colour before the steps, so a call cannot
// simply be switched from one plane to another.
inline void DrawCircleOnXZGizmos(const platform::Vector3& center, float radius, const platform::Color& color,
                                 int nSteps = 30) {}
inline void DrawCircleOnYZGizmos(const platform::Vector3& center, float radius, int nSteps = 30) {}

// The path versions are told apart by element type, so a caller's points must be plainly Vector2
// or Vector3. An empty path is fine.
inline void DrawPath(std::span<const platform::Vector2> path, const platform::Color& color, float duration = 0) {}
inline void DrawPathLooped(std::span<const platform::Vector2> path, const platform::Color& color, float duration = 0) {}
// A DynamicArray of Vector2 matches this overload directly, without being turned into a span.
inline void DrawPath(const Pelko::Ecs::DynamicArray<platform::Vector2>& path, const platform::Color& color,
                     float duration = 0) {}
inline void DrawPathLooped(const Pelko::Ecs::DynamicArray<platform::Vector2>& path, const platform::Color& color,
                           float duration = 0) {}
// The offset stands before the duration and has no default. A fourth argument of 2 is an offset
// here, but a duration in DrawPathLooped.
inline void DrawPathLoopedWthOffset(std::span<const platform::Vector2> path, const platform::Color& color, float offset,
                                    float duration = 0) {}
inline void DrawPath(std::span<const platform::Vector3> path, const platform::Color& color, float duration = 0) {}
inline void DrawPathLooped(std::span<const platform::Vector3> path, const platform::Color& color, float duration = 0) {}
inline void DrawPathLoopedWthOffset(std::span<const platform::Vector3> path, const platform::Color& color, float offset,
                                    float duration = 0) {}

inline void DrawLine(const platform::Vector3& startPos, const platform::Vector3& endPos, const platform::Color& color,
                     float duration = 0) {}
// Of the two overloads that begin with a Ray, the third argument chooses: a Color selects this
// one, a RayHit the longer one.
inline void DrawRay(const platform::Ray& ray, float distance, const platform::Color& color, float duration = 0) {}
inline void DrawRay(const platform::Vector3& startPos, const platform::Vector3& movement, const platform::Color& color,
                    float duration = 0) {}
// Takes no colour, so the fifth argument is already a length.
inline void DrawAxis(const platform::Vector3& center, const platform::Vector3& right, const platform::Vector3& up,
                     const platform::Vector3& forward, float lenght = 1, float duration = 0) {}
inline void DrawRay(const platform::Ray& ray, float distance, const platform::RayHit& hit, float hitMarkRadius,
                    const platform::Color& color, float duration = 0) {}

// The text is only viewed and never stored, so a temporary string will do. Nothing is added to the
// helper's textInfos.
inline void DrawText(std::string_view text, const platform::Vector3& pos, const platform::Color& color,
                     int fontSize = 16) {}
inline void DrawTextOnGizmos(std::string_view text, const platform::Vector3& pos, const platform::Color& color,
                             int fontSize = 16) {}

}  // namespace PelkoLib::DebugUtils::PelDebug

#pragma GCC diagnostic pop
