/*
 * Moves touched pickups along a curve to a target and turns each landing into money. An update
 * finds the target once, gives newly touched pickups a CollectedComp, moves the pickups that have
 * one, and then refreshes the counters. The steps share the chest's money in levelState: Fly
 * raises it, and UpdateCounters, which runs after Fly, shows the new sum in the same frame.
 */
#include "game_shell/collectibles/collectible_system.h"

#include <algorithm>

#include "game/saturating.h"
#include "game_shell/player_data.h"
#include "pelkolib/easing/easing.h"
#include "pelkolib/extensions/camera_extensions.h"
#include "pelkolib/math/bezier_math.h"
#include "platform/core/random.h"

namespace PelkoGame::Collectibles {

using namespace platform;
using Pelko::PelkoEcsEngineIntegration::TriggerComp;
using Pelko::PelkoEcsEngineIntegration::TriggerEnteredEventComp;
namespace Easing = Pelko::Tween::Easing;

namespace {

void ShowAmount(CollectibleUIComp& counter, int amount) {
  counter.nCurrentCollected = amount;
  counter.collectibleText->SetText(std::to_string(amount));
}

}  // namespace

void CollectibleSystem::Awake() {
  collectibleUIFilter.ForEach([&](CollectibleUIComp& counter) {
    counter.scaleEffectTimer = Timer(counter.scaleEffectDuration);
    // A completed timer keeps the counter at rest, and the amount stored next is the one
    // UpdateCounters compares with, so a level does not begin with a pop.
    counter.scaleEffectTimer.ForceComplete();
    ShowAmount(counter, Wealth());
  });
}

Vector3 CollectibleSystem::FindTarget() const {
  Vector3 target;
  collectibleCanvasTargetFilter.ForEach([&](const TransformComp& view) {
    target = PelkoLib::PelScreenToWorldPoint(*Camera::Main(), view.transform->Position(), DistanceToCamera);
  });
  // This runs second and overwrites the point found above, which is how a world target wins over a
  // canvas one.
  collectibleTargetFilter.ForEach([&](const TransformComp& view) { target = view.transform->Position(); });
  return target;
}

void CollectibleSystem::StartFlights(const Vector3& target) {
  triggeredCollectibleFilter.ForEach(
      [&](Entity pickup, CollectibleComp&, const TransformComp& view, TriggerEnteredEventComp&) {
        // Without its trigger, a pickup in flight is not touched again and given a second flight.
        pickup.RemoveComponent<TriggerComp>();
        const Vector3 start = view.transform->Position();
        // The bend reaches up to a quarter of the distance, but at least 5: a distance of 40 gives
        // max(10, 5) = 10, and a distance of 8 gives max(2, 5) = 5. Taking the absolute y
        // afterwards keeps the arc from sagging below the midpoint.
        Vector3 bend = Random::InsideUnitSphere() * std::max(0.25f * Distance(start, target), 5.0f);
        bend.y = std::abs(bend.y);
        pickup.AddComponent(
            CollectedComp{.startPos = start, .midPos = (start + target) / 2.0f + bend, .timer = Timer(FlyDuration)});
      });
}

void CollectibleSystem::Fly(const Vector3& target) {
  collectedFilter.ForEach(
      [&](Entity pickup, const CollectibleComp& collectible, const TransformComp& view, CollectedComp& flight) {
        // The end is worked out anew each frame, so the flight follows a moving target, while
        // startPos and midPos stay as they were at the touch. Subtracting the rotated pivot makes
        // the pivot land on the target: with no rotation, target y 5 and pivot y 1, the pickup
        // itself ends at y 4.
        const Vector3 end = target - view.transform->Rotation() * collectible.pivotLocalPos;
        flight.timer.Update(DTime::deltaTime);
        const float t = Easing::SmoothStart2(flight.timer.NormalizedTime());
        // midPos serves as both inner control points of the curve, which pulls it strongly towards
        // the bend.
        view.transform->SetPosition(
            Templates::Spline::BezierMath::GetPoint(flight.startPos, flight.midPos, flight.midPos, end, t));
        if (!flight.timer.Done()) return;
        levelState->nChestCurrency = TheGame::Saturating::Add(levelState->nChestCurrency, 1);
        pickup.Destroy();
      });
}

void CollectibleSystem::UpdateCounters() {
  collectibleUIFilter.ForEach([&](CollectibleUIComp& counter) {
    if (const int amount = Wealth(); amount != counter.nCurrentCollected) {
      ShowAmount(counter, amount);
      counter.scaleEffectTimer.Restart();
    }
    // The check comes before the timer's update, so the frame in which the timer runs out still
    // sets the final scale of 1.
    if (counter.scaleEffectTimer.Done()) return;
    counter.scaleEffectTimer.Update(DTime::deltaTime);
    // The pop starts at full size and shrinks: an eased progress of 0 gives 1.25, 0.75 gives
    // 1.0625, and 1 gives 1.
    const Vector3 scale(Lerp(HitScale, 1.0f, Easing::SmoothStop2(counter.scaleEffectTimer.NormalizedTime())));
    counter.collectibleIconRectTransform->SetLocalScale(scale);
    counter.textRectTransform->SetLocalScale(scale);
  });
}

int CollectibleSystem::Wealth() const {
  return TheGame::Saturating::Add(PlayerData::Currency(), levelState->nChestCurrency);
}

}  // namespace PelkoGame::Collectibles
