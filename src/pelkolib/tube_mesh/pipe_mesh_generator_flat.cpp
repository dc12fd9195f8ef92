/*
 * Fills a MeshData with a faceted tube that has a flat disc on each end. Loops are written several
 * times over so that each face finds corners with its own normal, and the triangle and vertex
 * steps must agree on the order of those copies. The caps come last, since they copy rims from the
 * pipe's vertices.
 */
#include "pelkolib/tube_mesh/pipe_mesh_generator_flat.h"

#include "pelkolib/tube_mesh/loop_frames.h"
#include "pelkolib/tube_mesh/pipe_steps.h"

namespace Pelko::LineRenderer3D {

using namespace platform;
using namespace detail;

namespace {

// Faces with normals of their own cannot share vertices. So the stretch between two frames has two copies of the loop
// at each of its ends: the first carries the normals of the even faces, the second those of the odd ones.
constexpr int copiesPerStretch = 4;

void AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops, int vertexPerLoop) {
  for (int stretch = 0; stretch + 1 < nLoops; ++stretch) {
    for (const int parity : {0, 1}) {
      // With 10 vertices per loop, stretch 0 joins its even faces from 0 to 20 and its odd ones
      // from 10 to 30; stretch 1 begins at 40. Two loops ahead is thus the same parity at the
      // stretch's far end.
      const int behind = (stretch * copiesPerStretch + parity) * vertexPerLoop;
      for (int j = parity; j < vertexPerLoop; j += 2) {
        AddFace(triangles, tIdx, behind, behind + 2 * vertexPerLoop, j, vertexPerLoop);
      }
    }
  }
}

void AddPipeLoops(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                  const std::vector<PipeMeshGeneratorFlat::DirectionInfo>& directionLookUp, int nLoops,
                  int& vertexIdx) {
  int loop = 0;
  ForEachLoopFrame(pathData, settings, 0, [&](const LoopFrame& frame) {
    const LoopAxes axes(frame.rot);
    const float v = LoopTextureV(frame.length, settings);
    // The first and last loops border one stretch, the others two: their first two copies end one
    // stretch and the next two begin another.
    const int nCopies = loop == 0 || loop + 1 == nLoops ? copiesPerStretch / 2 : copiesPerStretch;
    for (int copy = 0; copy < nCopies; ++copy) {
      for (int j = 0; j < settings.vertexPerLoop; ++j) {
        const auto& [dir, normal1, normal2, t] = directionLookUp[j];
        // In an even copy, vertex 2 takes the normal of face 2 after it and vertex 3 that of the
        // same face before it, so both corners agree. Odd copies do this for the odd faces.
        AddVertex(meshData, vertexIdx, frame.pos + axes.Turn(dir) * settings.radius,
                  axes.Turn(j % 2 == copy % 2 ? normal2 : normal1), {1 - t, v});
      }
    }
    ++loop;
  });
}

}  // namespace

void PipeMeshGeneratorFlat::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                                const PipeMeshSettings& pipeMeshSettings) {
  const int nLoops = CountLoopFrames(pathData, pipeMeshSettings);
  const int vertexPerLoop = pipeMeshSettings.vertexPerLoop;
  const int nLoopVertices = copiesPerStretch * (nLoops - 1) * vertexPerLoop;
  meshData.Resize(nLoopVertices + 2 * vertexPerLoop + 2, 6 * nLoops * vertexPerLoop);
  UpdateLookUp(pipeMeshSettings);

  int tIdx = 0;
  AddPipeLoopTriangles(meshData.triangles, tIdx, nLoops, vertexPerLoop);
  AddFlatEndCapTriangles(meshData.triangles, tIdx, nLoopVertices, vertexPerLoop);

  int vIdx = 0;
  AddPipeLoops(pathData, meshData, pipeMeshSettings, directionLookUp, nLoops, vIdx);
  AddFlatEndCap(pathData, meshData, pipeMeshSettings, directionLookUp, nLoopVertices, vIdx);
}

void PipeMeshGeneratorFlat::UpdateLookUp(const PipeMeshSettings& settings) {
  const float offset = settings.angleOffset * degreesToRadians;
  // A face's normal points through its middle. With 5 vertices, vertex 1 lies at 0.25 of a turn
  // and its normals at 0.125 and 0.375.
  const float halfStep = LoopFraction(1, settings.vertexPerLoop) / 2;
  // Refilled on each build, because the angle can change while the count stays the same.
  directionLookUp.resize(settings.vertexPerLoop);
  for (int j = 0; j < settings.vertexPerLoop; ++j) {
    const float t = LoopFraction(j, settings.vertexPerLoop);
    directionLookUp[j] = {LoopDirection(t, offset), LoopDirection(t - halfStep, offset),
                          LoopDirection(t + halfStep, offset), t};
  }
}

}  // namespace Pelko::LineRenderer3D
