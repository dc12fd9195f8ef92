/*
 * Turns short piece descriptions into scene files, and answers questions about the running level
 * by item name. The makers fill a Piece with a template path and overrides, ToJson writes it out,
 * and Open places the results as children of a board and loads it. Find works only on what the
 * latest Open has loaded.
 */
#include "game_shell/puzzle/puzzle_fixture.h"

#include <fmt/format.h>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/power/output_panel.h"
#include "platform/render/camera.h"

namespace test {

using namespace Pelko::PelkoEcsEngineIntegration;

// Works on a copy, so a piece kept by a test can be varied again and again. A second value for the
// same path replaces the first.
Piece Piece::With(std::string_view path, std::string_view value) const {
  Piece changed = *this;
  changed.overrides[std::string(path)] = value;
  return changed;
}

Piece Piece::WithCable(int particles) const {
  return With("Cable:CableSerialized.nSegments", std::to_string(particles));
}

std::string Piece::ToJson() const {
  std::vector<std::string> set;
  for (const auto& [path, value] : overrides) set.push_back(fmt::format(R"("{}": {})", path, value));
  // Doubled braces come out as single ones. Values go in as they are, so a string needs its own
  // quotes, as in "Multiplication" below.
  return fmt::format(R"({{"template": "{}", "name": "{}", "position": [{}, {}, 0], "set": {{{}}}}})", templatePath,
                     name, position.x, position.y, fmt::join(set, ", "));
}

Piece Source(std::string name, Vector2 position, int magnitude, int outlets) {
  return Piece{"Pieces/Source" + std::to_string(outlets), std::move(name), position}.With(
      ":SourceOutletSerialized.component.outputMagnitude", std::to_string(magnitude));
}

Piece Adder(std::string name, Vector2 position, int amount, int outlets) {
  return Piece{"Pieces/Adder" + std::to_string(outlets), std::move(name), position}
      .With(":MultiOutletSerialized.component.number", std::to_string(amount))
      .WithCable(12);
}

Piece Multiplier(std::string name, Vector2 position, int factor, int outlets) {
  // An adder with another operation: both use the same template, and the factor goes into the same
  // number field.
  return Adder(std::move(name), position, factor, outlets)
      .With(":MultiOutletSerialized.component.operationType", R"("Multiplication")");
}

Piece Lamp(std::string name, Vector2 position, int income, float energy) {
  return Piece{"Pieces/Lamp", std::move(name), position}
      .With(":DeviceSerialized.component",
            fmt::format(R"({{"income": {}, "powerNeeded.duration": {}}})", income, energy))
      .WithCable(12);
}

Piece ChestBar() { return {"Ui/ChestBar", "ChestBar"}; }

void PuzzleFixture::Open(const std::vector<Piece>& pieces, std::string_view settings) {
  std::vector<std::string> children;
  for (const Piece& piece : pieces) children.push_back(piece.ToJson());
  // The high goal sits in a template below the scene, so that a test's own settings can be laid
  // over it.
  game.WriteAsset("Endless.json", R"({"template": "Board",
    "set": {"Settings:LevelSettingsMono.levelSettings.nMoneyNeeded": 1000000}})");
  game.OpenScene(fmt::format(
      R"({{"template": "Endless", "set": {{"Settings:LevelSettingsMono.levelSettings": {}}}, "children": [{}]}})",
      settings, fmt::join(children, ", ")));
}

void PuzzleFixture::Plug(std::string_view item, std::string_view into, int outlet) {
  player.Plug(Find(item), Player::OutletOf(Find(into), outlet));
}

Transform& PuzzleFixture::TransformOf(std::string_view path) { return GetTransform(Find(path)); }

Vector2 PuzzleFixture::CameraPosition() { return platform::Camera::Main()->GetTransform().Position(); }

std::string PuzzleFixture::PanelOf(std::string_view item) {
  // The text as the player sees it, sign included; the item must have a panel beneath it.
  return GetGameObject(Find(item))->GetInChildren<TheGame::Scripts::OutputPanelMono>()->outputText->Text();
}

std::optional<float> PuzzleFixture::PowerOf(std::string_view item) const {
  // What the item's own cable carries, so its input and not its output; empty if the cable is not
  // supplied.
  return game.Shared<TheGame::Scripts::Power::PowerState>().PowerOf(Player::CableOf(Find(item)));
}

}  // namespace test
