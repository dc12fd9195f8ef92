#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/cable/cable_comp.h"
#include "game/constants/physics_layers.h"
#include "game/device/device_comps.h"
#include "game/input/movable_comp.h"
#include "game/level/prefab_references.h"
#include "game/power/power_state.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/text_parsing.h"
#include "platform/input/device.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "support/game/game_fixture.h"
#include "support/game/solutions.h"
#include "support/matchers.h"
#include "support/test_display.h"
#include "tween/tween_system.h"

namespace PelkoGame {
namespace {

using namespace platform;
using namespace TheGame::Scripts;
using Pelko::PelkoEcsEngineIntegration::GetTransform;
using test::Player;
using TheGame::Scripts::Device::DeviceComp;

/// The living entities of the scene's objects that have a `Comp`.
template <class Comp>
std::vector<Entity> EntitiesWith() {
  std::vector<Entity> entities;
  for (const Ref<GameObjectEntity> view : Scene::FindAll<GameObjectEntity>()) {
    if (view->entity.IsAlive() && view->entity.HasComponent<Comp>()) entities.push_back(view->entity);
  }
  return entities;
}

struct Thing {
  std::string name;
  Rect area;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Rect Between(const Vector2& min, const Vector2& max) { return {min, max - min}; }

/// Where a label's letters can be: in its box, or, without one, about as wide as they are.
Rect AreaOf(const WorldLabel& label) {
  const Vector2 centre = label.GetTransform().Position();
  const Vector2 size = label.size.x > 0
                           ? label.size
                           : Vector2(0.6f * label.fontSize * static_cast<float>(label.Text().size()), label.fontSize);
  return Between(centre - size / 2.0f, centre + size / 2.0f);
}

std::vector<Thing> ItemsAndPlugs() {
  std::vector<Thing> things;
  for (const Ref<BoxCollider> box : Scene::FindAll<BoxCollider>()) {
    if (!box->Running() || box->GetObject().layer != PhysicsLayers::MovableLayer()) continue;
    things.push_back({box->GetObject().name, Between(box->WorldBounds().Min(), box->WorldBounds().Max())});
  }
  for (const Entity entity : EntitiesWith<Cable::CableComp>()) {
    const auto& cable = entity.GetComponent<Cable::CableComp>();
    const Vector2 plug = cable.particlePositions.back();
    const std::string& owner = Pelko::PelkoEcsEngineIntegration::GetGameObject(cable.ownerEntity)->name;
    things.push_back({"the plug of " + owner, Between(plug - Vector2(0.3f, 0.7f), plug + Vector2(0.3f, 0))});
  }
  return things;
}

Ref<const Transform> RootOf(Ref<const Transform> part) {
  while (part->Parent()) part = part->Parent();
  return part;
}

/// The name of the piece that it is part of: of what lies on the board, or of what was brought onto it.
std::string PieceOf(const Transform& part) {
  const Ref<const Transform> board = RootOf(&Camera::Main()->GetTransform());
  Ref<const Transform> piece = &part;
  while (piece->Parent() && piece->Parent() != board) piece = piece->Parent();
  return piece->GetObject().name;
}

class LevelTest : public test::GameFixture, public testing::WithParamInterface<int> {
 protected:
  /// Levels whose idea is to look around the board, which is larger than the screen.
  static bool LooksAround() { return GetParam() == 14 || GetParam() == 22; }

  /// A phone held upright and on its side.
  static constexpr std::array<std::pair<int, int>, 2> bothWays{{{540, 960}, {960, 540}}};

  static void UseScreen(int width, int height) {
    platform::Device::Get().screenWidth = width;
    platform::Device::Get().screenHeight = height;
  }

  void Open() {
    game.OpenLevel(GetParam());
    game.RunFrames(30);
    began = Time::Now();
  }
  float Elapsed() const { return static_cast<float>(Time::Now() - began); }
  bool WinsWithin(float seconds) {
    return game.RunUntil([&] { return game.State() == States::LevelCompleted; }, seconds - Elapsed());
  }

