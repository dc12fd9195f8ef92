/*
 * Runs a scripted lesson as a coroutine and animates a pointing hand beside it. Start checks what
 * the lesson depends on and launches CTutorial only if nothing is missing. The coroutine sets
 * where the hand starts and ends and toggles its finger, while Update moves the hand between those
 * positions. Lessons advance by watching shared state: the money earned, whether power flows, and
 * how many outlets and devices exist. Between lessons the coroutine rewrites the currency, a price
 * and the goal in place.
 */
#include "game/tutorial/tutorial_system.h"

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "ecs_engine_integration/transform/filter_extensions.h"
#include "game/cable/cable_comp.h"
#include "pelkolib/coroutines/wait.h"
#include "pelkolib/easing/easing.h"
#include "pelkolib/math/bezier_math.h"
#include "platform/core/log.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts::Tutorial {

using namespace platform;
using namespace Pelko::PelkoEcsEngineIntegration;
using Cable::CableComp;
using Device::DeviceComp;
namespace Wait = PelkoLib::Coroutines::Wait;

namespace {

constexpr int firstLessonMoney = 10;
constexpr int secondPrice = 30;
constexpr int finalGoal = 60;

constexpr float handDepth = -0.5f;
constexpr float pressedScale = 0.9f;
constexpr float dragShareOfCycle = 0.75f;

/// Straight from start to end, pressed; then lifted, and back on an arc that sags below the line.
void MoveHand(DragTutorialFingerComp& hand, Transform& transform) {
  hand.timer.UpdateLooped(DTime::deltaTime);
  const float t = hand.timer.NormalizedTime();
  const Vector3 start(Vector2(hand.startPos), handDepth);
  const Vector3 end(Vector2(hand.endPos), handDepth);

  const bool dragging = t < dragShareOfCycle;
  hand.finger->GetTransform().SetLocalScale(Vector3(dragging ? pressedScale : 1));
  // Dividing by the share stretches the drag over its whole part of the cycle: at t = 0.375 the
  // hand is halfway.
  if (dragging) return transform.SetPosition(Lerp(start, end, t / dragShareOfCycle));

  // Perpendicular to the drag and equally long, then turned so that it does not point up. A drag
  // from (0, 0) to (4, 0) gives (0, 4), flipped to (0, -4), which puts the control point at (2,
  // -1).
  Vector3 sideways(start.y - end.y, end.x - start.x, 0);
  if (sideways.y > 0) sideways = -sideways;
  const Vector3 control = (start + end) / 2.0f + 0.25f * sideways;
  const float returned = Pelko::Tween::Easing::SmoothStop2((t - dragShareOfCycle) / (1 - dragShareOfCycle));
  transform.SetPosition(PelkoGame::Templates::Spline::BezierMath::GetPoint(end, control, control, start, returned));
}

}  // namespace

void DragTutorialFingerComp::Describe(TypeBuilder<DragTutorialFingerComp>& type) {
  type.Field("startPos", &DragTutorialFingerComp::startPos)
      .Field("endPos", &DragTutorialFingerComp::endPos)
      .Field("timer", &DragTutorialFingerComp::timer)
      .Field("finger", &DragTutorialFingerComp::finger);
}

void TutorialSystem::Start() {
  active = levelSettings->tutorial;
  if (!active) return;
  // Must come before the coroutine starts, which uses the second price, the cables and the fingers
  // without testing for them.
  if (const char* missing = FindWhatIsMissing()) {
    Log::Error("The tutorial is switched off: {}", missing);
    active = false;
    return;
  }
  StartCoroutine(CTutorial());
}

// Returns null when everything is there. Later findings overwrite earlier ones, so one reason is
// reported at a time; it is a string literal, which nobody has to free.
const char* TutorialSystem::FindWhatIsMissing() {
  const char* missing = levelSettings->prices.size() < 2 ? "the level lists fewer than two prices" : nullptr;
  deviceFilter.ForEach([&](const DeviceComp& device) {
    if (!device.cableEntity.IsAlive() || !device.cableEntity.HasComponent<CableComp>())
      missing = "a device has no cable";
  });
  tutorialFingerFilter.ForEach([&](const DragTutorialFingerComp& hand, const TransformComp&) {
    if (!hand.finger) missing = "a hand has no finger";
  });
  return missing;
}

