#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/polygon_math.h"

namespace PelkoLib::Math::PolygonMath {

using namespace platform;

namespace {

using Polygon = std::span<const Vector2>;

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A point in doubles, which hold the differences and products of float coordinates exactly or nearly.
struct Spot {
  double x;
  double y;
};

Spot ToSpot(const Vector2& v) { return {v.x, v.y}; }

/// Twice the signed area of the triangle a, b, c.
double Turn(const Spot& a, const Spot& b, const Spot& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float RightmostX(Polygon polygon) {
  return At(polygon, static_cast<int>(std::ranges::max_element(polygon, {}, &Vector2::x) - polygon.begin())).x;
}

/// The outline and the holes, one after another: ring 0 is the outline. Each is walked in its own order, which keeps
/// the figure on its left. Edge i runs from point i to the next point of its ring.
struct Rings {
  std::vector<Vector2> points;
  std::vector<int> ring;
  /// The first point of each ring, and one past the last.
  std::vector<int> starts{0};

  void Add(Polygon polygon) {
    if (polygon.empty()) ThrowIndexOutOfRange(0, 0);
    points.insert(points.end(), polygon.begin(), polygon.end());
    ring.resize(points.size(), RingCount());
    starts.push_back(Count());
  }

  int Count() const { return PelkoLib::Count(points); }
  int RingCount() const { return PelkoLib::Count(starts) - 1; }
  int Next(int i) const { return i + 1 < starts[ring[i] + 1] ? i + 1 : starts[ring[i]]; }
  int Previous(int i) const { return i > starts[ring[i]] ? i - 1 : starts[ring[i] + 1] - 1; }
  Spot At(int i) const { return ToSpot(points[i]); }
};

/// Where on an edge the point nearest to another lies, and how far that is, squared.
struct Foot {
  double distanceSq;
  double t;
};

Foot FootOn(const Spot& p, const Spot& a, const Spot& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSq = dx * dx + dy * dy;
  const double t = lengthSq > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq, 0.0, 1.0) : 0;
  const double fx = a.x + t * dx - p.x;
  const double fy = a.y + t * dy - p.y;
  return {fx * fx + fy * fy, t};
}

/// The edges in the square cells of a grid over the figure, each in every cell that its box overlaps.
class EdgeGrid {
 public:
  struct Cells {
    int column0;
    int row0;
    int column1;
    int row1;
  };

  explicit EdgeGrid(const Rings& rings) {
    const auto [left, right] = std::ranges::minmax(rings.points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(rings.points, {}, &Vector2::y);
    low = {left.x, bottom.y};
    const double width = double{right.x} - left.x;
    const double height = double{top.y} - bottom.y;
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(rings.Count()))));
    cell = std::max(width, height) / side;
    if (!(cell > 0)) cell = 1;
    columns = std::min(side, static_cast<int>(width / cell) + 1);
    rows = std::min(side, static_cast<int>(height / cell) + 1);

    std::vector<Cells> boxes;
    for (int i = 0; i < rings.Count(); ++i) {
      const Spot a = rings.At(i);
      const Spot b = rings.At(rings.Next(i));
      boxes.push_back(Around({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}));
    }
    firsts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    const auto forEachCell = [&](const Cells& box, auto visit) {
      for (int row = box.row0; row <= box.row1; ++row) {
        for (int column = box.column0; column <= box.column1; ++column) visit(Index(column, row));
      }
    };
    for (const Cells& box : boxes) forEachCell(box, [&](std::size_t c) { ++firsts[c + 1]; });
    std::partial_sum(firsts.begin(), firsts.end(), firsts.begin());
    edges.resize(firsts.back());
    std::vector<int> filled(firsts.begin(), firsts.end() - 1);
    for (int i = 0; i < PelkoLib::Count(boxes); ++i)
      forEachCell(boxes[i], [&](std::size_t c) { edges[filled[c]++] = i; });
  }

  static constexpr int empty = -1;
  static constexpr int mixed = -2;

  double CellSize() const { return cell; }

  /// The cells that the box from `a` to `b` overlaps.
  Cells Around(const Spot& a, const Spot& b) const { return {Column(a.x), Row(a.y), Column(b.x), Row(b.y)}; }

