#include "game/cable/cable_system.h"

#include <algorithm>
#include <cmath>

#include "game/cable/cable_drawing.h"
#include "game/power/output_panel.h"
#include "pelkolib/debug/pel_debug.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace TheGame::Scripts::Cable {

using namespace platform;
using PelkoGame::Constants::SegmentLenght;

namespace {

constexpr int relaxationPasses = 5;

/// Where the finger pulls a held plug: the target, or short of it at the rope's reach.
Vector3 PullPoint(const CableComp& cable) {
  const Vector3 start = cable.startPosTransform->Position();
  const Vector3 toTarget = cable.targetPos - start;
  return start + Normalized(toTarget) * std::min(Length(toTarget), cable.Reach());
}

struct Ball {
  bool Holds(const Vector3& point) const { return Distance(point, centre) <= radius; }
  Vector3 Nearest(const Vector3& point) const {
    const Vector3 out = point - centre;
    const float length = Length(out);
    return length <= radius ? point : centre + out * (radius / length);
  }

  Vector3 centre;
  float radius;
};

/// The point nearest to `point` that both balls hold. Balls that only touch, or stand apart, give the point where they
/// would touch on the line between their centres.
Vector3 NearestInBoth(const Vector3& point, const Ball& a, const Ball& b) {
  const Vector3 axis = b.centre - a.centre;
  const float apart = Length(axis);
  if (apart >= a.radius + b.radius) return a.centre + axis * (a.radius / (a.radius + b.radius));
  if (apart <= std::abs(a.radius - b.radius)) return (a.radius < b.radius ? a : b).Nearest(point);  // One holds both.
  if (const Vector3 onA = a.Nearest(point); b.Holds(onA)) return onA;
  if (const Vector3 onB = b.Nearest(point); a.Holds(onB)) return onB;
  // Neither ball's nearest point lies in the other, so the nearest common one is on the circle where their spheres
  // meet.
  const Vector3 direction = axis / apart;
  const float along = (apart * apart + a.radius * a.radius - b.radius * b.radius) / (2 * apart);
  const Vector3 hub = a.centre + direction * along;
  const Vector3 off = point - hub;
  return hub + Normalized(off - direction * Dot(off, direction)) *
                   std::sqrt(std::max(a.radius * a.radius - along * along, 0.0f));
}

/// A held rope is never longer than its reach: the part of it up to a particle reaches at most that particle's share
/// of the reach from the owner, and the rest at most the remainder from the plug. Held at its reach the rope so runs
/// straight, as a taut one does; the relaxation alone carries the pull along a long rope too slowly to lift its middle.
/// The ends are taken where they are pinned, since the relaxation has just moved them.
void Tauten(CableComp& cable) {
  std::vector<Vector3>& positions = cable.particlePositions;
  const Vector3 start = cable.startPosTransform->Position();
  const Vector3 plug = PullPoint(cable);
  const float reach = cable.Reach();
  const float last = static_cast<float>(positions.size() - 1);
  for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
    const float share = static_cast<float>(i) / last;
    positions[i] = NearestInBoth(positions[i], {start, share * reach}, {plug, (1 - share) * reach});
  }
}

/// Every segment reads the positions from before the pass, and a particle moves by the mean of its corrections. That
/// converges slowly, which is what makes the rope stretch under its own weight.
void Relax(CableComp& cable) {
  std::vector<Vector3>& positions = cable.particlePositions;
  for (std::size_t k = 0; k + 1 < positions.size(); ++k) {
    const Vector3 segment = positions[k + 1] - positions[k];
    const float length = Length(segment);
    // Two particles at one point have no direction to part in.
    const Vector3 correction = length > 0 ? 0.5f * ((length - SegmentLenght) / length) * segment : Vector3();
    cable.accumulations[k] += correction;
    cable.accumulations[k + 1] -= correction;
    cable.accumulationCounter[k] += 1;
    cable.accumulationCounter[k + 1] += 1;
  }
  for (std::size_t i = 0; i < positions.size(); ++i) {
    positions[i] += std::exchange(cable.accumulations[i], {}) / std::exchange(cable.accumulationCounter[i], 0.0f);
  }
}

