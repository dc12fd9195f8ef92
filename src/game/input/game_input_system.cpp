/*
 * Update hands each listener's input to Handle, which finds the finger's point on the board, picks
 * or pans, and then calls Carry. The field selectedEntity holds the selection between frames: Pick
 * sets it, and Carry clears it on release. A held cable only gets a target position, while a held
 * item is moved directly. StartMerge creates an entity with a MergeComp, and as long as one exists
 * Update does nothing.
 */
#include "game/input/game_input_system.h"

#include <limits>

#include "ecs_engine_integration/physics/physics_extensions.h"
#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/constants/physics_layers.h"
#include "game/power/outlet_comps.h"
#include "pelkolib/math/line_math.h"
#include "pelkolib/math/vector_math.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts {

using namespace platform;
using namespace Pelko::PelkoEcsEngineIntegration;
using Cable::CableComp;
using Merge::MergeSystem;
using Outlet::OutletComp;

namespace {

constexpr float plugPickRange = 0.5f;
constexpr float plugLengthInSegments = 1.25f;
constexpr float touchRadius = 0.25f;
/// What is carried floats above the finger, which would hide it.
const Vector2 carryOffset{0, 0.5f};
/// The share of a screenful by which the pan area exceeds the items and plugs.
constexpr float panMargin = 0.75f;
constexpr float mergeSlideSpeed = 10;
constexpr float mergePopSeconds = 0.15f;

Vector3 OnBoard(Vector2 point) { return {point, 0}; }

/// Keeps the strictly nearest of the candidates offered to it.
template <class T>
struct Nearest {
  void Offer(const T& candidate, float candidateDistance) {
    if (candidateDistance < distance) *this = {candidate, candidateDistance};
  }

  // Stays empty when nothing is offered, which GetClosestOverlap relies on.
  T best{};
  float distance = std::numeric_limits<float>::max();
};

}  // namespace

void MovableComp::Describe(TypeBuilder<MovableComp>& type) {
  type.Field("boxCollider", &MovableComp::boxCollider).Field("outline", &MovableComp::outline);
}

// The masks are made from layer names, so PhysicsLayers::Define has to run before this system is
// constructed.
GameInputSystem::GameInputSystem()
    : outletLayerMask(Layers::Mask({PhysicsLayers::Outlet})), movableMask(Layers::Mask({PhysicsLayers::Movable})) {}

void GameInputSystem::Update() {
  if (!mergeFilter.IsEmpty()) return;

  // A release while the level stood still was never reported. The pointer has moved on since, so the selection is
  // dropped where it was last held.
  inputFilter.ForEach([&](const InputListenerComp& listener) {
    const InputData& input = listener.input;
    // False for a fresh press and for a finger that is neither down nor just lifted. With nothing
    // selected, the Carry that follows has no effect.
    const bool sameTouch = !input.isFingerDownThisFrame && (input.isFingerDown || input.isFingerUpThisFrame);
    if (!sameTouch) Carry(/*released=*/true);
  });
  // The late drop above may itself have started a merge, so the test is repeated before new input
  // can pick one of the merging items.
  if (!mergeFilter.IsEmpty()) return;

  inputFilter.ForEach([&](const InputListenerComp& listener) { Handle(listener.input); });
}

void GameInputSystem::Handle(const InputData& input) {
  const Vector2 finger = input.InputRayAtZ(0);
  if (input.isFingerDownThisFrameNoUI()) {
    // Pan measures from this point, so it has to be set at the press or the camera would jump by
    // the distance from the previous touch.
    inputOldPos = finger;
    if (selectedEntity.IsNull()) Pick(finger);
  } else if (selectedEntity.IsNull() && input.isFingerDown && input.isFingerDownNoUI && !levelState->cameraLocked) {
    Pan(input, finger);
  }
  // A finger at (1, 2) carries at (1, 2.5). This has to be set before Carry, which reads it for
  // plugs and items alike.
  carryPos = finger + carryOffset;
  Carry(input.isFingerUpThisFrame);
}

