/*
 * Collects the text that overlay callbacks place, for the interface drawing to paint later. `Run`
 * empties the list, lets the callbacks fill it through `Label`, and returns a view of it. The
 * matrix and the stack of areas are shared state that each `Label` call reads.
 */
#include "platform/ui/overlay.h"

#include <stdexcept>
#include <vector>

#include "platform/input/device.h"

namespace platform::Overlay {
namespace {

struct State final : Service {
  static State& Get() { return Engine::Get<State>(); }

  Matrix4 matrix;
  std::vector<Rect> areas;
  std::vector<PlacedLabel> labels;
};

// Open areas are stored with their offsets already added, so the innermost is enough: (5, 5)
// inside an area at (10, 20) gives (15, 25).
Rect FromCorner(const Rect& rect) { return {Area().min + rect.min, rect.size}; }

}  // namespace

Matrix4 Matrix() { return State::Get().matrix; }

void SetMatrix(const Matrix4& matrix) { State::Get().matrix = matrix; }

void BeginArea(const Rect& area) { State::Get().areas.push_back(FromCorner(area)); }

void EndArea() {
  if (State::Get().areas.empty()) throw std::logic_error("no layout area is open");
  State::Get().areas.pop_back();
}

Rect Area() {
  const std::vector<Rect>& areas = State::Get().areas;
  return areas.empty() ? Rect{{}, Device::Get().ScreenSize()} : areas.back();
}

void Label(const Rect& rect, std::string_view text, const TextStyle& style) {
  // Keeps its own copy of the text and the current matrix, so a later `SetMatrix` does not move
  // this label.
  State::Get().labels.push_back({std::string(text), FromCorner(rect), Matrix(), style});
}

std::span<const PlacedLabel> Run() {
  State::Get().labels.clear();
  Engine::Current().RunOverlay([] {
    SetMatrix(Matrix4(1));
    State::Get().areas.clear();
  });
  return State::Get().labels;
}

}  // namespace platform::Overlay
