/*
 * Matches taps against a fixed left and right sequence and opens the console once the whole of it
 * has been entered. DevWindowSystem and DevWindowListener each feed a TapSequence of their own, so
 * their progress is separate.
 */
#include "game_shell/console/dev_window_openers.h"

#include "game_shell/console/dev_window.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/types/type_builder.h"

namespace PelkoGame::DeveloperWindow {

using namespace platform;

TapSequence::TapSequence() {
  // at() throws if fewer than six letters are configured, and a letter other than L counts as
  // right.
  for (std::size_t i = 0; i < sequence.size(); ++i) sequence[i] = ConsoleSettings::Taps().at(i) == 'L' ? left : right;
}

void TapSequence::Update() {
  const Vector2 point = Input::Get().PointerPosition() / Device::Get().ScreenSize();
  if (devWindow || !Input::Get().PointerPressed() || point.y <= 0.5f) return;

  const int side = point.x < 0.5f ? left : right;
  stepIdx = side == sequence[stepIdx] ? stepIdx + 1 : 0;
  if (stepIdx < sequence.size()) return;

  // Going back to 0 before the window is asked for keeps sequence[stepIdx] in range, even when no
  // window comes.
  stepIdx = 0;
  if (const Ref<DevWindow> window = DevWindow::Instance()) devWindow = window->GetObject();
}

Coroutine DevWindowListener::Listen() {
  for (TapSequence taps; !taps.ConsoleIsOpen(); taps.Update()) co_yield nextFrame;
}

}  // namespace PelkoGame::DeveloperWindow