void GameInputSystem::Pick(Vector2 finger) {
  // Plugs are tried first and with the wider range, so a plug lying over an item wins the press.
  selectedEntity = GetClosestCablePoint(finger, plugPickRange);
  if (selectedEntity.IsNull()) selectedEntity = GetMovable(finger, touchRadius);
  if (!selectedEntity.IsAlive()) return;

  if (selectedEntity.HasComponent<CableComp>()) return selectedEntity.GetComponent<CableComp>().Unplug();
  const Entity item = std::exchange(selectedEntity, Entity::Null);  // Stays unselected if it proves no movable.
  const MovableComp& movable = item.GetComponent<MovableComp>();
  // With its own collider off, the item is not found by the overlap test in CarryItem, which would
  // otherwise always report a blocked place. CarryItem turns it on again at the release.
  movable.boxCollider->SetEnabled(false);
  movable.outline->SetEnabled(true);
  movableEntityStartPos = GetTransform(item).Position();
  selectedEntity = item;
}

void GameInputSystem::Pan(const InputData& input, Vector2 finger) {
  const Bounds area = PanArea();
  Transform& camera = Camera::Main()->GetTransform();
  const Vector3 position = camera.Position();
  // The camera moves against the finger, so the board seems to stick to it: a finger going from x
  // = 3 to x = 2 moves the camera by +1, unless the pan area stops it.
  camera.SetPosition({Clamp(position.x + inputOldPos.x - finger.x, area.Min().x, area.Max().x),
                      Clamp(position.y + inputOldPos.y - finger.y, area.Min().y, area.Max().y), position.z});
  // The camera has moved, so the same screen point now meets the board elsewhere. Keeping `finger`
  // instead would count the camera's own move as finger movement in the next frame.
  inputOldPos = input.InputRayAtZ(0);
}

Bounds GameInputSystem::PanArea() {
  Bounds area;
  movableFilter.ForEach([&](const MovableComp& item) { area.Encapsulate(item.boxCollider->WorldBounds()); });
  // A plug may hang far below its item. The view can then still be centred on it, with a finger's room all round.
  cableFilter.ForEach([&](const CableComp& cable) { area.Encapsulate(cable.particlePositions.back()); });

  const auto boardAt = [](const Vector2& viewportPoint) {
    return PelkoLib::Math::VectorMath::RayToPointAtZ(Camera::Main()->ViewportPointToRay(viewportPoint), 0);
  };
  // The difference of the two view corners is what one screen shows of the board. If that is 10
  // wide, the area grows by 7.5, or 3.75 on each side; this is less than half a screen, so the
  // outermost item or plug stays in view.
  area.size += panMargin * (boardAt({1, 1}) - boardAt({0, 0}));
  return area;
}

void GameInputSystem::Carry(bool released) {
  // An entity destroyed while it was held is skipped here, and the release below still clears it.
  if (selectedEntity.IsAlive()) selectedEntity.HasComponent<CableComp>() ? CarryPlug(released) : CarryItem(released);
  // This comes last because the drop, and StartMerge within it, still read the selection.
  if (released) selectedEntity = Entity::Null;
}

void GameInputSystem::CarryPlug(bool released) {
  CableComp& cable = selectedEntity.GetComponent<CableComp>();
  // The target holds only while the finger does; a released plug is left to the rope, whether or
  // not it finds an outlet below.
  cable.hasTargetPos = !released;
  if (!released) {
    cable.targetPos = OnBoard(carryPos);
    return;
  }

  // Held beyond its reach, the plug hangs short of the finger, and the player sees it there.
  const bool hangs = !cable.Reaches(OnBoard(carryPos));
  const Vector2 dropPos = hangs ? Vector2(cable.particlePositions.back()) : carryPos;
  const Entity outletEntity = GetOutlet(dropPos, touchRadius);
  if (!outletEntity.IsAlive()) return;
  OutletComp& outlet = outletEntity.GetComponent<OutletComp>();
  // Put in, it would pull out at the next rope step and fly off, after knocking out the cable that it replaced.
  if (!cable.Reaches(outlet.plugPos->Position())) return;
  // Where a plug hangs is not where the finger aimed, so it knocks no other out.
  if (hangs && outlet.pluggedCableEntity.IsAlive()) return;
  // The old cable is unplugged before the link is overwritten, since here that link is the only
  // way to reach it.
  if (outlet.pluggedCableEntity.IsAlive()) outlet.pluggedCableEntity.GetComponent<CableComp>().Unplug();
  // The connection is stored on both sides, outlet and cable, and the two have to change together.
  outlet.pluggedCableEntity = selectedEntity;
  cable.outletEntity = outletEntity;
  GameObjectEntity::CreateEntityPooled(*world, *prefabReferences->pluggedParticleEntity,
                                       OnBoard(outlet.plugPos->Position()), Quaternion());
}

