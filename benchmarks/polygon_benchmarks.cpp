#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "pelkolib/math/polygon_math.h"
#include "pelkolib/math/shapes.h"
#include "pelkolib/math/triangulator.h"
#include "pelkolib/math/vector_math.h"
#include "platform/core/random.h"

namespace {

using namespace platform;

/// A star, counter-clockwise: its corners go round the centre in order, each at a random distance from it between
/// `inner` and 100, so that about half of them are reflex.
std::vector<Vector2> Star(int nCorners, float inner, int seed) {
  Random::Seed(seed);
  std::vector<Vector2> star;
  for (int i = 0; i < nCorners; ++i) {
    const float angle = static_cast<float>(i) * 360 / static_cast<float>(nCorners);
    star.push_back(PelkoLib::Math::VectorMath::Rotate({Random::Range(inner, 100.0f), 0}, angle));
  }
  return star;
}

/// The argument is the number of corners. Spikes as long as half the radius make long thin ears; a rim 10 deep,
/// ears no longer than their corners are apart. Each run takes the next of several stars: run after run on one star
/// of a thousand corners, the processor learns the way its branches go and times it at less than half of what a new
/// one costs, which a star of ten thousand is too long for.
void Triangulate(benchmark::State& state, float inner) {
  std::vector<std::vector<Vector2>> stars;
  for (int seed = 7; seed < 15; ++seed) stars.push_back(Star(static_cast<int>(state.range(0)), inner, seed));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PelkoLib::Utils::Triangulator::Triangulate(stars[next]));
    next = (next + 1) % stars.size();
  }
}

BENCHMARK_CAPTURE(Triangulate, Spikes, 50.0f)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, Rim, 90.0f)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// A circle of half the corners, round a square grid of octagons with the other half.
struct Holes {
  std::vector<Vector2> outline;
  std::vector<std::vector<Vector2>> holes;
};

Holes CircleWithOctagons(int nCorners) {
  const std::vector<Vector2> circle = PelkoLib::Math::Shapes::Circle(Vector2(0), 100, nCorners / 2);
  Holes figure{{circle.rbegin(), circle.rend()}, {}};
  const int side = static_cast<int>(std::sqrt(nCorners / 16.0));
  const float spacing = 140.0f / static_cast<float>(side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const Vector2 center = Vector2(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f) * spacing;
      figure.holes.push_back(PelkoLib::Math::Shapes::Circle(center - Vector2(70), 0.3f * spacing, 8));
    }
  }
  return figure;
}

constexpr float slitWidth = 0.001f;

void TriangulateCombined(benchmark::State& state) {
  Holes figure = CircleWithOctagons(static_cast<int>(state.range(0)));
  const std::vector<Vector2> outline = PelkoLib::Math::PolygonMath::CombineAll(figure.outline, figure.holes, slitWidth);
  for (auto _ : state) benchmark::DoNotOptimize(PelkoLib::Utils::Triangulator::Triangulate(outline));
}

/// Teeth of two long edges each, slanting across the figure side by side, on a strip with a square hole: the box of
/// each edge overlaps nearly all the others. About 2 x `nTeeth` corners.
Holes SlantingComb(int nTeeth) {
  const double side = 100;
  const double d = side / (20.0 * nTeeth);
  const auto at = [](double x, double y) { return Vector2(static_cast<float>(x), static_cast<float>(y)); };
  Holes figure;
  for (int k = 0; k < nTeeth; ++k)
    figure.outline.insert(figure.outline.end(), {at(2 * k * d, 0), at(side + (2 * k + 1) * d, side)});
  figure.outline.insert(figure.outline.end(), {at(2 * nTeeth * d, 0), at(2 * nTeeth * d, -10), at(0, -10)});
  std::ranges::reverse(figure.outline);
  figure.holes.push_back(PelkoLib::Math::Shapes::Rect(Vector2(static_cast<float>(nTeeth * d), -5), Vector2(2.5f)));
  return figure;
}

/// A line of the process's status in MiB: "VmHWM:" its peak resident size since the peak was last reset, "VmRSS:" its
/// resident size.
double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// About `nCorners` corners.
Holes Comb(int nCorners) { return SlantingComb(nCorners / 2); }

/// A large square with small triangles packed into a patch of 1 by 1 near its corner. About `nCorners` corners.
Holes Cluster(int nCorners) {
  Holes figure{{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, {}};
  const int nTriangles = (nCorners - 4) / 3;
  const int side = static_cast<int>(std::ceil(std::sqrt(nTriangles)));
  const float cell = 1.0f / static_cast<float>(side);
  for (int i = 0; i < nTriangles; ++i) {
    const Vector2 corner = Vector2(10) + Vector2(static_cast<float>(i % side), static_cast<float>(i / side)) * cell;
    // Far enough apart for the floats at the square's far corner at 100,000 corners.
    figure.holes.push_back({corner + Vector2(0.3f, 0.3f) * cell, corner + Vector2(0.5f, 0.7f) * cell,
                            corner + Vector2(0.7f, 0.3f) * cell});
  }
  return figure;
}

/// A strip with a row of small triangles along its long bottom edge. About `nCorners` corners.
Holes Row(int nCorners) {
  const int nTriangles = (nCorners - 4) / 3;
  const auto length = static_cast<float>(nTriangles);
  Holes figure{{{0, 0}, {length, 0}, {length, 10}, {0, 10}}, {}};
  for (int i = 0; i < nTriangles; ++i) {
    const auto x = static_cast<float>(i);
    figure.holes.push_back({{x + 0.25f, 0.5f}, {x + 0.5f, 1}, {x + 0.75f, 0.5f}});
  }
  return figure;
}

/// The argument is the number of corners. Peak_MiB is the process's peak while the case ran; Held_MiB what it held
/// just before.
void CombineAllWithPeak(benchmark::State& state, Holes (*make)(int), float edgeOffsetEpsilon) {
  const Holes figure = make(static_cast<int>(state.range(0)));
  const double held = StatusMiB("VmRSS:");
  ResetPeak();
  for (auto _ : state) {
    std::vector<std::vector<Vector2>> holes = figure.holes;
    benchmark::DoNotOptimize(PelkoLib::Math::PolygonMath::CombineAll(figure.outline, holes, edgeOffsetEpsilon));
  }
  state.counters["Peak_MiB"] = StatusMiB("VmHWM:");
  state.counters["Held_MiB"] = held;
}

/// At 1,000, 10,000 and 100,000 corners.
void AtThreeSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CombineAllWithPeak, Comb, Comb, 0.0f)->Name("CombineAll/Comb")->Apply(AtThreeSizes);
BENCHMARK_CAPTURE(CombineAllWithPeak, Cluster, Cluster, 0.0f)->Name("CombineAll/Cluster")->Apply(AtThreeSizes);
BENCHMARK_CAPTURE(CombineAllWithPeak, Row, Row, 0.01f)->Name("CombineAll/Row")->Apply(AtThreeSizes);
BENCHMARK_CAPTURE(CombineAllWithPeak, Octagons, CircleWithOctagons, slitWidth)
    ->Name("CombineAll/Octagons")
    ->Apply(AtThreeSizes);
BENCHMARK(TriangulateCombined)->Name("Triangulate/Octagons")->Apply(AtThreeSizes);

}  // namespace
