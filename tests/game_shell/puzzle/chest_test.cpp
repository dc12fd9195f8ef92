/*
 * Tests the chest, which takes the chest currency and reveals items on the board. OpenChest builds
 * a level with a chest bar, a price list and a number of items; the tests then set the money
 * directly and watch the state go from Game to Chest and back, which Reveals sums up. Further
 * tests cover where items land, what holds a reveal back and which settings switch the chest off.
 */
#include <fmt/core.h>

#include "game/chest/chest_system.h"
#include "game/input/movable_comp.h"
#include "game_shell/puzzle/puzzle_fixture.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace test {
namespace {

using namespace platform;
using namespace testing;
using namespace TheGame::Scripts;
using namespace TheGame::Scripts::Chest;

class ChestTest : public PuzzleFixture {
 protected:
  ChestTest() {
    // With its gap it takes a cell of 2 by 1.
    game.WriteAsset("Prize.json", R"({"template": "Pieces/Adder1", "set": {":BoxCollider.size": [1.75, 0.75, 1]}})");
    game.WriteAsset(
        "Times5.json",
        R"({"type": "ItemScriptable", "prefab": "@Prize", "operationType": "Multiplication", "number": 5})");
  }

  // The list holds at least one item, and the bar is added after the given pieces.
  void OpenChest(std::string_view prices, int items, std::vector<Piece> pieces = {}) {
    std::string list = R"("Times5")";
    for (int i = 1; i < items; ++i) list += R"(, "Times5")";
    pieces.push_back(ChestBar());
    Open(pieces, fmt::format(R"({{"prices": {}, "items": [{}]}})", prices, list));
  }

  float Fill() { return The<ChestBarComp>().bar->FillAmount(); }
  // The second wait starts only if the chest opened. A false result means that the first wait ran
  // out, and by then the bar has had time to settle.
  bool Reveals() { return ComesTo(States::Chest) && ComesTo(States::Game); }
};

TEST_F(ChestTest, SellsItsItemsInTurnWithTheLastPriceRepeatingAndThenGoes) {
  OpenChest("[10, 20]", 3);
  Money().nChestCurrency = 25;
  game.RunFrames();
  // The money would pay for more than one item, but the bar climbs at 3 a second.
  EXPECT_FLOAT_EQ(Fill(), 3 * RunningGame::frameTime);

  ASSERT_TRUE(Reveals());
  // 25 less the price of 10 leaves 15, which fills the bar to 0.75 of the next price, 20.
  EXPECT_EQ(Money().nChestCurrency, 15);
  EXPECT_FALSE(Reveals());
  EXPECT_EQ(Fill(), 0.75f);

  Money().nChestCurrency = 100;
  EXPECT_TRUE(Reveals() && Reveals());
  EXPECT_FALSE(Reveals());
  // The third item costs 20 again, since the list has ended: 100 - 20 - 20 = 60.
  EXPECT_EQ(Money().nChestCurrency, 60);
  EXPECT_THAT(game.EntitiesWith<MovableComp>(), SizeIs(3));
  EXPECT_FALSE(Scene::Find("ChestBar"));
}

TEST_F(ChestTest, TheItemFliesInWithItsNumberWhileTheBoardWaits) {
  OpenChest("[10]", 2, {Source("source", {0, 5}, 4), Lamp("lamp", {-2, 3}, 1, 0)});
  Plug("lamp", "source");
  ASSERT_TRUE(ComesTo(States::Chest));
  // The plugged lamp earns while the level runs, so an unchanged total shows that the board stands
  // still.
  const int earned = Money().nTotalCurrency;

  ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scene::Find("Prize")); }));
  EXPECT_THAT(TransformOf("Prize").Position(), Near(Vector3(0, 0, -5)));
  EXPECT_EQ(PanelOf("Prize"), "x5");
  game.RunFrames(14);
  EXPECT_EQ(Money().nTotalCurrency, earned);

  ASSERT_TRUE(ComesTo(States::Game));
  EXPECT_THAT(TransformOf("Prize").Position(), Near(Vector3(0, 0, 0)));
}

TEST_F(ChestTest, ItemsFillTheFreePlacesOutwardThenUpwardAndTheCameraGoesThere) {
  // Nine items for eight places, so the chest is not sold out while the test runs.
  OpenChest("[10]", 9);
  const Vector2 places[] = {{0, 0}, {-3, 0}, {3, 0}, {-5, 0}, {5, 0}, {-7, 0}, {7, 0}, {0, 1}};
  for (const Vector2& place : places) {
    // The second pan covers what the first has left, so each search starts from the origin and the
    // camera must make its own way to the item.
    player.Pan(-CameraPosition() / 2.0f);
    player.Pan(-CameraPosition());
    Money().nChestCurrency = 10;
    ASSERT_TRUE(Reveals());
    EXPECT_THAT(Player::PositionOf(game.EntitiesWith<MovableComp>().back()), Near(place, 0.01f));
    EXPECT_THAT(CameraPosition(), Near(place, 0.01f));
  }
}

