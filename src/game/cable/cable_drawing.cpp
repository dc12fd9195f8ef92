#include "game/cable/cable_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/saturating.h"
#include "pelkolib/extensions/transform_extensions.h"
#include "platform/render/mesh_renderer.h"

namespace TheGame::Scripts::Cable {
namespace {

using namespace platform;
using Pelko::LineRenderer3D::WidthCurve;

constexpr float labelDepth = -0.5f;
constexpr int mostBulges = 4;

/// The power to the nearest tenth, a half away from zero, with one decimal and no zero before the point: "2.0", ".5".
std::string PowerText(float power) {
  if (!std::isfinite(power)) return fmt::format("{}", power);
  // Ten times a float is exact in a double, so the rounding sees the float itself and the digits are of its tenths.
  const double tenths = std::round(std::abs(double{power}) * 10);
  std::string text = fmt::format("{}{:.0f}", power < 0 && tenths > 0 ? "-" : "", tenths);
  text.insert(text.size() - 1, ".");
  return text;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// Outward from the middle, one particle to each side in turn. The first particle is never taken, because the arrow
/// points from a particle to the one before it.
std::size_t LabelParticle(const std::vector<Vector3>& positions, const Vector2& labelSize,
                          std::span<const Rect> keepClear) {
  const int count = static_cast<int>(positions.size());
  const int middle = count / 2;
  for (int away = 0; away < count; ++away) {
    for (const int i : {middle - away, middle + away}) {
      if (i < 1 || i >= count) continue;
      const Rect label{Vector2(positions[i]) - labelSize / 2.0f, labelSize};
      if (std::ranges::none_of(keepClear, [&](const Rect& area) { return Overlap(label, area); })) return i;
    }
  }
  return middle;
}

void ShowPower(const std::vector<Vector3>& positions, const CableRendererComp& renderer, std::optional<float> power,
               std::span<const Rect> keepClear) {
  MeshRenderer& tube = *renderer.lineRenderer3D->meshFilter->GetObject().Get<MeshRenderer>();
  tube.SetSharedMaterial(power ? renderer.activeMaterial : renderer.inactiveMaterial);
  renderer.powerIndicatorTransform->GetObject().SetActive(power.has_value());
  renderer.powerArrowTransform->GetObject().SetActive(power.has_value());
  if (!power) return;

  const std::size_t middle = LabelParticle(positions, renderer.powerAmountText->size, keepClear);
  const Vector3 place(positions[middle].x, positions[middle].y, labelDepth);
  const Vector3 towardOwner = positions[middle - 1] - positions[middle];
  renderer.powerIndicatorTransform->SetPosition(place);
  renderer.powerArrowTransform->SetPose(place, Euler(0, 0, SignedAngle(Axis::up, towardOwner, Axis::forward)));
  renderer.powerAmountText->SetText(PowerText(*power));
}

/// More power makes the bulges higher, more and faster. They travel from the plug (1) to the owner (0). Power beyond
/// the ceiling of the power pass moves them as that ceiling does, and not-a-number as none.
void MoveBulges(WidthCurve& curve, const CableRendererComp& renderer, float power) {
  power = std::isnan(power) ? 0 : Saturating::ClampToIntRange(power);
  const float root = std::sqrt(std::max(power, 0.0f));
  curve.swellAmount = std::min(renderer.swellAmount + 0.1f * root, 1.5f * renderer.swellAmount);
  curve.swellLenght = renderer.swellLenght;

  const float count = power == 0 ? 0 : Clamp<float>(std::nearbyint(0.5f * root), 1, mostBulges);
  std::vector<float>& points = curve.points;
  if (static_cast<float>(points.size()) != count) {
    points.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 1; i < points.size(); ++i) points[i] = points[i - 1] + 1 / count;
  }

  const float travelled = std::min(0.1f * power + 0.25f, 2.0f) * DTime::deltaTime;
  for (float& point : points) {
    point -= travelled;
    point = Clamp01(point - std::floor(point));
  }
}

void TurnPlug(Transform& plug, const CableComp& cable) {
  const std::vector<Vector3>& positions = cable.particlePositions;
  const Vector2 lastSegment = positions.back() - positions[positions.size() - 2];
  const Quaternion target =
      cable.outletEntity.IsNull() ? Euler(0, 0, SignedAngle(Vector2(0, -1), lastSegment)) : Euler(-90, 0, 0);
  PelkoLib::PelRotateTowards(plug, target, Angle(plug.Rotation(), target) * 100 * DTime::deltaTime);
}

}  // namespace

void DrawCable(const CableComp& cable, const CableRendererComp& renderer, std::optional<float> power,
               std::span<const Rect> keepClear) {
  auto& tube = *renderer.lineRenderer3D;
  tube.pathData.positions = cable.particlePositions;
  tube.UpdateMesh();
  renderer.plug->SetPosition(cable.particlePositions.back());
  ShowPower(cable.particlePositions, renderer, power, keepClear);
  MoveBulges(tube.pipeMeshSettings.widthCurve, renderer, power.value_or(0));
  TurnPlug(*renderer.plug, cable);
}

}  // namespace TheGame::Scripts::Cable