  /// For each cell, the group that all its edges belong to, `empty` or `mixed`.
  template <class GroupOf>
  std::vector<int> SoleGroups(GroupOf groupOf) const {
    std::vector<int> groups(firsts.size() - 1, empty);
    for (std::size_t c = 0; c < groups.size(); ++c) {
      for (int i = firsts[c]; i < firsts[c + 1]; ++i) {
        const int group = groupOf(edges[i]);
        groups[c] = groups[c] == empty || groups[c] == group ? group : mixed;
      }
    }
    return groups;
  }

  /// Visits the edges of the cells that lie `layer` cells off `box`, but for cells whose sole group in `groups` is
  /// `skipped`, and tells whether any cells lie further off. After the layers up to L, every edge that comes within L
  /// cell sizes of the box has been visited.
  template <class Visit>
  bool VisitLayer(const Cells& box, int layer, std::span<const int> groups, int skipped, Visit visit) const {
    const int column0 = box.column0 - layer;
    const int column1 = box.column1 + layer;
    const int row0 = box.row0 - layer;
    const int row1 = box.row1 + layer;
    for (int row = std::max(row0, 0); row <= std::min(row1, rows - 1); ++row) {
      const bool edgeRow = row == row0 || row == row1;
      for (int column = std::max(column0, 0); column <= std::min(column1, columns - 1); ++column) {
        if (!edgeRow && column != column0 && column != column1) {
          column = std::max(column, column1 - 1);
          continue;
        }
        const std::size_t c = Index(column, row);
        if (!groups.empty() && (groups[c] == skipped || groups[c] == empty)) continue;
        for (int i = firsts[c]; i < firsts[c + 1]; ++i) visit(edges[i]);
      }
    }
    return column0 > 0 || row0 > 0 || column1 < columns - 1 || row1 < rows - 1;
  }

 private:
  int Column(double x) const { return Slot(x - low.x, columns); }
  int Row(double y) const { return Slot(y - low.y, rows); }
  int Slot(double offset, int count) const { return std::clamp(static_cast<int>(offset / cell), 0, count - 1); }
  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row) * columns + column; }

  Spot low{};
  double cell = 1;
  int columns = 1;
  int rows = 1;
  std::vector<int> firsts;
  std::vector<int> edges;
};

/// The least distance from a vertex to an edge that does not end at it, or between the two ends of an edge.
double SmallestGap(const Rings& rings, const EdgeGrid& grid) {
  double smallestSq = infinity;
  for (int i = 0; i < rings.Count(); ++i) {
    const Spot a = rings.At(i);
    const Spot b = rings.At(rings.Next(i));
    smallestSq = std::min(smallestSq, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  }
  for (int v = 0; v < rings.Count(); ++v) {
    const Spot p = rings.At(v);
    const EdgeGrid::Cells box = grid.Around(p, p);
    for (int layer = 0;; ++layer) {
      const bool further = grid.VisitLayer(box, layer, {}, EdgeGrid::empty, [&](int edge) {
        if (edge == v || rings.Next(edge) == v) return;
        smallestSq = std::min(smallestSq, FootOn(p, rings.At(edge), rings.At(rings.Next(edge))).distanceSq);
      });
      const double reached = layer * grid.CellSize();
      if (!further || reached * reached >= smallestSq) break;
    }
  }
  return std::sqrt(smallestSq);
}

/// The distance from the largest coordinate of the figure to the next float.
float FloatStep(const Rings& rings) {
  float largest = 0;
  for (const Vector2& point : rings.points) largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
  return std::nextafter(largest, std::numeric_limits<float>::infinity()) - largest;
}

/// The slit's width must keep its copies of a point apart in floats, and its sides clear of every other edge.
void CheckWidth(const Rings& rings, const EdgeGrid& grid, float edgeOffsetEpsilon) {
  if (edgeOffsetEpsilon == 0) return;
  const float lowest = 2 * FloatStep(rings);
  if (!(edgeOffsetEpsilon >= lowest)) {
    throw std::invalid_argument(
        fmt::format("edgeOffsetEpsilon {} is below {}, two float steps at the figure's coordinates, and not 0",
                    edgeOffsetEpsilon, lowest));
  }
  const double highest = SmallestGap(rings, grid) / 4;
  if (edgeOffsetEpsilon > highest) {
    throw std::invalid_argument(fmt::format("edgeOffsetEpsilon {} is above {}, a quarter of the figure's smallest gap",
                                            edgeOffsetEpsilon, highest));
  }
}

/// The shortest way between two rings: from a vertex of one to its foot on an edge of the other.
struct Bridge {
  double distanceSq;
  int vertex;
  int edge;
  double t;
};

class Components {
 public:
  explicit Components(int count) : parents(count) { std::iota(parents.begin(), parents.end(), 0); }
  int Find(int i) {
    while (parents[i] != i) i = parents[i] = parents[parents[i]];
    return i;
  }
  bool Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    parents[a] = b;
    return true;
  }

 private:
  std::vector<int> parents;
};

