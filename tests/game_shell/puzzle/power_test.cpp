/*
 * Checks how power spreads from sources through multipliers and adders to lamps, and how lamps
 * turn it into money. PowerTest reads the shared PowerState, which holds a power for each supplied
 * cable, and compares it with the panels and labels. DeviceTest puts one lamp on a power of 4 and
 * steps time by hand, so that payments fall on known frames. A lamp gathers power times seconds,
 * and pays its income whenever that reaches its energy.
 */
#include <climits>

#include "game/cable/cable_renderer_comp.h"
#include "game/constants/shader_constants.h"
#include "game/device/device_comps.h"
#include "game/power/output_panel.h"
#include "game_shell/puzzle/puzzle_fixture.h"
#include "platform/scene/scene.h"

namespace test {
namespace {

using namespace platform;
using namespace TheGame::Scripts;
using namespace TheGame::Scripts::Device;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PowerTest : public PuzzleFixture {
 protected:
  // Shared by the whole level, and brought up to date as plugs go in and out.
  Power::PowerState& Pass() { return game.Shared<Power::PowerState>(); }
};

TEST_F(PowerTest, TwoIntoTimesTwoIntoPlusThreeCarriesTwoFourAndSeven) {
  Open({Source("source", {-1, 5}, 2), Multiplier("times2", {-1, 3}, 2), Adder("plus3", {0.5f, 1}, 3),
        Lamp("lamp", {0.5f, -1.2f})});
  Plug("lamp", "plus3");
  Plug("plus3", "times2");
  // The chain is built from its far end, so nothing flows until its head meets the source.
  EXPECT_THAT(Pass().cablePowerLookup, IsEmpty());

  Plug("times2", "source");
  // An item's power is that of its own cable, before its own operation: 2 goes into times2, 2 * 2
  // = 4 into plus3, and 4 + 3 = 7 into the lamp.
  EXPECT_EQ(PowerOf("times2"), 2);
  EXPECT_EQ(PowerOf("plus3"), 4);
  EXPECT_EQ(PowerOf("lamp"), 7);
  EXPECT_TRUE(Pass().generatingPower);

  player.GrabPlug(Find("times2"));
  // Pulling the first plug cuts off the cables further down too, although they are still plugged
  // in.
  EXPECT_THAT(Pass().cablePowerLookup, IsEmpty());
  EXPECT_FALSE(Pass().generatingPower);
}

TEST_F(PowerTest, AMultiOutletPluggedIntoItselfCarriesNothing) {
  Open({Source("source", {0, 5}, 2), Adder("plus3", {0, 2}, 3), Lamp("lamp", {0, -0.2f})});
  Plug("plus3", "plus3");
  Plug("lamp", "plus3", 1);
  game.RunFrames(300);
  // Shows that the lookup is empty for want of a source, and not because a plug has slipped out.
  EXPECT_TRUE(IsPlugged("plus3") && IsPlugged("lamp"));
  EXPECT_THAT(Pass().cablePowerLookup, IsEmpty());
  EXPECT_EQ(Money().nTotalCurrency, 0);
}

TEST_F(PowerTest, ALoopThatASourceReachesEndsAndTheFirstPowerToArriveCounts) {
  Open(
      {Source("source", {-1, 5}, 2), Adder("plus3", {-1, 3}, 3), Lamp("lamp", {-1, 0.8f}), Lamp("feed", {1.8f, 3.4f})});
  Plug("plus3", "plus3");
  Plug("lamp", "plus3", 1);
  Plug("feed", "source", 1);
  CableOf("feed").ownerEntity = Find("plus3");  // No template has a second cable.
  game.RunFrames();
  // The feed brings 2 and plus3 sends out 5, on its looped cable as well. Were that 5 let in
  // again, the lamp would be on 8.
  EXPECT_EQ(PowerOf("plus3"), 5);
  EXPECT_EQ(PowerOf("lamp"), 5);
}

TEST_F(PowerTest, GeneratingPowerSpeaksOfTheLastCableAlone) {
  Open({Source("source", {-1, 5}, 2), Multiplier("times0", {-1, 3}, 0), Lamp("lamp", {-1, 0.8f})});
  Plug("times0", "source");
  EXPECT_TRUE(Pass().generatingPower);
  Plug("lamp", "times0");
  // A cable with a power of 0 still has an entry, and being the last one it turns the flag off,
  // though times0 is still fed with 2.
  EXPECT_EQ(PowerOf("lamp"), 0);
  EXPECT_FALSE(Pass().generatingPower);
}

TEST_F(PowerTest, PowerStopsAtTheLargestIntSoThatTimesZeroAfterAnyChainGivesZero) {
  // Two, five times the largest int, then nothing: past the float's range this made infinity, then not-a-number.
  const std::string chain[] = {"source", "a", "b", "c", "d", "e", "times0", "lamp"};
  std::vector<Piece> pieces = {Source(chain[0], {-2, 5}, 2)};
  for (int i = 1; i < 7; ++i) {
    // The chain runs down the left side and comes back up the right, which keeps each plug near
    // its outlet.
    const Vector2 place = i < 4 ? Vector2(-2, 5 - 2 * i) : Vector2(1.5f, 2 * i - 9);
    pieces.push_back(Multiplier(chain[i], place, i < 6 ? INT_MAX : 0));
  }
  pieces.push_back(Lamp(chain[7], {1.5f, 7}));
  Open(pieces);
  for (int i = 1; i < 8; ++i) Plug(chain[i], chain[i - 1]);
  game.RunFrames(120);

  EXPECT_EQ(PowerOf("a"), 2);
  // A float cannot hold 2147483647, so the limit appears as its nearest neighbour, 2 to the 31st.
  // Without a limit the five factors would give about 2 to the 156th, and a float ends just below
  // 2 to the 128th.
  EXPECT_EQ(PowerOf("b"), 2147483648.0f);
  EXPECT_EQ(PowerOf("times0"), 2147483648.0f);
  EXPECT_EQ(PowerOf("lamp"), 0);
  EXPECT_EQ(Player::CableOf(Find("lamp")).GetComponent<Cable::CableRendererComp>().powerAmountText->Text(), ".0");
}

TEST_F(PowerTest, PanelsShowTheirNumbersAndChangeColourWithEachDoubling) {
  Open({Source("source", {0, 5}, 8), Multiplier("times4", {0, 3}, 4), Adder("plus3", {0, 1}, 3),
        Adder("zero", {0, -1}, 0)});
  EXPECT_EQ(PanelOf("source"), "8");
  EXPECT_EQ(PanelOf("times4"), "x4");
  EXPECT_EQ(PanelOf("plus3"), "+3");
  // An adder of 0 is shown as a multiplication.
  EXPECT_EQ(PanelOf("zero"), "x0");

  auto& source = Find("source").GetComponent<Outlet::SourceOutletComp>();
  // A list of its own lets the test tell the materials apart by index; while it is empty, an
  // update throws.
  source.panelMaterialList = std::make_shared<PanelMaterialListScriptable>();
  auto& materials = source.panelMaterialList->materials;
  EXPECT_THROW(source.UpdateOutputMagnitude(2), std::out_of_range);
  for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<Material>());
  // From 2 on, the index is the whole part of the base-2 logarithm less one, wrapped at the list's
  // four entries: 31 gives 4 - 1 = 3, 32 gives 5 - 1 = 4 and so 0, and INT_MAX gives 30 - 1 = 29
  // and so 1. Smaller numbers, negative ones too, take the first.
  const std::pair<int, int> cases[] = {{INT_MIN, 0}, {0, 0}, {1, 0},  {2, 0},  {3, 0},      {4, 1},
                                       {7, 1},       {8, 2}, {31, 3}, {32, 0}, {INT_MAX, 1}};
  for (const auto& [number, index] : cases) {
    source.UpdateOutputMagnitude(number);
    EXPECT_EQ(source.outputPanelMono->backgroundRenderer->SharedMaterial(), materials[index]) << number;
  }
}

class DeviceTest : public PuzzleFixture {
 protected:
  /// A lamp on power 4 that has not had any of it yet.
  void OpenPowered(int income, float energy) {
    Open({Source("source", {0, 5}, 4), Lamp("lamp", {-2, 3}, income, energy)});
    Plug("lamp", "source");
  }