  /// Each device into the nearest free outlet of a source in its reach, and nothing else.
  void PlayLazily() {
    for (const Entity device : EntitiesWith<DeviceComp>()) {
      const auto& cable = Player::CableOf(device).GetComponent<Cable::CableComp>();
      Entity nearest = Entity::Null;
      float distance = cable.Reach();
      for (const Entity source : EntitiesWith<Outlet::SourceOutletComp>()) {
        for (const Entity outlet : source.GetComponent<Outlet::SourceOutletComp>().outlets) {
          const float away = Distance(Player::PositionOf(outlet), Vector2(cable.particlePositions.front()));
          if (away >= distance || outlet.GetComponent<Outlet::OutletComp>().pluggedCableEntity.IsAlive()) continue;
          nearest = outlet;
          distance = away;
        }
      }
      if (nearest.IsAlive()) player.Plug(device, nearest);
    }
  }

  /// Strokes the board toward `point` until `done`, or until the view goes no further.
  void PanToward(const Vector2& point, const std::function<bool()>& done) {
    for (int strokes = 0; strokes < 20 && !done(); ++strokes) {
      const Vector2 before = ViewCentre();
      const Vector2 way = point - before;
      if (Length(way) < 0.01f) return;
      player.Pan(way * std::min(1.0f, 3.0f / Length(way)));
      if (Distance(ViewCentre(), before) < 0.01f) return;
    }
  }

  /// The farthest place toward `direction` at which `piece` is whole in view: the board's corner, if the direction
  /// is diagonal.
  Vector2 FarthestToward(const Vector2& direction, Entity piece) {
    PanToward(ViewCentre() + 1000.0f * direction, [] { return false; });
    const Vector2 screen = platform::Device::Get().ScreenSize();
    const Vector2 corner = Player::PointAt({direction.x > 0 ? screen.x : 0, direction.y > 0 ? screen.y : 0});
    return corner - direction * RoomOf(piece);
  }

  /// From screen to screen, each time to the free spot nearest `to` at which the piece and the finger stay on the
  /// screen, as the outline tells, and where the piece has not stood before: past pieces in the way, it goes round.
  void Carry(Entity piece, const Vector2& to) {
    const Color free = game.Shared<PrefabReferences>().validPlacementOutlineColor;
    std::vector<Vector2> stood;
    for (int hops = 0; hops < 20 && Distance(Player::PositionOf(piece), to) > 0.01f; ++hops) {
      const Vector2 from = stood.emplace_back(Player::PositionOf(piece));
      PanToward(from, [&] { return Distance(ViewCentre(), from) < 0.05f; });
      // The finger is half a unit below what it carries.
      const Vector2 room = glm::max(RoomOf(piece), Vector2(0, 0.5f + pieceRoom));
      const Vector2 low = Player::PointAt({}) + room;
      const Vector2 high = Player::PointAt(platform::Device::Get().ScreenSize()) - room;
      std::vector<Vector2> spots;
      for (float x = 0; x <= 1; x += 0.125f) {
        for (float y = 0; y <= 1; y += 0.125f) spots.push_back(glm::mix(low, high, Vector2(x, y)));
      }
      std::erase_if(spots, [&](const Vector2& spot) {
        return std::ranges::any_of(stood, [&](const Vector2& before) { return Distance(spot, before) < 0.5f; });
      });
      spots.push_back(glm::clamp(to, low, high));
      std::ranges::sort(spots, {}, [&](const Vector2& spot) { return Distance(spot, to); });
      player.GrabItem(piece);
      const bool moved = std::ranges::any_of(spots, [&](const Vector2& spot) {
        player.CarryTo(spot);
        game.RunFrames();
        return piece.GetComponent<MovableComp>().outline->color == free;
      });
      if (!moved) player.CarryTo(from);
      player.Release();
      if (!moved) return;
    }
  }

  /// Pans to each plug in turn, which must then be whole in view with room for a finger around it.
  void ExpectEveryPlugCanBePannedIntoView(const std::string& when) {
    for (const Entity entity : EntitiesWith<Cable::CableComp>()) {
      const auto& cable = entity.GetComponent<Cable::CableComp>();
      const Vector2 plug = cable.particlePositions.back();
      const Vector2 finger(0.5f);
      const Rect area = Between(plug - Vector2(0.3f, 0.7f) - finger, plug + Vector2(0.3f, 0) + finger);
      PanToward(area.Center(), [&] { return Player::SeesWhole(area); });
      EXPECT_TRUE(Player::SeesWhole(area)) << "the plug of " << PieceOf(GetTransform(cable.ownerEntity)) << " " << when;
    }
  }

  double began = 0;

 private:
  static constexpr float pieceRoom = 0.2f;