/// The bridges of a tree that joins every ring, shortest first: each is the shortest way between the two groups of
/// rings that it joins. No ring crosses such a bridge, nor does another of them, and it runs clear of all else by the
/// distance to its nearer end, up to near its length; so a slit along it fits wherever the gaps are four times its
/// width. Only pairs of rings that come within a reach are weighed, and the reach doubles until they join.
std::vector<Bridge> ShortestBridges(const Rings& rings, const EdgeGrid& grid) {
  // Of each pair of rings, the shortest way that a vertex has found yet: exact for rings nearer than the reach, in
  // groups that the bridges within the reach have not yet joined. Once the tree's longest bridge is within the reach,
  // it is the tree of exact ones.
  std::unordered_map<std::uint64_t, Bridge> shortest;
  std::vector<bool> spansGrid(rings.Count());
  int nSpanning = 0;
  Components components(rings.RingCount());
  std::vector<std::pair<int, Bridge>> nearest;
  for (int scanned = -1, reachInCells = 1;; scanned = reachInCells, reachInCells *= 2) {
    const auto groupOf = [&](int point) { return components.Find(rings.ring[point]); };
    const std::vector<int> groups = grid.SoleGroups(groupOf);
    for (int v = 0; v < rings.Count(); ++v) {
      if (spansGrid[v]) continue;
      const Spot p = rings.At(v);
      const int a = rings.ring[v];
      const int group = groupOf(v);
      const EdgeGrid::Cells box = grid.Around(p, p);
      // The rings near a vertex are few.
      nearest.clear();
      for (int layer = scanned + 1; layer <= reachInCells; ++layer) {
        const bool further = grid.VisitLayer(box, layer, groups, group, [&](int edge) {
          if (groupOf(edge) == group) return;
          const int b = rings.ring[edge];
          const Foot foot = FootOn(p, rings.At(edge), rings.At(rings.Next(edge)));
          const auto seen = std::ranges::find(nearest, b, &std::pair<int, Bridge>::first);
          if (seen == nearest.end()) {
            nearest.emplace_back(b, Bridge{foot.distanceSq, v, edge, foot.t});
          } else if (foot.distanceSq < seen->second.distanceSq) {
            seen->second = {foot.distanceSq, v, edge, foot.t};
          }
        });
        if (!further) {
          spansGrid[v] = true;
          ++nSpanning;
          break;
        }
      }
      for (const auto& [b, bridge] : nearest) {
        const std::uint64_t key = static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
        const auto [it, added] = shortest.try_emplace(key, bridge);
        if (!added && bridge.distanceSq < it->second.distanceSq) it->second = bridge;
      }
    }
    std::vector<std::pair<std::uint64_t, Bridge>> candidates(shortest.begin(), shortest.end());
    std::ranges::sort(candidates, [](const auto& x, const auto& y) {
      return x.second.distanceSq != y.second.distanceSq ? x.second.distanceSq < y.second.distanceSq : x.first < y.first;
    });
    Components joined(rings.RingCount());
    std::vector<Bridge> bridges;
    for (const auto& [key, bridge] : candidates) {
      if (joined.Join(rings.ring[bridge.vertex], rings.ring[bridge.edge])) bridges.push_back(bridge);
    }
    const double reach = reachInCells * grid.CellSize();
    components = Components(rings.RingCount());
    for (const Bridge& bridge : bridges) {
      if (bridge.distanceSq <= reach * reach) components.Join(rings.ring[bridge.vertex], rings.ring[bridge.edge]);
    }
    // Once every vertex has searched the whole grid, every pair of rings is weighed, and they join.
    if (PelkoLib::Count(bridges) == rings.RingCount() - 1 &&
        (bridges.empty() || bridges.back().distanceSq <= reach * reach || nSpanning == rings.Count())) {
      return bridges;
    }
  }
}