void GameInputSystem::CarryItem(bool released) {
  const MovableComp movable = selectedEntity.GetComponent<MovableComp>();
  Transform& item = GetTransform(selectedEntity);
  // The item moves first, so that the overlap test below sees the new place and not last frame's.
  item.SetPosition(OnBoard(carryPos));

  const BoxCollider& box = *movable.boxCollider;
  // The test takes half extents, hence the 0.5: a box 2 wide is passed as 1. The count covers
  // other movables only and is limited by the 16 places of the buffer.
  const int touched = Physics::OverlapBox(box.GetTransform().TransformPoint(box.Center()), box.Size() * 0.5f,
                                          Quaternion(), colliderBuffer, movableMask);
  Entity partner = Entity::Null;
  // The first touched item that can merge is taken, even when others that cannot are touched as
  // well.
  for (int i = 0; i < touched && partner.IsNull(); ++i) {
    // The collider may sit on a child object, so the entity is also searched for among its
    // parents.
    const Entity other = PelGetEntity(*colliderBuffer[i], /*searchParents=*/true);
    if (other.IsAlive() && MergeSystem::CanMerge(other, selectedEntity)) partner = other;
  }
  movable.outline->color = touched == 0       ? prefabReferences->validPlacementOutlineColor
                           : partner.IsNull() ? prefabReferences->nonValidPlacementOutlineColor
                                              : prefabReferences->validMergeOutlineColor;
  if (!released) return;

  // A possible merge comes before a blocked place. An item that touches nothing stays where it was
  // dropped, and one that touches only unsuitable items goes back to where it was picked up.
  if (!partner.IsNull()) {
    StartMerge(partner);
  } else if (touched > 0) {
    item.SetPosition(OnBoard(movableEntityStartPos));
  }
  // Undoes what Pick switched, on every kind of release, so that the item can be found and picked
  // again.
  movable.boxCollider->SetEnabled(true);
  movable.outline->SetEnabled(false);
}

void GameInputSystem::StartMerge(Entity partner) {
  const Vector3 from = GetTransform(selectedEntity).Position();
  const Vector3 to = GetTransform(partner).Position();
  // The held item takes the role of entity1WillBeDestroyed and the one on the board that of
  // entity2. The slide time follows from the distance: 5 units at a speed of 10 take 0.5 seconds.
  world->NewEntity().AddComponent(Merge::MergeComp{.entity1WillBeDestroyed = selectedEntity,
                                                   .entity2 = partner,
                                                   .movementTimer = Timer(Distance(from, to) / mergeSlideSpeed),
                                                   .scaleTimer = Timer(mergePopSeconds),
                                                   .mergeType = MergeSystem::GetMergeType(selectedEntity, partner),
                                                   .entity1StartPos = from,
                                                   .entity2StartPos = to});
}

Entity GameInputSystem::GetClosestCablePoint(Vector2 pos, float range) {
  Nearest<Entity> nearest;
  cableFilter.ForEach([&](Entity entity, const CableComp& cable) {
    const std::vector<Vector3>& positions = cable.particlePositions;
    const Vector3 base = positions.back();
    // The plug is taken as a straight line that continues the last rope segment. If the last two
    // points lie at y = 1 and y = 0.8, the tip is at 0.8 - 1.25 * 0.2 = 0.55. A rope therefore
    // needs at least two points.
    const Vector3 tip = base + plugLengthInSegments * (base - positions[positions.size() - 2]);
    const Vector2 closest = Pelko::PelkoLib::Math::LineMath::GetClosestPointOnLineSegment(OnBoard(pos), base, tip);
    nearest.Offer(entity, Distance(closest, pos));
  });
  // Without any cable the distance is still the largest float, so the result is null.
  return nearest.distance <= range ? nearest.best : Entity::Null;
}

Entity GameInputSystem::GetClosestOverlap(Vector2 pos, float radius, LayerMask mask) {
  Nearest<Ref<Collider>> nearest;
  const int count = Physics::OverlapSphere(OnBoard(pos), radius, colliderBuffer, mask);
  for (const Ref<Collider> collider : std::span(colliderBuffer).first(count)) {
    // The distance is taken to the object's origin, not to its surface, so of two overlapping
    // objects the one whose origin is nearer to `pos` wins, whatever their sizes.
    nearest.Offer(collider, Distance(Vector2(collider->GetTransform().Position()), pos));
  }
  return nearest.best ? PelGetEntity(*nearest.best, /*searchParents=*/true) : Entity::Null;
}

}  // namespace TheGame::Scripts
