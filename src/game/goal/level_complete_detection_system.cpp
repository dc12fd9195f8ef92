/*
 * Moves the goal bar towards the earned share of the money needed and announces the end of the
 * level. Awake empties the bar; Update then raises it by at most one full bar per second, until
 * both the bar and the money are far enough.
 */
#include "game/goal/level_complete_detection_system.h"

#include "game/goal/level_events.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts {
namespace {

constexpr float nearlyFull = 0.95f;
constexpr float endScreenDelay = 0.5f;

}  // namespace

void LevelCompleteBarComp::Describe(TypeBuilder<LevelCompleteBarComp>& type) {
  type.Field("bar", &LevelCompleteBarComp::bar);
}

void LevelCompleteDetectionSystem::Awake() {
  levelCompleteBarFilter.ForEach([](const LevelCompleteBarComp& goal) { goal.bar->SetFillAmount(0); });
}

void LevelCompleteDetectionSystem::Update() {
  const int earned = levelState->nTotalCurrency;
  const int needed = levelSettings->nMoneyNeeded;
  // With a goal of 0 the bar waits for the first payout, and then rises without bound.
  const float share = earned == 0 ? 0 : static_cast<float>(earned) / static_cast<float>(needed);

  levelCompleteBarFilter.ForEach([&](const LevelCompleteBarComp& goal) {
    goal.bar->SetFillAmount(platform::MoveTowards(goal.bar->FillAmount(), share, DTime::deltaTime));
    // Both tests are needed: with 96 of 100 earned the bar can pass 0.95 while the goal is still
    // unmet.
    if (goal.bar->FillAmount() < nearlyFull || earned < needed) return;
    goal.bar->SetFillAmount(1);
    // Switching the system off keeps the event from being sent again next frame.
    active = false;
    SendEvent(LevelCompleteEvent{.delay = endScreenDelay});
  });
}

}  // namespace TheGame::Scripts