/// One end of a slit, at a vertex or inside an edge.
struct End {
  int ring;
  /// The vertex, or the edge that the end lies inside.
  int vertex;
  int edge;
  double t;
  Spot at;
  int slit;
  /// The slit's direction from here, as an angle counter-clockwise from the way on along the ring.
  double angle = 0;
  /// The end's place in its ring's walk.
  int token = 0;
};

/// A float point next to `foot`, on the edge from a to b or on the figure's side of it, so that a slit of no width to
/// it leaves the figure nowhere.
Vector2 OnFigureSide(const Spot& a, const Spot& b, const Spot& foot) {
  const auto around = [](double value) {
    float below = static_cast<float>(value);
    if (below > value) below = std::nextafter(below, -std::numeric_limits<float>::infinity());
    return std::array{below, std::nextafter(below, std::numeric_limits<float>::infinity())};
  };
  Vector2 best(static_cast<float>(foot.x), static_cast<float>(foot.y));
  double bestSq = infinity;
  for (const float x : around(foot.x)) {
    for (const float y : around(foot.y)) {
      const double distanceSq = (x - foot.x) * (x - foot.x) + (y - foot.y) * (y - foot.y);
      if (Turn(a, b, {x, y}) >= 0 && distanceSq < bestSq) {
        best = {x, y};
        bestSq = distanceSq;
      }
    }
  }
  return best;
}

/// The ends of the bridges. A foot that falls inside an edge is moved twice the slit's width from the edge's ends, so
/// that the slit's copies of it stay on that edge.
std::vector<End> EndsOf(const Rings& rings, std::span<const Bridge> bridges, float edgeOffsetEpsilon) {
  std::vector<End> ends;
  for (int slit = 0; slit < PelkoLib::Count(bridges); ++slit) {
    const Bridge& bridge = bridges[slit];
    const int from = bridge.edge;
    const int to = rings.Next(from);
    const Spot a = rings.At(from);
    const Spot b = rings.At(to);
    End foot{rings.ring[from], -1, from, bridge.t, {}, slit};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (edgeOffsetEpsilon > 0 && bridge.t > 0 && bridge.t < 1) {
      const double margin = 2 * edgeOffsetEpsilon / length;
      foot.t = std::clamp(bridge.t, std::min(margin, 0.5), std::max(1 - margin, 0.5));
      foot.at = {a.x + foot.t * (b.x - a.x), a.y + foot.t * (b.y - a.y)};
    } else {
      const Vector2 point = bridge.t <= 0 ? rings.points[from]
                            : bridge.t >= 1
                                ? rings.points[to]
                                : OnFigureSide(a, b, {a.x + bridge.t * (b.x - a.x), a.y + bridge.t * (b.y - a.y)});
      foot.at = ToSpot(point);
      if (point == rings.points[from]) foot.vertex = from;
      if (point == rings.points[to]) foot.vertex = to;
    }
    ends.push_back(foot);
    ends.push_back({rings.ring[bridge.vertex], bridge.vertex, -1, 0, rings.At(bridge.vertex), slit});
  }
  return ends;
}

/// Whether the way from `end` toward `point` starts into the figure, along an edge included.
bool OpensToward(const Rings& rings, const End& end, const Spot& point) {
  if (end.vertex < 0) return Turn(rings.At(end.edge), rings.At(rings.Next(end.edge)), point) > 0;
  const Spot corner = rings.At(end.vertex);
  const Spot previous = rings.At(rings.Previous(end.vertex));
  const Spot next = rings.At(rings.Next(end.vertex));
  if (Turn(corner, previous, next) > 0) return Turn(corner, next, point) >= 0 || Turn(corner, point, previous) >= 0;
  return Turn(corner, previous, point) <= 0 && Turn(corner, point, next) <= 0;
}