  /// Of a length that floats add exactly.
  void RunEighths(int count = 1) {
    for (int i = 0; i < count; ++i) game.engine.RunFrame(0.125f);
  }

  float Fullness() { return The<DeviceBarComp>().barRenderer->OwnMaterial().GetFloat(ShaderConstants::Fullness_Range); }
};

TEST_F(DeviceTest, PaysIntoBothCountersAtTheRateOfItsPower) {
  OpenPowered(7, 2);
  EXPECT_EQ(Fullness(), 0) << "power arrives one frame late";
  RunEighths(3);
  // Three eighths of a second on 4 make 1.5 of the 2 needed. The bar does not show that plain
  // share of 0.75. The fourth eighth completes the payment.
  EXPECT_FLOAT_EQ(Fullness(), 0.9f);
  EXPECT_EQ(Money().nTotalCurrency, 0);
  RunEighths();
  EXPECT_EQ(Money().nTotalCurrency, 7);
  RunEighths(8);
  EXPECT_EQ(Money().nTotalCurrency, 21);
  EXPECT_EQ(Money().nChestCurrency, 21);
}

TEST_F(DeviceTest, PaysOnceAFrameAndKeepsTheSurplus) {
  OpenPowered(7, 0.5f);
  // A quarter second on 4 gives 1, enough for two payments of 0.5. The second waits for the next
  // frame, even one of no length, and then nothing is left.
  game.engine.RunFrame(0.25f);
  EXPECT_EQ(Money().nTotalCurrency, 7);
  game.engine.RunFrame(0);
  EXPECT_EQ(Money().nTotalCurrency, 14);
  game.engine.RunFrame(0);
  EXPECT_EQ(Money().nTotalCurrency, 14);
}

TEST_F(DeviceTest, KeepsItsProgressWhileUnplugged) {
  OpenPowered(7, 2);
  RunEighths(2);
  player.GrabPlug(Find("lamp"));
  // Read after the grab, so that frames run by the grab itself do not count as a change.
  const float fullness = Fullness();
  game.RunFrames(60);
  EXPECT_GT(fullness, 0.6f);
  EXPECT_EQ(Fullness(), fullness);
  EXPECT_EQ(Money().nTotalCurrency, 0);
}

TEST_F(DeviceTest, AMoneyLabelRisesExpiresAndIsUsedAgain) {
  OpenPowered(7, 8);
  // 8 units at a power of 4 take two seconds, so the 16th step pays and brings up the label.
  RunEighths(16);
  const Ref<WorldLabel> label = The<MoneyParticleComp>().amountText;
  EXPECT_EQ(label->Text(), "7$");
  RunEighths(2);
  EXPECT_THAT(label->GetTransform().Position(),
              Near(The<DeviceComp>().moneySpawnTransform->Position() + Vector3(0, 0.5f, 0)));

  RunEighths(13);
  EXPECT_THAT(game.EntitiesWith<MoneyParticleComp>(), IsEmpty());
  // The 32nd step brings the second payment, which takes the same label object instead of a new
  // one.
  RunEighths();
  EXPECT_EQ(The<MoneyParticleComp>().amountText, label);
}

TEST_F(DeviceTest, MoneyStopsAtTheLargestInt) {
  // With no energy needed it pays in each powered frame, and the second payment would already
  // overflow.
  OpenPowered(INT_MAX - 1, 0);
  game.RunFrames(3);
  EXPECT_EQ(Money().nTotalCurrency, INT_MAX);
  EXPECT_EQ(Money().nChestCurrency, INT_MAX);
  EXPECT_EQ(Fullness(), 1);
}

TEST_F(DeviceTest, AFileWithADeviceThatLacksAPartIsRefusedByName) {
  for (const char* path :
       {":DeviceSerialized.component.moneySpawnTransform", ":DeviceBarSerialized.component.barRenderer"}) {
    SCOPED_TRACE(path);
    EXPECT_ANY_THROW(Open({Lamp("good", {2, 3}), Lamp("bad", {-2, 3}).With(path, "null")}));
    // The text after the last dot, such as barRenderer, is the name that the error must give.
    const std::string part = std::string(path).substr(std::string(path).rfind('.') + 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the device bad has no " + part)));
  }
}

TEST_F(DeviceTest, ADeviceWhosePartDiesIsSkippedOnceAndTheLevelPlaysOnToItsEnd) {
  struct Case {
    const char* part;
    bool stillPays;
  };
  for (const auto& [part, stillPays] : {Case{"MoneySpawn", false}, Case{"Bar", true}}) {
    SCOPED_TRACE(part);
    // The broken lamp comes first and would pay in every frame.
    Open({Source("source", {0, 5}, 4), Lamp("bad", {-2, 3}, 1, 0), Lamp("good", {2, 3}, 100, 2)},
         R"({"nMoneyNeeded": 300})");
    Plug("bad", "source", 0);
    Plug("good", "source", 1);
    Scene::Destroy(TransformOf("bad").Find(part)->GetObject());
    game.RunFrames();
    // Counted from here, so payments made before the part was destroyed do not blur the result.
    const int before = Money().nTotalCurrency;

    game.RunFrames(15);
    EXPECT_GE(Money().nTotalCurrency - before, 100);
    // The good lamp adds whole hundreds and the bad one single units, at most 15 in these frames,
    // so any remainder comes from the bad one.
    EXPECT_EQ((Money().nTotalCurrency - before) % 100 != 0, stillPays);
    EXPECT_TRUE(ComesTo(States::LevelCompleted));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The device bad is skipped")));
  }
}

}  // namespace
}  // namespace test
