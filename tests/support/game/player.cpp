/*
 * Turns actions on the board into pointer movements and frames of the running game. The pointer's
 * place and whether it is held live in Input between calls, so a grab leaves it held, moves carry
 * the item along, and Release lets go. Pointer movements go through PointAtPixel, which refuses
 * pixels off the screen. Board points and pixels are converted through the main camera as it
 * stands at that moment.
 */
#include "support/game/player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/input/game_input_system.h"
#include "game/power/outlet_comps.h"
#include "pelkolib/math/vector_math.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace test {

using namespace platform;
using namespace TheGame::Scripts;
using Pelko::PelkoEcsEngineIntegration::GetGameObject;
using Pelko::PelkoEcsEngineIntegration::GetTransform;

namespace {

constexpr float pixelsPerFrame = 24;
// What is carried rides this far above the pointer: to bring it to (2, 3), CarryTo moves the
// pointer to (2, 2.5).
const Vector2 carryOffset{0, 0.5f};

bool IsOnScreen(const Vector2& pixel) { return Rect{{}, Device::Get().ScreenSize()}.Contains(pixel); }

}  // namespace

void Player::PointAtPixel(const Vector2& pixel) {
  if (!IsOnScreen(pixel)) throw std::runtime_error(fmt::format("pixel {}, {} is off the screen", pixel.x, pixel.y));
  Input::Get().MovePointer(pixel);
}

void Player::PressPixel(const Vector2& pixel) {
  PointAtPixel(pixel);
  Input::Get().SetPointerHeld(true);
  game.RunFrames();
}

void Player::Release() {
  Input::Get().SetPointerHeld(false);
  game.RunFrames();
}

void Player::MoveTo(const Vector2& point) {
  // The target is turned into a pixel once, so it stays put on the screen even if the camera moves
  // during the drag. A way of 60 pixels takes three frames, of 24, 24 and 12; the loop ends only
  // on exact equality, so the last step has to land on the target itself.
  for (const Vector2 target = PixelOf(point); Input::Get().PointerPosition() != target; game.RunFrames()) {
    PointAtPixel(MoveTowards(Input::Get().PointerPosition(), target, pixelsPerFrame));
  }
}

void Player::CarryTo(const Vector2& point) { MoveTo(point - carryOffset); }

void Player::GrabPlug(Entity item) {
  const Entity cable = CableOf(item);
  // The plug is the last particle of the cable. It is read afresh at each call because the rope
  // may move from frame to frame.
  const auto plug = [&] { return Vector2(cable.GetComponent<Cable::CableComp>().particlePositions.back()); };
  const auto inReach = [&] { return IsOnScreen(PixelOf(plug())) && WouldPick(plug()) == cable; };
  if (!game.RunUntil(inReach, 5)) throw std::runtime_error("cannot get at the plug of " + GetGameObject(item)->name);
  // No frame runs between the check and this reading, so the spot pressed is the one found to be
  // in reach.
  Press(plug());
}

void Player::GrabItem(Entity item) {
  for (const Vector2& offset :
       {Vector2(0, -0.5f), Vector2(0, 0), Vector2(-0.7f, 0), Vector2(0.7f, 0), Vector2(0, 0.5f)}) {
    // WouldPick names a cable before an item, so a spot too near a cable is passed over and the
    // next offset is tried.
    if (const Vector2 spot = PositionOf(item) + offset; WouldPick(spot) == item) return Press(spot);
  }
  throw std::runtime_error("cannot get at " + GetGameObject(item)->name);
}

void Player::Plug(Entity item, Entity outlet) {
  GrabPlug(item);
  CarryTo(PositionOf(outlet));
  game.RunFrames(3);
  Release();
  const Entity cable = CableOf(item);
  // Release has already run a frame, so the outlet shows whether it kept the plug; the rest only
  // gathers facts for the message.
  if (outlet.GetComponent<Outlet::OutletComp>().pluggedCableEntity == cable) return;
  const auto& rope = cable.GetComponent<Cable::CableComp>();
  const float distance =
      Distance(rope.startPosTransform->Position(), outlet.GetComponent<Outlet::OutletComp>().plugPos->Position());
  const Ref<Transform> owner = GetTransform(outlet).Parent();
  const std::string where = (owner ? owner->GetObject().name + "/" : "") + GetGameObject(outlet)->name;
  throw std::runtime_error(
      fmt::format("the plug of {} did not go into {}: the outlet is {:.3f} from where the cable "
                  "starts, and the cable reaches {:.3f}",
                  GetGameObject(item)->name, where, distance, rope.Reach()));
}

