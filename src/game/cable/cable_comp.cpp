/*
 * Builds a cable's particles from its serialized settings and answers for its link to an outlet.
 * The link is held at both ends, the cable naming the outlet and the outlet naming the cable, so
 * Unplug clears the two together. The simulation later moves the particles laid out here.
 */
#include "game/cable/cable_comp.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "game/power/outlet_comps.h"
#include "platform/render/gizmos.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts::Cable {

using namespace platform;
using PelkoGame::Constants::SegmentLenght;

void CableComp::Describe(TypeBuilder<CableComp>& type) {
  type.Field("hasTargetPos", &CableComp::hasTargetPos).Field("targetPos", &CableComp::targetPos);
}

// Strictly less, because the simulation unplugs a cable as soon as its ends are a full reach
// apart. Ten particles reach 10 * 0.25 * 1.25 = 3.125.
bool CableComp::Reaches(const Vector3& point) const { return Distance(startPosTransform->Position(), point) < Reach(); }

void CableComp::Unplug() {
  // A free cable, or one whose outlet entity is gone, has no partner to update, so calling this
  // again does no harm.
  if (!outletEntity.IsAlive()) return;
  outletEntity.GetComponent<Outlet::OutletComp>().pluggedCableEntity = Entity::Null;
  outletEntity = Entity::Null;
}

void CableSerialized::Describe(TypeBuilder<CableSerialized>& type) {
  type.Base<SerializedComponent<CableComp>>()
      .Field("nSegments", &CableSerialized::nSegments)
      .Field("angle", &CableSerialized::angle)
      .Field("startPosTransform", &CableSerialized::startPosTransform)
      .Field("ownerEntity", &CableSerialized::ownerEntity);
}

CableComp CableSerialized::MakeComponent(World&) {
  nSegments = std::max(nSegments, 3);
  const Vector3 start = startPosTransform->Position();
  const Vector3 direction = Direction();

  CableComp cable = component;
  for (int i = 0; i < nSegments; ++i) {
    cable.particlePositions.push_back(start + direction * static_cast<float>(i) * SegmentLenght);
  }
  // Equal old and new positions mean no velocity, so the rope starts at rest and only gravity
  // moves it in the first step.
  cable.particleOldPositions = cable.particlePositions;
  cable.accumulations.resize(nSegments);
  cable.accumulationCounter.resize(nSegments);
  cable.startPosTransform = startPosTransform;
  cable.ownerEntity = ownerEntity->entity;
  cable.outletEntity = Entity::Null;
  return cable;
}

void CableSerialized::OnValidate() {
  constexpr int mostSegments = 1000;
  if (nSegments > mostSegments) throw std::invalid_argument(fmt::format("nSegments must be at most {}", mostSegments));
}

void CableSerialized::OnDrawGizmos() {
  if (!startPosTransform) return;
  const Vector3 start = startPosTransform->Position();
  Gizmos::SetColor(Colors::green);
  Gizmos::DrawLine(start, start + Direction() * static_cast<float>(nSegments) * SegmentLenght);
}

Vector3 CableSerialized::Direction() const { return Normalized(Euler(0, 0, angle) * Axis::down); }

}  // namespace TheGame::Scripts::Cable
