/*
 * Plays pickups, the money counter and the player mover in running scenes and checks what ends up
 * on the screen. Most tests start a level through the shell fixture, some with extra objects
 * passed as JSON, and then read the counter from the open scene. The mover test builds a scene of
 * its own with a small controller instead. Saved money, chest money and paid pickups all meet in
 * the one number that the counter shows.
 */
#include <climits>

#include "ecs_engine_integration/scene_entities/level_loading_system.h"
#include "game_shell/collectibles/collectible_comps.h"
#include "game_shell/collectibles/collectible_system.h"
#include "game_shell/collectibles/player_move.h"
#include "game_shell/shell_fixture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_layout.h"
#include "platform/types/type_builder.h"
#include "platform/ui/label.h"
#include "support/matchers.h"

namespace test {
namespace {

using namespace platform;
using namespace PelkoGame::Collectibles;

/// A pickup that a body touches as the level starts. Its pivot is turned to point up.
constexpr std::string_view touchedPickup = R"(
  { "name": "Pickup", "position": [-3, 0, 0], "rotation": [0, 0, 90],
    "behaviours": { "BoxCollider": { "isTrigger": true }, "TriggerSerialized": {},
                    "CollectibleSerialized": { "component": { "value": 5, "pivotLocalPos": [1, 0, 0] } } } },
  { "position": [-3, 0, 0], "behaviours": { "BoxCollider": {}, "RigidBody": { "useGravity": false } } })";

class CollectiblesTest : public ShellFixture {
 protected:
  // Looked up anew on each call, so it follows whichever level is open at that moment.
  static const CollectibleUIComp& Counter() { return Scene::FindFirst<CollectibleUICompSerialized>()->component; }
  static std::string Shown() { return Counter().collectibleText->Text(); }
  static float Scale() { return Counter().textRectTransform->LocalScale().x; }

