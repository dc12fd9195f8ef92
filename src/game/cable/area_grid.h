#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"

namespace TheGame::Scripts::Cable {

/// Areas of the board's plane, sorted into square cells, so that a question about a region looks only at the areas in
/// the cells that it covers. It keeps its memory between fillings, so refilling it with as many areas allocates
/// nothing.
class AreaGrid {
 public:
  void Clear();
  void Add(const platform::Rect& area);

  /// Every area that overlaps `region`, among some that only come near it, and some perhaps more than once. Valid until
  /// the next call.
  std::span<const platform::Rect> Near(const platform::Rect& region);

 private:
  struct Cells {
    int minX, minY, maxX, maxY;
    bool Many() const;
  };
  static Cells CellsOf(const platform::Rect& area);
  static std::int64_t Key(int x, int y) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
                                     static_cast<std::uint32_t>(y));
  }

  std::vector<platform::Rect> areas;
  std::vector<std::pair<std::int64_t, std::size_t>> cells;  // A cell and an area in it, in order once `sorted`.
  std::vector<std::size_t> wide;                            // Areas over more cells than is worth sorting in.
  std::vector<platform::Rect> found;
  bool sorted = true;
};

}  // namespace TheGame::Scripts::Cable
