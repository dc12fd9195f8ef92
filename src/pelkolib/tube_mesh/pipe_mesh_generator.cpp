/*
 * Fills a MeshData with a smooth-shaded tube, closed by flat discs or by hemispheres. Both public
 * methods count the loops first, size the lists exactly, refresh the table of directions, and then
 * write triangles and vertices through running cursors. The triangles are computed from the loop
 * layout alone, so the order in which the vertex steps append pipe and caps has to match the
 * offsets used in the triangle steps.
 */
#include "pelkolib/tube_mesh/pipe_mesh_generator.h"

#include "pelkolib/tube_mesh/loop_frames.h"
#include "pelkolib/tube_mesh/pipe_steps.h"

namespace Pelko::LineRenderer3D {

using namespace platform;
using namespace detail;

namespace {

using DirectionLookUp = std::vector<PipeMeshGenerator::DirectionInfo>;

constexpr int nEndLoops = 4;

/// Along the surface, from a hemisphere's tip to its rim.
float CapLength(const PipeMeshSettings& settings) { return settings.radius * pi * 0.5f; }

// Crowds the cap's rings towards the tip, where the outline curves away fastest. For four rings
// the results are about 0.58, 0.88, 0.98 and exactly 1, so the last ring shrinks to a point.
float SmoothStop2(float normalizedTime) {
  const float rest = 1 - normalizedTime;
  return 1 - rest * rest * rest;
}

// The last face joins the last vertex back to vertex 0. The two stand in the same place, so it has
// next to no width, but the index counts include it.
void AddBand(std::vector<int>& triangles, int& tIdx, int behind, int ahead, int vertexPerLoop) {
  for (int j = 0; j < vertexPerLoop; ++j) AddFace(triangles, tIdx, behind, ahead, j, vertexPerLoop);
}

void AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops, int vertexPerLoop) {
  for (int i = 0; i + 1 < nLoops; ++i) {
    AddBand(triangles, tIdx, i * vertexPerLoop, (i + 1) * vertexPerLoop, vertexPerLoop);
  }
}

void AddPipeLoops(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                  const DirectionLookUp& directionLookUp, float length, int& vertexIdx) {
  const bool swells = settings.nCornerLoops != 1;
  ForEachLoopFrame(pathData, settings, length, [&](const LoopFrame& frame) {
    const LoopAxes axes(frame.rot);
    const float swell = swells ? settings.widthCurve.Evaluate(frame.length / pathData.totalLength) : 0;
    const float radius = settings.radius + swell;
    const float v = LoopTextureV(frame.length, settings);
    // `t` goes from 0 to 1 round the loop, so u falls from 1 to 0. The first and last vertices
    // share a place but not a u, which lets the texture close without running backwards across one
    // face.
    for (const auto& [dir, t] : directionLookUp) {
      const Vector3 outward = axes.Turn(dir);
      AddVertex(meshData, vertexIdx, frame.pos + outward * radius, outward, {1 - t, v});
    }
  });
}

void AddSmoothCapTriangles(std::vector<int>& triangles, int& tIdx, int nLoopVertices, int vertexPerLoop) {
  // The start cap's rings run against the path, so its faces are mirrored.
  for (int k = 0, inner = 0; k < nEndLoops; ++k) {
    // With 10 vertices per loop and 20 pipe vertices, the start cap's rings begin at 20, 30, 40
    // and 50, and the end cap's at 60, 70, 80 and 90. The first band of each cap reuses a loop of
    // the pipe as its inner ring.
    const int outer = nLoopVertices + k * vertexPerLoop;
    for (int j = 0; j < vertexPerLoop; ++j) {
      const int next = NextInLoop(j, vertexPerLoop);
      AddTriangle(triangles, tIdx, inner + j, outer + j, inner + next);
      AddTriangle(triangles, tIdx, inner + next, outer + j, outer + next);
    }
    inner = outer;
  }
  for (int k = 0, inner = nLoopVertices - vertexPerLoop; k < nEndLoops; ++k) {
    const int outer = nLoopVertices + (nEndLoops + k) * vertexPerLoop;
    AddBand(triangles, tIdx, inner, outer, vertexPerLoop);
    inner = outer;
  }
}

/// The start cap's rings and then the end cap's, each from the pipe to the tip.
void AddSmoothCapVertices(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                          const DirectionLookUp& directionLookUp, int& vIdx) {
  const float radius = settings.radius;
  // `side` is -1 for the cap that points against the path.
  const auto addCap = [&](const LoopFrame& rim, const Vector3& forward, float side) {
    const LoopAxes axes(rim.rot);
    for (int i = 0; i < nEndLoops; ++i) {
      const float rise = SmoothStop2(static_cast<float>(i + 1) / nEndLoops);
      const float height = radius * rise;
      // Pythagoras keeps the ring on the sphere: at radius 1 and height 0.875 it is about 0.48
      // wide.
      const float ringRadius = std::sqrt(radius * radius - height * height);
      // The arcsine turns the height into the arc walked from the rim, so the texture follows the
      // surface instead of the axis.
      const float v = settings.lengthToUV * (rim.length + side * radius * std::asin(rise));
      for (const auto& [dir, t] : directionLookUp) {
        const Vector3 offset = forward * (side * height) + axes.Turn(dir) * ringRadius;
        AddVertex(meshData, vIdx, rim.pos + offset, offset, {1 - t, v});
      }
    }
  };
  const float capLength = CapLength(settings);
  // The start cap's v counts down from the cap length to about 0 at the tip, while the end cap's
  // goes on upwards from the end of the pipe.
  addCap({pathData.positions.front(), pathData.loopRotations.front(), capLength}, pathData.forwards.front(), -1);
  addCap({pathData.positions.back(), pathData.loopRotations.back(), capLength + pathData.totalLength},
         pathData.forwards.back(), 1);
}

}  // namespace

