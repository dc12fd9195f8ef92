#include "game_shell/monkey/monkey.h"

#include "game/cable/cable_comp.h"
#include "game/input/movable_comp.h"
#include "game/merge/merge_system.h"
#include "game/power/outlet_comps.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "support/game/player.h"

namespace test {

using namespace platform;
using namespace TheGame::Scripts;
using Pelko::Ecs::Entity;
using PelkoGame::States;

namespace {

/// Where the pointer is when it holds something at that entity's place.
Vector2 PixelUnder(Entity entity) { return Player::PixelOf(Player::PositionOf(entity) - Vector2(0, 0.5f)); }

}  // namespace

void Monkey::Play(int frameCount) {
  for (const int end = frames + frameCount; frames < end;) MakeAMove();
}

void Monkey::MakeAMove() {
  // Left to chance alone, it would spend most of its time behind a menu.
  const bool menuIsOpen = game.State() == States::Paused || game.State() == States::LevelCompleted;
  if (menuIsOpen && !OneIn(4)) return ClickAButton();

  // The draws are made one statement at a time, since the order of a call's arguments is the compiler's choice.
  const int move = Below(20);
  if (move < 9) {
    DragAPlug();
  } else if (move < 12) {
    const Vector2 item = Any<MovableComp>();
    const Vector2 belowAnOutlet = Any<Outlet::OutletComp>() - Vector2(60, 120);
    Drag(item, OneIn(4) ? Anywhere() : OneIn(3) ? Any<MovableComp>() : belowAnOutlet);
  } else if (move < 13) {
    DragOntoTwin();
  } else if (move < 15) {
    const Vector2 from = Anywhere();
    Drag(from, OneIn(2) ? from : Anywhere());
  } else if (move < 17) {
    ClickAButton();
  } else {
    Wait(Below(40));
  }
}

void Monkey::Drag(const Vector2& from, const Vector2& to) {
  Input::Get().MovePointer(from);
  SetHeld(true);
  for (int step = 1, steps = 1 + Below(8); step <= steps; ++step) {
    Input::Get().MovePointer(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Wait(1);
  }
  SetHeld(false);
}

/// Mostly to an outlet that the cable can reach, or there would seldom be any power.
void Monkey::DragAPlug() {
  const std::vector<Entity> cables = game.EntitiesWith<Cable::CableComp>();
  if (cables.empty()) return;
  const auto& cable = cables[Below(cables.size())].GetComponent<Cable::CableComp>();
  std::vector<Entity> outlets = game.EntitiesWith<Outlet::OutletComp>();
  if (!OneIn(4)) {
    std::erase_if(outlets, [&](Entity outlet) {
      return Distance(Player::PositionOf(outlet), Vector2(cable.particlePositions.front())) > cable.Reach();
    });
  }
  const Vector2 to = outlets.empty() || OneIn(8) ? Anywhere() : PixelUnder(outlets[Below(outlets.size())]);
  Drag(Player::PixelOf(cable.particlePositions.back()), to);
}

void Monkey::DragOntoTwin() {
  const std::vector<Entity> items = game.EntitiesWith<MovableComp>();
  if (items.empty()) return;
  const Entity item = items[Below(items.size())];
  for (const Entity twin : items) {
    if (twin != item && Merge::MergeSystem::CanMerge(item, twin)) return Drag(PixelUnder(item), PixelUnder(twin));
  }
}

void Monkey::ClickAButton() {
  const std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
  Input::Get().MovePointer(buttons.empty() ? Anywhere()
                                           : Vector2(buttons[Below(buttons.size())]->GetTransform().Position()));
  SetHeld(true);
  SetHeld(false);
}

/// Now and then no frame follows, so that a frame sees a press and a release together, in either order.
void Monkey::SetHeld(bool held) {
  Input::Get().SetPointerHeld(held);
  Wait(OneIn(10) ? 0 : 1);
}

void Monkey::Wait(int frameCount) {
  for (int i = 0; i < frameCount; ++i, ++frames) {
    Input::Get().SetKeyHeld(Key::Space, OneIn(150));
    const float oddTimes[] = {0, 1e-6f, 1 / 3.0f, Between(0, 1 / 3.0f)};
    const float frameTime = OneIn(4) ? oddTimes[Below(std::size(oddTimes))] : RunningGame::frameTime;
    game.engine.RunFrame(frameTime);
    afterFrame(frameTime);
  }
}

/// Outside the window too.
Vector2 Monkey::Anywhere() {
  const float margin = OneIn(4) ? 1 : 0;
  const float x = Between(-margin, 1 + margin);
  return Vector2(x, Between(-margin, 1 + margin)) * Device::Get().ScreenSize();
}

template <class Comp>
Vector2 Monkey::Any() {
  const std::vector<Entity> entities = game.EntitiesWith<Comp>();
  return entities.empty() ? Anywhere() : PixelUnder(entities[Below(entities.size())]);
}

}  // namespace test