/// The rope may start behind the board's plane, but comes out of it along its length.
void ClampDepth(std::vector<Vector3>& positions) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    positions[i].z = std::min(positions[i].z, 0.5f / std::max(static_cast<float>(i), 1.0f));
  }
}

bool IsOverstretched(const CableComp& cable) {
  return Distance(cable.particlePositions.front(), cable.particlePositions.back()) >= cable.Reach();
}

Bounds BoundsOfEnds(const CableComp& cable) {
  Bounds bounds{cable.particlePositions.front(), Vector3(1)};
  bounds.Encapsulate(cable.particlePositions.back());
  return bounds;
}

/// In the board's plane, where the label's letters fit.
Rect BoxOf(const WorldLabel& label) {
  const Vector2 centre = label.GetTransform().Position();
  return {centre - label.size / 2.0f, label.size};
}

/// Wherever the power label may go along the rope.
Rect LabelRange(const CableComp& cable, const Vector2& labelSize) {
  Vector2 low(cable.particlePositions.front());
  Vector2 high = low;
  for (const Vector3& position : cable.particlePositions) {
    low = glm::min(low, Vector2(position));
    high = glm::max(high, Vector2(position));
  }
  return {low - labelSize / 2.0f, high - low + labelSize};
}

}  // namespace

void CableSystem::PreAwake() {
  // The tube lies at the scene's root, so the cable's own object does not take it along.
  world->SetCustomReset<CableRendererComp>([](CableRendererComp& renderer) {
    if (renderer.lineRenderer3D) Scene::Destroy(renderer.lineRenderer3D->GetObject());
  });
}

void CableSystem::Update() {
  for (int steps = std::exchange(nFixedUpdate, 0); steps > 0; --steps) Step(Time::FixedDeltaTime());

  numbers.Clear();
  const auto addNumber = [&](const auto& comp) {
    if (comp.outputPanelMono) numbers.Add(BoxOf(*comp.outputPanelMono->outputText));
  };
  sourceFilter.ForEach(addNumber);
  multiOutletFilter.ForEach(addNumber);

  Camera::Main()->GetFrustumPlanes(frustumPlaneBuffer);
  cableRendererFilter.ForEach([&](Entity entity, const CableComp& cable, const CableRendererComp& renderer) {
    if (!TouchesVolume(frustumPlaneBuffer, BoundsOfEnds(cable))) return;
    const std::optional<float> power = powerState->PowerOf(entity);
    DrawCable(cable, renderer, power,
              power ? numbers.Near(LabelRange(cable, renderer.powerAmountText->size)) : std::span<const Rect>());
  });

  cableFilter.ForEach(
      [](const CableComp& cable) { PelkoLib::DebugUtils::PelDebug::DrawPath(cable.particlePositions, Colors::green); });
}

void CableSystem::Step(float deltaTime) {
  const Vector3 fall = Gravity * (deltaTime * deltaTime);
  cableFilter.ForEach([&](CableComp& cable) {
    for (std::size_t i = 0; i < cable.particlePositions.size(); ++i) {
      Vector3& position = cable.particlePositions[i];
      const Vector3 velocity = (position - std::exchange(cable.particleOldPositions[i], position)) * (1 - drag);
      position = position + velocity + fall;
    }
    HardConstraints(cable);
    for (int pass = 0; pass < relaxationPasses; ++pass) {
      Relax(cable);
      if (cable.hasTargetPos) Tauten(cable);
      ClampDepth(cable.particlePositions);
      if (IsOverstretched(cable)) cable.Unplug();
      HardConstraints(cable);
    }
  });
}

void CableSystem::HardConstraints(CableComp& cableComp) {
  std::vector<Vector3>& positions = cableComp.particlePositions;
  positions.front() = cableComp.startPosTransform->Position();
  // The relaxation would pull a held plug back toward the rope, short of the finger and of its reach.
  if (cableComp.hasTargetPos) positions.back() = PullPoint(cableComp);
  if (!cableComp.outletEntity.IsAlive()) return;

  const Vector3 socket = cableComp.outletEntity.GetComponent<Outlet::OutletComp>().plugPos->Position();
  positions.back() = socket;
  positions[positions.size() - 2] = socket + Axis::back * SegmentLenght;
}

}  // namespace TheGame::Scripts::Cable
