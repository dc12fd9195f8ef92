#include "game/cable/area_grid.h"

#include <algorithm>
#include <cmath>

namespace TheGame::Scripts::Cable {

using platform::Rect;

namespace {

/// About twice a number's box, so that most lie in one or two cells and a cable's reach covers a few.
constexpr float cellSize = 2;
/// Cells along an axis beyond which a region is cheaper to answer with every area.
constexpr int mostCellsAcross = 16;
/// Far beyond any board; keeps the cells of huge or not-a-number coordinates within an int.
constexpr float farthestCell = 1 << 20;

int CellOf(float coordinate) {
  const float cell = std::floor(coordinate / cellSize);
  return static_cast<int>(cell >= farthestCell ? farthestCell : cell > -farthestCell ? cell : -farthestCell);
}

}  // namespace

bool AreaGrid::Cells::Many() const { return maxX - minX >= mostCellsAcross || maxY - minY >= mostCellsAcross; }

AreaGrid::Cells AreaGrid::CellsOf(const Rect& area) {
  return {CellOf(area.min.x), CellOf(area.min.y), CellOf(area.Max().x), CellOf(area.Max().y)};
}

void AreaGrid::Clear() {
  areas.clear();
  cells.clear();
  wide.clear();
  sorted = true;
}

void AreaGrid::Add(const Rect& area) {
  const std::size_t index = areas.size();
  areas.push_back(area);
  const Cells covered = CellsOf(area);
  if (covered.Many()) return wide.push_back(index);
  for (int x = covered.minX; x <= covered.maxX; ++x) {
    for (int y = covered.minY; y <= covered.maxY; ++y) cells.emplace_back(Key(x, y), index);
  }
  sorted = false;
}

std::span<const Rect> AreaGrid::Near(const Rect& region) {
  const Cells covered = CellsOf(region);
  if (covered.Many()) return areas;
  if (!sorted) std::ranges::sort(cells);
  sorted = true;

  found.clear();
  for (const std::size_t index : wide) found.push_back(areas[index]);
  for (int x = covered.minX; x <= covered.maxX; ++x) {
    for (int y = covered.minY; y <= covered.maxY; ++y) {
      const auto first = std::ranges::lower_bound(cells, std::pair(Key(x, y), std::size_t{0}));
      for (auto cell = first; cell != cells.end() && cell->first == Key(x, y); ++cell) {
        found.push_back(areas[cell->second]);
      }
    }
  }
  return found;
}

}  // namespace TheGame::Scripts::Cable