struct Token {
  Vector2 point;
  /// The slit's end here, or -1 for a vertex that no slit leaves.
  int end;
};

/// Walks every ring in its own order, and over each slit into the ring at its other end and round that, so that the
/// sides of each slit run `edgeOffsetEpsilon` to either side of it.
std::vector<Vector2> Walk(const Rings& rings, std::vector<End>& ends, float edgeOffsetEpsilon) {
  // Along each ring the ends come in the order of their places, and the slits that leave one place in the order in
  // which the walk meets them: from the way back round to the way on.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    End& end = ends[i];
    const int from = end.vertex >= 0 ? end.vertex : end.edge;
    const Spot next = rings.At(rings.Next(from));
    const double ax = next.x - end.at.x;
    const double ay = next.y - end.at.y;
    const double bx = ends[i ^ 1].at.x - end.at.x;
    const double by = ends[i ^ 1].at.y - end.at.y;
    end.angle = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    if (end.angle < 0) end.angle += 2 * std::numbers::pi;
  }
  std::vector<int> order(ends.size());
  std::iota(order.begin(), order.end(), 0);
  const auto place = [&](const End& end) {
    return end.vertex >= 0 ? std::pair{end.vertex, 0.0} : std::pair{end.edge, end.t};
  };
  std::ranges::sort(order, [&](int x, int y) {
    const End& a = ends[x];
    const End& b = ends[y];
    return place(a) != place(b) ? place(a) < place(b) : a.angle > b.angle;
  });

  std::vector<std::vector<Token>> tokens(rings.RingCount());
  auto next = order.begin();
  for (int v = 0; v < rings.Count(); ++v) {
    std::vector<Token>& walk = tokens[rings.ring[v]];
    const auto add = [&](int end) {
      ends[end].token = PelkoLib::Count(walk);
      walk.push_back({rings.points[v], end});
    };
    bool left = false;
    for (; next != order.end() && ends[*next].vertex == v; ++next) {
      add(*next);
      left = true;
    }
    if (!left) walk.push_back({rings.points[v], -1});
    for (; next != order.end() && ends[*next].vertex < 0 && ends[*next].edge == v; ++next) add(*next);
  }

  const auto direction = [&](int end) {
    const Spot& here = ends[end].at;
    const Spot& there = ends[end ^ 1].at;
    const double length = std::hypot(there.x - here.x, there.y - here.y);
    return Spot{(there.x - here.x) / length, (there.y - here.y) / length};
  };
  // The copies of a slit's end stand `edgeOffsetEpsilon` to its sides: on the way out to the left, on the way back to
  // the right.
  const auto copy = [&](int end, double sign) {
    const Spot u = direction(end);
    const double offset = sign * edgeOffsetEpsilon;
    return Vector2(static_cast<float>(ends[end].at.x + u.y * offset),
                   static_cast<float>(ends[end].at.y - u.x * offset));
  };
  // Between two slits that leave one place less than half a turn apart, the way back over the first and the way out
  // over the second would cross short of their copies: they turn where they meet instead. The slits are at least a
  // sixth of a turn apart, so that lies at most twice the width off.
  const auto meet = [&](int first, int second, Vector2& corner) {
    const End& a = ends[first];
    const End& b = ends[second];
    if (edgeOffsetEpsilon == 0 || a.at.x != b.at.x || a.at.y != b.at.y || !(a.angle - b.angle < std::numbers::pi)) {
      return false;
    }
    const Spot u1 = direction(first);
    const Spot u2 = direction(second);
    const double sx = u1.x + u2.x;
    const double sy = u1.y + u2.y;
    const double scale = 2 * edgeOffsetEpsilon / std::hypot(u1.x - u2.x, u1.y - u2.y) / std::hypot(sx, sy);
    corner = {static_cast<float>(a.at.x + sx * scale), static_cast<float>(a.at.y + sy * scale)};
    return true;
  };
  const auto after = [&](int ring, int token) {
    const std::vector<Token>& walk = tokens[ring];
    const int next = walk[(token + 1) % PelkoLib::Count(walk)].end;
    Vector2 corner;
    return next >= 0 && meet(walk[token].end, next, corner) ? corner : copy(walk[token].end, 1);
  };
  const auto before = [&](int ring, int token) {
    const std::vector<Token>& walk = tokens[ring];
    const int previous = walk[(token + PelkoLib::Count(walk) - 1) % PelkoLib::Count(walk)].end;
    Vector2 corner;
    return previous >= 0 && meet(previous, walk[token].end, corner) ? corner : copy(walk[token].end, -1);
  };
  std::vector<Vector2> outline;
  const auto emit = [&](const Vector2& point) {
    if (outline.empty() || outline.back() != point) outline.push_back(point);
  };

  struct Visit {
    int ring;
    int entry;
    int done = 0;
    int current = -1;
  };
  std::vector<Visit> visits{{0, -1}};
  while (!visits.empty()) {
    Visit& visit = visits.back();
    const std::vector<Token>& walk = tokens[visit.ring];
    const int count = PelkoLib::Count(walk);
    if (visit.done == (visit.entry < 0 ? count : count - 1)) {
      if (visit.entry >= 0) emit(before(visit.ring, visit.entry));
      visits.pop_back();
      if (!visits.empty()) emit(after(visits.back().ring, visits.back().current));
      continue;
    }
    visit.current = visit.entry < 0 ? visit.done : (visit.entry + 1 + visit.done) % count;
    ++visit.done;
    const Token& token = walk[visit.current];
    if (token.end < 0) {
      emit(token.point);
      continue;
    }
    const End& other = ends[token.end ^ 1];
    emit(before(visit.ring, visit.current));
    emit(after(other.ring, other.token));
    visits.push_back({other.ring, other.token});
  }
  return outline;
}

}  // namespace

