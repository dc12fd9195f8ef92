#pragma once

#include <memory>
#include <span>

#include "platform/fwd.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/types/ref.h"

// There is no editor to show gizmos and debug lines in, so both go to lists, which need no window.
namespace platform {

class Mesh;

struct Gizmo {
  enum class Kind { Line, Sphere, WireSphere, WireCube, Mesh };

  Kind kind = Kind::Line;
  Vector3 position;  ///< A line's start, or a shape's centre.
  Vector3 end;
  Vector3 size;
  float radius = 0;
  std::shared_ptr<const Mesh> mesh;
  Color color;
  Matrix4 matrix;  ///< Takes all of the above into the world.
};

namespace Gizmos {

// For what is drawn next.
Color GetColor();
void SetColor(const Color& color);
Matrix4 Matrix();
void SetMatrix(const Matrix4& matrix);

void DrawLine(const Vector3& from, const Vector3& to);
void DrawSphere(const Vector3& center, float radius);
void DrawWireSphere(const Vector3& center, float radius);
void DrawWireCube(const Vector3& center, const Vector3& size);
/// At the origin of the current matrix.
void DrawMesh(std::shared_ptr<const Mesh> mesh);

/// Since the frame began, or since DrawGizmos did.
std::span<const Gizmo> Drawn();

}  // namespace Gizmos

/// Calls OnDrawGizmos on the behaviours of all active objects, and OnDrawGizmosSelected on those of `selected` and of
/// the objects under it. Each starts with white and the identity matrix. Returns what they drew.
std::span<const Gizmo> DrawGizmos(Ref<SceneObject> selected = {});

struct DebugLine {
  Vector3 from;
  Vector3 to;
  Color color;
  float duration = 0;
};

namespace DebugLines {

/// The line stays for `duration` seconds, and at least until the next frame begins.
void Draw(const Vector3& from, const Vector3& to, const Color& color, float duration = 0);

/// Oldest first; each `duration` is what remains of it.
std::span<const DebugLine> Drawn();

}  // namespace DebugLines
}  // namespace platform