  static Vector2 ViewCentre() { return Player::PointAt(platform::Device::Get().ScreenSize() / 2.0f); }
  /// How far from its position the piece reaches, and a little more.
  static Vector2 RoomOf(Entity piece) {
    const Bounds box = piece.GetComponent<MovableComp>().boxCollider->WorldBounds();
    return Vector2(box.Extents()) + glm::abs(Vector2(box.center) - Player::PositionOf(piece)) + pieceRoom;
  }
};

TEST_P(LevelTest, ItsSolutionWinsInGoodTimeAndLazinessDoesNot) {
  Open();
  test::Play(game, test::SolutionOf(GetParam()));
  for (const Entity entity : EntitiesWith<DeviceComp>()) {
    // A device pays at most once a frame, so any more power would be wasted.
    const DeviceComp& device = entity.GetComponent<DeviceComp>();
    const float power = game.Shared<Power::PowerState>().PowerOf(device.cableEntity).value_or(0);
    EXPECT_LT(power * game.frameTime, device.powerNeeded.Duration());
  }
  ASSERT_TRUE(WinsWithin(120));
  const float solved = Elapsed();
  EXPECT_GE(solved, 15);
  RecordProperty("solutionSeconds", static_cast<int>(solved));

  if (GetParam() < 4) return;
  Open();
  PlayLazily();
  EXPECT_FALSE(WinsWithin(2.5f * solved));
  RecordProperty("lazyPercentOfGoal", 100 * game.Shared<LevelState>().nTotalCurrency / game.Settings().nMoneyNeeded);
}

// A cable near its full reach looks no different from a slack one, so the player cannot judge whether it will do.
TEST_P(LevelTest, NoMoveOfItsSolutionNeedsMoreThanNinetyPercentOfACablesReach) {
  std::map<std::string, float> mostStretched;
  Open();
  for (const std::string& move : Split(test::SolutionOf(GetParam()), ';')) {
    test::Play(game, move);
    for (const Entity entity : EntitiesWith<Cable::CableComp>()) {
      const auto& cable = entity.GetComponent<Cable::CableComp>();
      if (!cable.outletEntity.IsAlive()) continue;
      const Vector3 plugPoint = cable.outletEntity.GetComponent<Outlet::OutletComp>().plugPos->Position();
      float& most = mostStretched[PieceOf(GetTransform(cable.ownerEntity))];
      most = std::max(most, Distance(cable.startPosTransform->Position(), plugPoint) / cable.Reach());
    }
  }
  EXPECT_FALSE(mostStretched.empty());
  for (const auto& [owner, share] : mostStretched) EXPECT_LE(share, 0.9f) << "the cable of " << owner;
}

// The chest's camera glides to where the item lands; a long glide takes the player's whole setup off the screen.
TEST_P(LevelTest, TheChestsCameraGlidesByAThirdOfTheViewAtMost) {
  UseScreen(540, 960);
  Open();
  const Vector2 screen = platform::Device::Get().ScreenSize();
  const float viewWidth = Player::PointAt({screen.x, screen.y / 2}).x - Player::PointAt({0, screen.y / 2}).x;
  const Transform& camera = Camera::Main()->GetTransform();
  const Entity cameraEntity = camera.GetObject().Get<TheGame::GameObjectEntity>()->entity;
  std::optional<Vector2> glideStart;
  std::vector<float> glides;
  game.afterFrame = [&] {
    const bool gliding = cameraEntity.HasComponent<Pelko::Tween::TweenComp>();
    if (gliding && !glideStart) glideStart = camera.Position();
    if (gliding || !glideStart) return;
    glides.push_back(Distance(*glideStart, Vector2(camera.Position())));
    glideStart.reset();
  };
  test::Play(game, test::SolutionOf(GetParam()));
  // Every chest level's solution waits for all of its items.
  EXPECT_EQ(glides.size(), game.Settings().items.size());
  for (std::size_t i = 0; i < glides.size(); ++i) EXPECT_LE(glides[i], viewWidth / 3) << "glide " << i + 1;
}

// A power label under a money label, a number or a device reads as one jumble: "8$2.0". Money labels rise through
// whatever is above their device, so the solved board is watched for a while. The numbers of sources and multi-outlets
// say what a move will do, so no power label may cover them at any moment of the solution either.
TEST_P(LevelTest, ItsSolvedBoardShowsEveryPowerInTheClear) {
  bool solved = false;
  int powersSeen = 0;
  std::set<std::string> faults;
  game.afterFrame = [&] {
    std::vector<Thing> powers;
    std::vector<Thing> others;
    for (const Ref<WorldLabel> label : Scene::FindAll<WorldLabel>()) {
      const std::string& name = label->GetObject().name;
      // The arrow belongs to the power label beside it.
      if (!label->Running() || name == "Tip" || (!solved && name != "Amount" && name != "Number")) continue;
      const std::string piece = PieceOf(label->GetTransform());
      (name == "Amount" ? powers : others).push_back({piece == name ? name : piece + "'s " + name, AreaOf(*label)});
    }
    powersSeen += static_cast<int>(powers.size());
    if (solved) {
      for (const Entity device : EntitiesWith<DeviceComp>()) {
        const BoxCollider& box = *GetTransform(device).GetObject().Get<BoxCollider>();
        const Vector2 centre = box.GetTransform().TransformPoint(box.Center());
        const Vector2 size = box.Size();
        others.push_back({PieceOf(GetTransform(device)), Between(centre - size / 2.0f, centre + size / 2.0f)});
      }
    }
    for (const Thing& power : powers) {
      for (const Thing& other : others) {
        if (Overlap(power.area, other.area)) faults.insert(power.name + " on " + other.name);
      }
      for (const Thing& other : std::span(powers.data(), solved ? &power : powers.data())) {
        if (Overlap(power.area, other.area)) faults.insert(power.name + " on " + other.name);
      }
    }
  };
  Open();
  test::Play(game, test::SolutionOf(GetParam()));
  // The cable plugged in last still swings into place for a moment, as part of that move.
  game.RunFrames(15);
  const int powersWhilePlaying = std::exchange(powersSeen, 0);
  solved = true;
  game.RunFrames(90);
  EXPECT_GT(powersWhilePlaying, 0);
  const auto powered = std::ranges::count_if(EntitiesWith<Cable::CableComp>(), [&](Entity cable) {
    return game.Shared<Power::PowerState>().PowerOf(cable).has_value();
  });
  EXPECT_GT(powered, 0);
  EXPECT_EQ(powersSeen, 90 * powered) << "a powered cable shows no power label";
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A piece cut by the screen's edge, or half under the interface, looks like a fault of the game. So at the start each
// piece, with its plugs, is whole in view; on a level about looking around it may instead lie wholly beyond the edge,
// where the player goes to find it.
TEST_P(LevelTest, NoPieceStartsCutByTheEdgeOrUnderTheInterface) {
  for (const auto& [width, height] : bothWays) {
    SCOPED_TRACE(testing::Message() << width << 'x' << height);
    UseScreen(width, height);
    Open();
    game.RunFrames(90);
    std::map<std::string, Rect> pieces;
    const auto add = [&](const Transform& part, const Rect& area) {
      const auto [piece, isNew] = pieces.try_emplace(PieceOf(part), area);
      if (!isNew)
        piece->second = Between(glm::min(piece->second.min, area.min), glm::max(piece->second.Max(), area.Max()));
    };
    // A fixed piece's box is switched off, but still tells its size.
    for (const Ref<BoxCollider> box : Scene::FindAll<BoxCollider>()) {
      if (!box->GetObject().Active() || box->GetObject().layer != PhysicsLayers::MovableLayer()) continue;
      const Vector2 centre = box->GetTransform().TransformPoint(box->Center());
      const Vector2 half = Vector2(box->Size()) / 2.0f;
      add(box->GetTransform(), Between(centre - half, centre + half));
    }
    for (const Entity entity : EntitiesWith<Cable::CableComp>()) {
      const Vector2 plug = entity.GetComponent<Cable::CableComp>().particlePositions.back();
      add(GetTransform(entity), Between(plug - Vector2(0.3f, 0.7f), plug + Vector2(0.3f, 0)));
    }
    int seen = 0;
    for (const auto& [piece, area] : pieces) {
      if (Player::SeesWhole(area)) {
        ++seen;
        continue;
      }
      EXPECT_TRUE(LooksAround() && Player::SeesNothingOf(area)) << piece << " is cut off or under the interface";
    }
    EXPECT_GT(seen, 1);
  }
}

// A plug that the view cannot reach cannot be used, and one that shows only its edge can hardly be taken. How far the
// view goes follows where the pieces stand, but a plug hangs below its piece, by as much as 7 units on a long cable.
TEST_P(LevelTest, EveryPlugCanBePannedIntoViewWhereverThePiecesStand) {
  for (const auto& [width, height] : bothWays) {
    SCOPED_TRACE(testing::Message() << width << 'x' << height);
    UseScreen(width, height);
    Open();
    ExpectEveryPlugCanBePannedIntoView("with the pieces where they start");

    const std::size_t pieces = EntitiesWith<MovableComp>().size();
    for (std::size_t i = 0; i < pieces; ++i) {
      Open();
      const Entity piece = EntitiesWith<MovableComp>().at(i);
      const std::string name = PieceOf(GetTransform(piece));
      // The board ends where the view stops at the start: a piece carried there takes the pan further.
      std::vector<Vector2> corners;
      for (const Vector2& direction : {Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)}) {
        corners.push_back(FarthestToward(direction, piece));
      }
      for (const Vector2& corner : corners) {
        Carry(piece, corner);
        ASSERT_TRUE(piece.IsAlive()) << name;
        ASSERT_THAT(Player::PositionOf(piece), test::Near(corner, 0.01f)) << name << " stops on its way";
        game.RunFrames(60);
        ExpectEveryPlugCanBePannedIntoView(fmt::format("with {} carried to {}, {}", name, corner.x, corner.y));
      }
    }
  }
}

TEST_P(LevelTest, EverythingHasRoomAndCanBeSeenOnEveryScreen) {
  for (const auto& [width, height] : {std::pair(540, 960), {540, 1170}, {768, 1024}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << 'x' << height);
    UseScreen(width, height);
    Open();
    game.RunFrames(90);

    const std::vector<Thing> things = ItemsAndPlugs();
    for (const Thing& thing : things) {
      for (const Thing& earlier : std::span(things.data(), &thing)) {
        EXPECT_FALSE(Overlap(thing.area, earlier.area)) << thing.name << " lies on " << earlier.name;
      }
      for (int strokes = 0; LooksAround() && strokes < 8 && !Player::SeesWhole(thing.area); ++strokes) {
        const Vector2 offCentre = Player::PixelOf(thing.area.Center()) - platform::Device::Get().ScreenSize() / 2.0f;
        player.Pan(2.0f * Normalized(offCentre));
      }
      EXPECT_TRUE(Player::SeesWhole(thing.area)) << thing.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, LevelTest, testing::Range(1, test::lastLevel + 1), testing::PrintToStringParamName());

using Levels = test::GameFixture;

TEST_F(Levels, EveryListedLevelHasASolution) {
  EXPECT_EQ(SceneManagement::CustomSceneManager::LoadLevelList()->levels.size(), test::lastLevel + 1u);
}

TEST_F(Levels, AMoveWithoutEffectFailsASolution) {
  game.OpenLevel(3);
  EXPECT_THROW(test::Play(game, "plug radio source"), std::runtime_error);
  EXPECT_THROW(test::Play(game, "merge radio fan"), std::runtime_error);
}

TEST_F(Levels, TheSandboxsDevicesShowTheirIncomes) {
  game.OpenLevel(0);
  ASSERT_GE(EntitiesWith<DeviceComp>().size(), 6u);
  for (const Entity device : EntitiesWith<DeviceComp>()) {
    const SceneObject& label = Pelko::PelkoEcsEngineIntegration::GetTransform(device).Find("Income")->GetObject();
    EXPECT_EQ(label.Get<WorldLabel>()->Text(), std::to_string(device.GetComponent<DeviceComp>().income) + "$");
  }
}

// With CABLE_PUZZLE_SHOTS set, this leaves a picture of every level at its start and solved.
TEST_F(Levels, NoneDrawsTooManyTriangles) {
  test::TestDisplay display;
  int most = 0;
  const auto draw = [&](int level, std::string_view moment) {
    display.Shoot(fmt::format("-{}-{:02}", moment, level));
    most = std::max(most, display.TrianglesDrawn());
  };
  for (int level = 1; level <= test::lastLevel; ++level) {
    game.OpenLevel(level);
    game.RunFrames(60);
    draw(level, "start");
    EXPECT_NO_THROW(test::Play(game, test::SolutionOf(level))) << "level " << level;
    game.RunFrames(45);
    draw(level, "solved");
  }
  EXPECT_LE(most, 20'000);
  RecordProperty("mostTriangles", most);
}

}  // namespace
}  // namespace PelkoGame