  /// Where the pickup was as it ended.
  Vector3 Fly() {
    // Notes where the object stands as it is destroyed. The behaviour dies with its object, so the
    // position lives in shared memory, of which Fly keeps its own pointer.
    struct Witness final : Behaviour {
      void OnDestroy() override { *lastPosition = GetTransform().Position(); }
      std::shared_ptr<Vector3> lastPosition = std::make_shared<Vector3>();
    };
    const Ref<SceneObject> pickup = Scene::Find("Pickup");
    const std::shared_ptr<Vector3> lastPosition = pickup->Add<Witness>().lastPosition;
    // Brackets the flight: the pickup must still exist after 13 frames and be gone after 18.
    game.RunFrames(13);
    EXPECT_TRUE(pickup);
    game.RunFrames(5);
    EXPECT_FALSE(pickup);
    return *lastPosition;
  }
};

TEST_F(CollectiblesTest, TheCounterShowsSavedAndChestMoneyAndPopsWhenThatChanges) {
  PelkoGame::PlayerData::SetCurrency(100);
  StartLevel();
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(Scale(), 1);

  FillChest();
  EXPECT_EQ(Shown(), std::to_string(100 + chestPrice));
  // The pop is caught somewhere on its way, hence a range instead of one value.
  EXPECT_THAT(Scale(), testing::AllOf(testing::Gt(1.1f), testing::Le(1.25f)));

  // The chest's money comes on top of this, a sum that no int can hold. The counter has to stop at
  // the largest number instead of wrapping to a negative one.
  PelkoGame::PlayerData::SetCurrency(INT_MAX);
  Win();
  EXPECT_EQ(Shown(), "2147483647");
  EXPECT_EQ(Scale(), 1);
}

TEST_F(CollectiblesTest, TheCounterShowsTheLargestAmountWholeAndClearOfItsCoin) {
  constexpr float clearance = 3;
  // Brings edges from differently placed and scaled rects into one space, where they can be
  // compared.
  const auto worldX = [](const Transform& transform, float localX) {
    return transform.TransformPoint({localX, 0, 0}).x;
  };
  for (const int amount : {12345, INT_MAX}) {
    PelkoGame::PlayerData::SetCurrency(amount);
    StartLevel();
    const CollectibleUIComp& counter = Counter();
    const RectTransform& coin = *counter.collectibleIconRectTransform;
    // The pill is found as the coin's parent; a parent without a rect makes the cast throw and so
    // fails the test.
    const RectTransform& pill = dynamic_cast<const RectTransform&>(*coin.Parent());
    // At rest, and at the height of the pop with which both greet a change.
    for (const float scale : {1.0f, CollectibleSystem::HitScale}) {
      SCOPED_TRACE(testing::Message() << amount << " at scale " << scale);
      counter.collectibleIconRectTransform->SetLocalScale(Vector3(scale));
      counter.textRectTransform->SetLocalScale(Vector3(scale));
      const TextLayout& text = counter.collectibleText->Layout();
      EXPECT_FALSE(text.Overflows());
      // The first digit must begin more than 3 units right of the coin, and the last must end more
      // than 3 units short of the pill's right edge.
      EXPECT_GT(worldX(*counter.textRectTransform, text.Characters().front().origin.x),
                worldX(coin, coin.LocalRect().Max().x) + clearance);
      EXPECT_LT(worldX(*counter.textRectTransform, text.End().x), worldX(pill, pill.LocalRect().Max().x) - clearance);
    }
  }
}

TEST_F(CollectiblesTest, APickupLandsItsPivotOnTheWorldsTargetAndPaysOne) {
  StartLevel(1, std::string(touchedPickup) + R"(,
    { "position": [2, 5, 0], "behaviours": { "CollectibleTargetSerialized": {} } },
    { "rect": {}, "behaviours": { "Canvas": {}, "CollectibleTargetSerialized": {} } })");
  // The pivot (1, 0, 0), turned by 90 degrees about z, points to (0, 1, 0). For it to reach the
  // target at (2, 5, 0), the pickup itself must stop at (2, 4, 0). The target on the canvas is
  // passed over.
  EXPECT_THAT(Fly(), Near(Vector3(2, 4, 0)));
  // One is paid although the pickup's value is 5.
  EXPECT_EQ(Shown(), "1");
}

TEST_F(CollectiblesTest, ATargetOnACanvasLiesInFrontOfTheCamera) {
  StartLevel(1, std::string(touchedPickup) +
                    R"(, { "rect": {}, "behaviours": { "Canvas": {}, "CollectibleTargetSerialized": {} } })");
  // From the pickup's position to its upturned pivot, which is what meets the target.
  const Vector3 landed = Fly() + Axis::up;
  EXPECT_NEAR(landed.z - Camera::Main()->GetTransform().Position().z, 20, 1e-3f);
}

struct MoverController final : PelkoEcsEngine::EasyLevelController {
  void AddSystems() override {
    manager->AddSystem<Pelko::PelkoEcsEngineIntegration::LevelLoadingSystem>({});
    manager->AddSystem<PlayerSimpleMoveSystem>({});
  }
  void OnInject() override {}
};

TEST_F(CollectiblesTest, TheMoverRunsForwardAndDWinsOverA) {
  game.OpenScene(R"({ "name": "Player", "behaviours": { "PlayerMoveSerialized": { "playerSpeed": 4 } } })");
  Scene::Create().Add<MoverController>();
  const auto step = [&] {
    const Transform& mover = Scene::Find("Player")->GetTransform();
    const Vector3 before = mover.Position();
    // A quarter of a second at speed 4 covers one unit, so a step can be compared with a unit
    // direction.
    game.engine.RunFrame(0.25f);
    return mover.Position() - before;
  };
  EXPECT_THAT(step(), Near(Axis::forward));
  Input::Get().SetKeyHeld(Key::A, true);
  // Going sideways as well must not make it faster: the step is about (-0.71, 0, 0.71), still one
  // unit long.
  EXPECT_THAT(step(), Near(Normalized(Vector3(-1, 0, 1))));
  // A is still held, so this tells D winning from the two cancelling out.
  Input::Get().SetKeyHeld(Key::D, true);
  EXPECT_THAT(step(), Near(Normalized(Vector3(1, 0, 1))));
}

}  // namespace
}  // namespace test