void TutorialSystem::Update() {
  tutorialFingerFilter.ForEach(
      [](Entity, DragTutorialFingerComp& hand, const TransformComp& view) { MoveHand(hand, *view.transform); });
  if (lockInput) inputFilter.ForEach([](InputListenerComp& listener) { listener.input = {}; });
}

Coroutine TutorialSystem::CTutorial() {
  // The length of the gesture is fixed here from the first distance; later lessons only move its
  // ends.
  SetupTutorialFinger(GetPlugPos(), GetSourceOutletPos());
  for (;;) {
    // Read again each frame, so that the hand follows the plug as it moves.
    UpdateTutorialFingerPositions(GetPlugPos(), GetSourceOutletPos());
    ShowFinger(!powerState->generatingPower);
    if (levelState->nTotalCurrency >= firstLessonMoney) break;
    co_yield nextFrame;
  }

  while (outletFilter.NumberOfEntities() != 2) co_yield nextFrame;
  // The pair is taken once, while both exist, so a merge shows as one of these two entities dying.
  const std::vector<Entity> outlets = Entities(outletFilter);
  co_yield Wait::Seconds(0.5f);
  ShowFinger(true);
  while (PointFromSecondToFirst(outlets)) co_yield nextFrame;
  ShowFinger(false);
  levelState->nChestCurrency = 0;
  // The index is in range because Start goes no further with fewer than two prices.
  levelSettings->prices.at(1) = secondPrice;

  while (deviceFilter.NumberOfEntities() != 2) co_yield nextFrame;
  ShowFinger(true);
  const std::vector<Entity> devices = Entities(deviceFilter);
  while (PointFromSecondToFirst(devices)) co_yield nextFrame;
  ShowFinger(false);
  // Earnings from the lessons are wiped before the goal is set, so the 60 has to be earned afresh.
  levelState->nTotalCurrency = 0;
  levelState->nChestCurrency = 0;
  levelSettings->nMoneyNeeded = finalGoal;
  co_yield nextFrame;
}

/// False once either is gone: the two have merged.
bool TutorialSystem::PointFromSecondToFirst(const std::vector<Entity>& pair) {
  if (!pair[0].IsAlive() || !pair[1].IsAlive()) return false;
  UpdateTutorialFingerPositions(GetTransform(pair[1]).Position(), GetTransform(pair[0]).Position());
  return true;
}

void TutorialSystem::SetupTutorialFinger(const Vector3& startPos, const Vector3& endPos) {
  UpdateTutorialFingerPositions(startPos, endPos);
  tutorialFingerFilter.ForEach(
      [&](DragTutorialFingerComp& hand, const TransformComp&) { hand.timer = Timer(Distance(startPos, endPos)); });
}

void TutorialSystem::UpdateTutorialFingerPositions(const Vector3& startPos, const Vector3& endPos) {
  tutorialFingerFilter.ForEach([&](DragTutorialFingerComp& hand, const TransformComp&) {
    hand.startPos = startPos;
    hand.endPos = endPos;
  });
}

void TutorialSystem::ShowFinger(bool show) {
  tutorialFingerFilter.ForEach([&](DragTutorialFingerComp& hand, const TransformComp&) {
    // Restarts only when the finger appears. The first lesson calls this every frame, and
    // restarting each time would hold the hand at its start.
    if (show && !hand.finger->ActiveSelf()) hand.timer.Restart();
    hand.finger->SetActive(show);
  });
}

// With several devices the last one visited wins. Relies on each device having a live cable, which
// FindWhatIsMissing checks at the start.
Vector3 TutorialSystem::GetPlugPos() {
  Vector3 plug;
  deviceFilter.ForEach(
      [&](const DeviceComp& device) { plug = device.cableEntity.GetComponent<CableComp>().particlePositions.back(); });
  return plug;
}

Vector3 TutorialSystem::GetSourceOutletPos() {
  Vector3 socket;
  outletFilter.ForEach([&](const Outlet::OutletComp& outlet) { socket = outlet.plugPos->Position(); });
  return socket;
}

}  // namespace TheGame::Scripts::Tutorial