TEST_F(ChestTest, AFullBarWaitsForTheFingerAndForAMerge) {
  OpenChest("[10]", 2, {Source("dropped", {0, 5}, 2), Source("partner", {0, 3}, 2)});
  player.GrabItem(Find("dropped"));
  Money().nChestCurrency = 10;
  // The bar is full, but an item in hand holds the chest back.
  EXPECT_FALSE(Reveals());
  EXPECT_EQ(Fill(), 1);

  player.CarryTo({2, 3});
  player.Release();
  ASSERT_TRUE(ComesTo(States::Chest));
  // The merge has finished before the chest opens: 2 and 2 are already 4, and no merge is under
  // way.
  EXPECT_EQ(PanelOf("partner"), "4");
  EXPECT_THAT(game.EntitiesWith<Merge::MergeComp>(), IsEmpty());
}

TEST_F(ChestTest, SpaceRaisesTheMoneyToThePriceButNeverLowersIt) {
  struct Case {
    int money;
    int leftAfterOne;
    bool paysForTheNext;
  };
  for (const auto& [money, leftAfterOne, paysForTheNext] : {Case{0, 0, false}, Case{500, 490, true}}) {
    SCOPED_TRACE(money);
    OpenChest("[10]", 2);
    Money().nChestCurrency = money;
    // The key stays down through both reveals but raises the money once. From 0 it pays for one
    // item; from 500 nothing is added and 490 pays for the next.
    Input::Get().SetKeyHeld(Key::Space, true);
    EXPECT_TRUE(Reveals());
    EXPECT_EQ(Money().nChestCurrency, leftAfterOne);
    EXPECT_EQ(Reveals(), paysForTheNext);
    // The total that counts toward the level's goal must not grow with the key.
    EXPECT_EQ(Money().nTotalCurrency, 0);
    Input::Get().SetKeyHeld(Key::Space, false);
  }
}

TEST_F(ChestTest, APriceOfZeroOrLessCountsAsPaid) {
  OpenChest("[0, -5, 10]", 3);
  EXPECT_GT(Fill(), 0) << "the bar runs up as for any other price";
  // Checked after each frame, because dividing by a price of 0 could give not-a-number, which
  // fails both bounds.
  game.afterFrame = [&] { ASSERT_THAT(Fill(), AllOf(Ge(0), Le(1))); };
  EXPECT_TRUE(Reveals() && Reveals());
  EXPECT_FALSE(Reveals());
  // The price of -5 must not pay anything out.
  EXPECT_EQ(Money().nChestCurrency, 0);
}

TEST_F(ChestTest, WithoutWhatItNeedsItSaysSoOnceAndTheLevelStaysPlayable) {
  const auto expectSwitchedOff = [&](std::string_view settings, const char* reason) {
    SCOPED_TRACE(reason);
    Open({Source("source", {0, 5}, 4), Lamp("lamp", {-2, 3}, 1, 0), ChestBar()}, settings);
    Plug("lamp", "source");
    EXPECT_FALSE(Reveals());
    // The lamp has earned more than the price, so the level runs on and lack of money is not what
    // keeps the chest shut.
    EXPECT_GT(Money().nChestCurrency, 10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("chest"), HasSubstr(reason))));
  };
  expectSwitchedOff(R"({"prices": [10]})", "no items");
  expectSwitchedOff(R"({"items": ["Times5"]})", "no prices");
  // One bad item switches off the whole chest, even behind a good one.
  expectSwitchedOff(R"({"prices": [10], "items": ["Times5", {}]})", "no template");
  expectSwitchedOff(R"({"prices": [10], "items": [{"prefab": "@Parts/Screw"}]})", "Screw has no box collider");
}

TEST_F(ChestTest, ACameraWithoutAnEntitySwitchesItOff) {
  // The board's own camera gives way to a plain one. The price of 0 would open the chest at once
  // if it were on.
  game.OpenScene(R"({"template": "Board",
    "set": {"Camera": {"active": false},
            "Settings:LevelSettingsMono.levelSettings": {"prices": [0], "items": ["Times5"]}},
    "children": [{"template": "Ui/ChestBar"}, {"tag": "MainCamera", "position": [0, 0, -30], "behaviours": {"Camera": {}}}]})");
  EXPECT_FALSE(Reveals());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("camera has no entity")));
}

}  // namespace
}  // namespace test
