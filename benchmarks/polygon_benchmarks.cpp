#include <vector>

#include <benchmark/benchmark.h>

#include "pelkolib/math/triangulator.h"
#include "pelkolib/math/vector_math.h"
#include "platform/core/random.h"

namespace {

using namespace platform;

/// A star, counter-clockwise: its corners go round the centre in order, each at a random distance from it between
/// `inner` and 100, so that about half of them are reflex.
std::vector<Vector2> Star(int nCorners, float inner) {
  Random::Seed(7);
  std::vector<Vector2> star;
  for (int i = 0; i < nCorners; ++i) {
    const float angle = static_cast<float>(i) * 360 / static_cast<float>(nCorners);
    star.push_back(PelkoLib::Math::VectorMath::Rotate({Random::Range(inner, 100.0f), 0}, angle));
  }
  return star;
}

/// The argument is the number of corners. Spikes as long as half the radius make long thin ears; a rim 10 deep,
/// ears no longer than their corners are apart.
void Triangulate(benchmark::State& state, float inner) {
  const std::vector<Vector2> star = Star(static_cast<int>(state.range(0)), inner);
  for (auto _ : state) benchmark::DoNotOptimize(PelkoLib::Utils::Triangulator::Triangulate(star));
}

BENCHMARK_CAPTURE(Triangulate, Spikes, 50.0f)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, Rim, 90.0f)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