std::vector<Vector2> Combine(Polygon polygon, Polygon hole, float edgeOffsetEpsilon) {
  std::vector<std::vector<Vector2>> holes{{hole.begin(), hole.end()}};
  return CombineAll(polygon, holes, edgeOffsetEpsilon);
}

std::vector<Vector2> CombineAll(Polygon path, std::span<std::vector<Vector2>> holes, float edgeOffsetEpsilon) {
  std::ranges::stable_sort(holes, std::ranges::greater(), RightmostX);
  Rings rings;
  rings.Add(path);
  for (const std::vector<Vector2>& hole : holes) rings.Add(hole);
  for (const Vector2& point : rings.points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      throw std::invalid_argument(fmt::format("the figure's point ({}, {}) is not finite", point.x, point.y));
    }
  }
  const EdgeGrid grid(rings);
  CheckWidth(rings, grid, edgeOffsetEpsilon);
  if (holes.empty()) return {path.begin(), path.end()};

  const std::vector<Bridge> bridges = ShortestBridges(rings, grid);
  // A new point on an edge lies up to a float step off it, and could pass a vertex of another ring that near.
  const double shortest = std::sqrt(bridges.front().distanceSq);
  if (const float twoSteps = 2 * FloatStep(rings); shortest < twoSteps) {
    const Vector2& point = rings.points[bridges.front().vertex];
    throw std::invalid_argument(
        fmt::format("the figure's rings come {} apart at ({}, {}), less than {}, two float steps "
                    "at its coordinates",
                    shortest, point.x, point.y, twoSteps));
  }
  std::vector<End> ends = EndsOf(rings, bridges, edgeOffsetEpsilon);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const End& other = ends[i ^ 1];
    if (!OpensToward(rings, ends[i], other.at)) {
      throw std::invalid_argument(
          fmt::format("the ring at ({}, {}) is not a clockwise hole inside the outline and apart from the other holes",
                      other.at.x, other.at.y));
    }
  }
  return Walk(rings, ends, edgeOffsetEpsilon);
}

}  // namespace PelkoLib::Math::PolygonMath