void PipeMeshGenerator::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                            const PipeMeshSettings& pipeMeshSettings) {
  const int nLoops = CountLoopFrames(pathData, pipeMeshSettings);
  const int vertexPerLoop = pipeMeshSettings.vertexPerLoop;
  const int nLoopVertices = nLoops * vertexPerLoop;
  // The two caps add a loop and a centre each. Two frames of 10 vertices give 20 + 22 = 42
  // vertices and 120 indices: 60 for the pipe and 30 for each cap.
  meshData.Resize(nLoopVertices + 2 * vertexPerLoop + 2, 6 * nLoopVertices);
  UpdateLookUp(vertexPerLoop);

  int tIdx = 0;
  AddPipeLoopTriangles(meshData.triangles, tIdx, nLoops, vertexPerLoop);
  AddFlatEndCapTriangles(meshData.triangles, tIdx, nLoopVertices, vertexPerLoop);

  int vIdx = 0;
  AddPipeLoops(pathData, meshData, pipeMeshSettings, directionLookUp, 0, vIdx);
  // Has to follow AddPipeLoops, because the caps copy their rims from the vertices written there.
  AddFlatEndCap(pathData, meshData, pipeMeshSettings, directionLookUp, nLoopVertices, vIdx);
}

void PipeMeshGenerator::CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData,
                                              const PipeMeshSettings& pipeMeshSettings) {
  const int nLoops = CountLoopFrames(pathData, pipeMeshSettings);
  const int vertexPerLoop = pipeMeshSettings.vertexPerLoop;
  const int nRings = nLoops + 2 * nEndLoops;
  // Rings joined in one row have one band fewer than rings: 2 loops and 8 cap rings of 10 vertices
  // make 100 vertices and 9 bands, or 540 indices.
  meshData.Resize(nRings * vertexPerLoop, 6 * (nRings - 1) * vertexPerLoop);
  UpdateLookUp(vertexPerLoop);

  int tIdx = 0;
  AddPipeLoopTriangles(meshData.triangles, tIdx, nLoops, vertexPerLoop);
  AddSmoothCapTriangles(meshData.triangles, tIdx, nLoops * vertexPerLoop, vertexPerLoop);

  int vIdx = 0;
  AddPipeLoops(pathData, meshData, pipeMeshSettings, directionLookUp, CapLength(pipeMeshSettings), vIdx);
  AddSmoothCapVertices(pathData, meshData, pipeMeshSettings, directionLookUp, vIdx);
}

void PipeMeshGenerator::UpdateLookUp(int vertexPerLoop) {
  // The directions depend on nothing but the count, so a table of the right size is still valid.
  if (std::ssize(directionLookUp) == vertexPerLoop) return;
  directionLookUp.resize(vertexPerLoop);
  for (int j = 0; j < vertexPerLoop; ++j) {
    const float t = LoopFraction(j, vertexPerLoop);
    directionLookUp[j] = {LoopDirection(t), t};
  }
}

}  // namespace Pelko::LineRenderer3D
