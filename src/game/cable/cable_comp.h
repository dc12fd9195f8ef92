#pragma once

#include <vector>

#include "game/vocabulary.h"

namespace PelkoGame::Constants {

/// The rest length of one segment of a rope.
inline constexpr float SegmentLenght = 0.25f;
/// How far past its nominal length a rope can be pulled.
inline constexpr float Elasticity = 1.25f;

}  // namespace PelkoGame::Constants

namespace TheGame::Scripts::Cable {

/// A rope of at least three particles, from its owner (index 0) to its plug. It is free, dragged (`hasTargetPos`) or
/// plugged (`outletEntity` alive, and that outlet names this cable in turn).
struct CableComp : IComponent {
  static void Describe(TypeBuilder<CableComp>& type);
  /// Its lists move without throwing, and its maths vector copies floats.
  static constexpr bool movesWithoutThrowing = true;

  /// The farthest that the plug gets from the owner: dragged it stops there, plugged it pulls out.
  float Reach() const {
    return static_cast<float>(particlePositions.size()) * PelkoGame::Constants::SegmentLenght *
           PelkoGame::Constants::Elasticity;
  }

  /// Whether a plug put in at `point` would stay there: at its reach it pulls out.
  bool Reaches(const Vector3& point) const;

  /// Frees both the cable and its outlet, if it is in one.
  void Unplug();

  std::vector<Vector3> particlePositions;
  std::vector<Vector3> particleOldPositions;
  // One relaxation pass's corrections, and how many there are of them; all zero between passes.
  std::vector<Vector3> accumulations;
  std::vector<float> accumulationCounter;
  Ref<Transform> startPosTransform;
  bool hasTargetPos = false;
  Vector3 targetPos;
  Entity ownerEntity;  ///< The device or multi-outlet that it feeds.
  Entity outletEntity = Entity::Null;
};

/// Lays the rope out straight from `startPosTransform`.
struct CableSerialized final : SerializedComponent<CableComp> {
  static void Describe(TypeBuilder<CableSerialized>& type);

  CableComp MakeComponent(World& world) override;
  void OnValidate() override;
  /// A green line where the rope is laid out at set-up.
  void OnDrawGizmos() override;

  int nSegments = 0;  ///< The number of particles; a file may ask for up to 1000.
  float angle = 0;    ///< Degrees counter-clockwise from straight down.
  Ref<Transform> startPosTransform;
  Ref<GameObjectEntity> ownerEntity;

 private:
  Vector3 Direction() const;
};

}  // namespace TheGame::Scripts::Cable
