/*
 * Records gizmos and debug lines in Sketch, a service of the engine, and hands them out as spans.
 * A gizmo takes the colour and matrix that are current when it is added, so these must be set
 * before the shape is drawn. DrawGizmos starts a fresh list and runs the behaviours' hooks, which
 * fill it through the Gizmos functions. Debug lines are kept apart and outlive the frame until
 * their time runs out.
 */
#include "platform/render/gizmos.h"

#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

struct Sketch final : Service {
  static Sketch& Get() { return Engine::Get<Sketch>(); }

  // With frames of 0.02 seconds, a line of 0.05 has 0.03 and then 0.01 left, and goes at the third
  // start of a frame. A line of 0 goes at the first.
  void BeginFrame() override {
    gizmos.clear();
    for (DebugLine& line : lines) line.duration -= Time::DeltaTime();
    // Written as "not above 0" so that a NaN duration is removed as well.
    std::erase_if(lines, [](const DebugLine& line) { return !(line.duration > 0); });
  }

  void Add(Gizmo gizmo) {
    gizmo.color = color;
    gizmo.matrix = matrix;
    gizmos.push_back(std::move(gizmo));
  }

  // BeginFrame leaves the colour and the matrix as they are; RunHook sets them back before each
  // hook.
  Color color = Colors::white;
  Matrix4 matrix;
  std::vector<Gizmo> gizmos;
  std::vector<DebugLine> lines;
};

void RunHook(Ref<Behaviour> behaviour, void (Behaviour::*hook)()) {
  if (!behaviour) return;
  Gizmos::SetColor(Colors::white);
  Gizmos::SetMatrix(Matrix4(1));
  Engine::Current().Guard(behaviour->GetObject().name, [&] { (*behaviour.*hook)(); });
}

}  // namespace

namespace Gizmos {

Color GetColor() { return Sketch::Get().color; }
void SetColor(const Color& color) { Sketch::Get().color = color; }
Matrix4 Matrix() { return Sketch::Get().matrix; }
void SetMatrix(const Matrix4& matrix) { Sketch::Get().matrix = matrix; }

void DrawLine(const Vector3& from, const Vector3& to) {
  Sketch::Get().Add({.kind = Gizmo::Kind::Line, .position = from, .end = to});
}

void DrawSphere(const Vector3& center, float radius) {
  Sketch::Get().Add({.kind = Gizmo::Kind::Sphere, .position = center, .radius = radius});
}

void DrawWireSphere(const Vector3& center, float radius) {
  Sketch::Get().Add({.kind = Gizmo::Kind::WireSphere, .position = center, .radius = radius});
}

void DrawWireCube(const Vector3& center, const Vector3& size) {
  Sketch::Get().Add({.kind = Gizmo::Kind::WireCube, .position = center, .size = size});
}

void DrawMesh(std::shared_ptr<const Mesh> mesh) {
  Sketch::Get().Add({.kind = Gizmo::Kind::Mesh, .mesh = std::move(mesh)});
}

// The span looks straight into the list, so it is good only until a gizmo is added or the list is
// cleared.
std::span<const Gizmo> Drawn() { return Sketch::Get().gizmos; }

}  // namespace Gizmos

std::span<const Gizmo> DrawGizmos(Ref<SceneObject> selected) {
  // Drops whatever was drawn earlier in the frame, so that two calls do not add up.
  Sketch::Get().gizmos.clear();
  for (const Ref<Behaviour> behaviour : Scene::FindAll<Behaviour>()) {
    RunHook(behaviour, &Behaviour::OnDrawGizmos);
    // The reference is tested again because the first hook has run since, and it is free to change
    // the scene.
    if (behaviour && selected && behaviour->GetTransform().IsUnder(selected->GetTransform())) {
      RunHook(behaviour, &Behaviour::OnDrawGizmosSelected);
    }
  }
  return Gizmos::Drawn();
}

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color, float duration) {
  Sketch::Get().lines.push_back({from, to, color, duration});
}

std::span<const DebugLine> DebugLines::Drawn() { return Sketch::Get().lines; }

}  // namespace platform
