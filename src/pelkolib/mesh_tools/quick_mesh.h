#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"

namespace PelkoLib::QuickMesh {

/// A behaviour that makes a mesh, centred on its object, from a few numbers. OnValidate puts a new mesh into the
/// object's MeshFilter, adding that and a MeshRenderer if they are missing. The loader calls it for a file's
/// behaviours, and their clones share the mesh; in code, set the fields and call it.
class QuickMeshGenerator : public platform::Behaviour {
 public:
  void OnValidate() final;

 protected:
  static constexpr int mostGridCells = 1000;
  static constexpr int mostExtraRows = 100;

  /// Throws for a count so far from 0 that the mesh would overflow its indices or take all memory.
  static void CheckCount(const char* field, int count, int most);
  static void SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11);

  // These hold something only while a mesh is being made.
  std::vector<platform::Vector3> vertices;
  std::vector<platform::Vector3> normals;
  std::vector<platform::Vector2> uv;

 private:
  virtual void GenerateVertices() = 0;
  virtual std::vector<int> CreateTriangles() const = 0;
};

/// A grid that faces up.
class PlaneQuickMesh final : public QuickMeshGenerator {
 public:
  static void Describe(platform::TypeBuilder<PlaneQuickMesh>& type);

  float xSize = 1;
  float zSize = 1;
  int gridNumberX = 1;
  int gridNumberZ = 1;

 private:
  void GenerateVertices() override;
  std::vector<int> CreateTriangles() const override;
  void SetVertex(float x, float y, float z);
};

/// A floor that runs along +z and bends up into a wall.
class CurvedPlaneQuickMesh final : public QuickMeshGenerator {
 public:
  static void Describe(platform::TypeBuilder<CurvedPlaneQuickMesh>& type);

  float xSize = 1;
  float ySize = 1;
  float zSize = 1;
  float roundness = 0.5f;   ///< The bend's radius.
  int extraVrtxNumber = 5;  ///< Further rows in each half of the bend.

 private:
  void GenerateVertices() override;
  std::vector<int> CreateTriangles() const override;
  void SetVertex(float x, float y, float z);
};

/// A box with rounded edges, without texture coordinates. `extraVrtxNumber` 0, 1, 2 and 3 give 108, 300, 588 and 972
/// triangles.
class RoundedCubeQuickMesh final : public QuickMeshGenerator {
 public:
  static void Describe(platform::TypeBuilder<RoundedCubeQuickMesh>& type);

  float xSize = 1;
  float ySize = 1;
  float zSize = 1;
  float roundness = 0.1f;   ///< The edges' radius: above 0, and at most half the smallest size.
  int extraVrtxNumber = 3;  ///< Further rows in each half of an edge.

 private:
  void GenerateVertices() override;
  std::vector<int> CreateTriangles() const override;
  void SetVertex(float x, float y, float z);
  void CreateTopFace(std::vector<int>& triangles, int ring) const;
  void CreateBottomFace(std::vector<int>& triangles, int ring) const;

  int SegmentsPerEdge() const { return 2 * extraVrtxNumber + 3; }
};

namespace MeshSaver {}

}  // namespace PelkoLib::QuickMesh
