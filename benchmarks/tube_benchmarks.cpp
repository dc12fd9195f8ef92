/*
 * Times `UpdateMesh` on one tube whose path and settings stay the same from run to run, so the
 * cases differ only in their corner loops.
 */
#include <benchmark/benchmark.h>

#include "pelkolib/tube_mesh/line_renderer_3d.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace {

using namespace platform;
using Pelko::LineRenderer3D::LineRenderer3D;

/// A sagging cable of 16 points with two bulges; the argument is the number of loops at each corner.
void RebuildTube(benchmark::State& state) {
  Engine engine({});
  SceneObject& object = Scene::Create();
  auto& tube = object.Add<LineRenderer3D>();
  tube.meshFilter = object.Add<MeshFilter>();
  tube.pipeType = LineRenderer3D::PipeType::Smooth;
  tube.pipeMeshSettings.nCornerLoops = static_cast<int>(state.range(0));
  tube.pipeMeshSettings.widthCurve.points = {0.25f, 0.75f};
  tube.pipeMeshSettings.widthCurve.swellLenght = 0.1f;
  tube.pipeMeshSettings.widthCurve.swellAmount = 0.05f;
  // x runs from -1.6 to 1.4, and y falls from 1.28 to 0 at i = 0 and rises again to 0.98, so the
  // ends hang at unequal heights.
  for (int i = -8; i < 8; ++i) tube.pathData.positions.emplace_back(0.2f * i, 0.02f * i * i, 0);
  for (auto _ : state) tube.UpdateMesh();
}

BENCHMARK(RebuildTube)->Name("Tube/Rebuild")->Arg(1)->Arg(2)->Arg(3);

}  // namespace