void Player::Drag(Entity item, const Vector2& to) {
  GrabItem(item);
  CarryTo(to);
  Release();
}

void Player::Merge(Entity item, Entity partner) {
  Drag(item, PositionOf(partner));
  game.RunFrames(8);
}

void Player::Pan(const Vector2& offset) {
  const Vector2 screen = Device::Get().ScreenSize();
  // The board follows the finger, so the stroke runs against the camera's movement: at 50 pixels
  // to the unit, an offset of (2, 0) needs a stroke of (-100, 0).
  const Vector2 stroke = PixelOf({}) - PixelOf(offset);
  for (float y = 10; y < screen.y; y += 20) {
    for (float x = 10; x < screen.x; x += 20) {
      const Vector2 start(x, y);
      // The stroke must also end on the screen, and it must begin on neither an interface element
      // nor anything that can be picked up, or the press would act on that instead.
      if (!IsOnScreen(start + stroke) || EventSystem::ObjectAt(start) || WouldPick(PointAt(start)).IsAlive()) continue;
      PressPixel(start);
      MoveTo(PointAt(start + stroke));
      return Release();
    }
  }
  throw std::runtime_error("there is no room for that stroke");
}

void Player::Click(std::string_view name) {
  const Ref<SceneObject> element = Scene::Find(name);
  if (!element) throw std::runtime_error("there is no " + std::string(name) + " to click");
  // The element's position is used as a pixel without going through the camera.
  PressPixel(element->GetTransform().Position());
  Release();
}

Player::Entity Player::WouldPick(const Vector2& point) const {
  auto& input = *game.Controller().manager->GetSystem<GameInputSystem>();
  // The cable is asked for first, so an item with a cable close by is reported as that cable.
  const Entity cable = input.GetClosestCablePoint(point, 0.5f);
  return cable.IsAlive() ? cable : input.GetMovable(point, 0.25f);
}

bool Player::SeesWhole(const Rect& area) {
  const auto between = [](const Vector2& min, const Vector2& max) { return Rect{min, max - min}; };
  const Rect pixels = between(PixelOf(area.min), PixelOf(area.Max()));
  const Rect screen{{}, Device::Get().ScreenSize()};
  return screen.Contains(pixels.min) && screen.Contains(pixels.Max()) &&
         std::ranges::none_of(Scene::FindAll<Image>(), [&](Ref<Image> image) {
           const RectTransform& rect = *image->GetObject().Get<RectTransform>();
           const Rect covered = between(rect.TransformPoint({rect.LocalRect().min, 0}),
                                        rect.TransformPoint({rect.LocalRect().Max(), 0}));
           // Images without height cover nothing. The comparisons are strict, so touching is not
           // covering: an area from 100 to 200 is clear of an image from 200 to 300.
           return covered.size.y > 0 && pixels.min.x < covered.Max().x && covered.min.x < pixels.Max().x &&
                  pixels.min.y < covered.Max().y && covered.min.y < pixels.Max().y;
         });
}

bool Player::SeesNothingOf(const Rect& area) {
  const Vector2 min = PixelOf(area.min);
  const Vector2 max = PixelOf(area.Max());
  const Vector2 screen = Device::Get().ScreenSize();
  // Lying beyond one edge is enough, and an area that just touches the edge from outside counts as
  // unseen.
  return max.x <= 0 || max.y <= 0 || min.x >= screen.x || min.y >= screen.y;
}

Vector2 Player::PointAt(const Vector2& pixel) {
  // The board is the plane z = 0, so the point is where the ray through the pixel meets it.
  return PelkoLib::Math::VectorMath::RayToPointAtZ(Camera::Main()->ScreenPointToRay(pixel), 0);
}

Vector2 Player::PixelOf(const Vector2& point) { return Camera::Main()->WorldToScreenPoint({point, 0}); }
Vector2 Player::PositionOf(Entity entity) { return GetTransform(entity).Position(); }

Player::Entity Player::CableOf(Entity item) {
  // Each step is dereferenced unchecked, so the item must have a cable among its children.
  return GetGameObject(item)
      ->GetInChildren<Cable::CableSerialized>()
      ->GetObject()
      .Get<TheGame::GameObjectEntity>()
      ->entity;
}

Player::Entity Player::OutletOf(Entity item, int index) {
  using namespace Outlet;
  // An item without a SourceOutletComp must have a MultiOutletComp. An index out of range throws
  // if the list is a standard container.
  return (item.HasComponent<SourceOutletComp>() ? item.GetComponent<SourceOutletComp>().outlets
                                                : item.GetComponent<MultiOutletComp>().outlets)
      .at(index);
}

}  // namespace test
