/*
 * Keeps the lists of a mesh in main memory and sends them to GL only when a draw finds them
 * changed. The setters make no GL call: they mark the buffers stale through `uploaded`, and those
 * that alter the vertices or the sub-meshes also reset what was derived from them. Draw then calls
 * Upload, which first checks the lists against each other, so they may disagree while they are
 * being filled.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/core/log.h"

namespace platform {
namespace {

// The values are the attribute locations 0 to 3, which the inputs of a shader have to match.
enum Attribute : GLuint { position, normal, uv, color };

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// A part of the list is never longer than the list, so the resize before the copy cannot move the
// memory that `values` points into. Given elements 2 to 4 of its own 6, the list does not grow;
// they are copied to the front and the rest is cut off.
template <class T>
void Mesh::Assign(std::vector<T>& list, std::span<const T> values) {
  // Not `assign`, which must not be handed a part of the list itself.
  if (values.size() > list.size()) list.resize(values.size());
  if (values.data() != list.data()) std::copy(values.begin(), values.end(), list.begin());
  list.resize(values.size());
  uploaded = false;
}

void Mesh::Clear() {
  SetVertices({});
  SetNormals({});
  SetUvs({});
  SetColors({});
  SetTriangles({});
}

// Only the positions decide the bounds, so no other setter resets them.
void Mesh::SetVertices(std::span<const Vector3> values) {
  Assign(vertices, values);
  bounds.reset();
}

void Mesh::SetNormals(std::span<const Vector3> values) { Assign(normals, values); }
void Mesh::SetUvs(std::span<const Vector2> values) { Assign(uvs, values); }
void Mesh::SetColors(std::span<const Color> values) { Assign(colors, values); }

// The cross product is twice as long as the triangle's area, so adding it unscaled gives the
// weighting. `at` checks all three indices before `sums` is indexed without a check. If it throws,
// the old normals are still in place. One or two indices left over at the end are ignored.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3& first = vertices.at(indices[i]);
    const Vector3 face = Cross(vertices.at(indices[i + 1]) - first, vertices.at(indices[i + 2]) - first);
    for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += face;
  }
  // Not Normalized, which would give the vertices of small triangles no normal at all.
  for (Vector3& sum : sums) {
    // A vertex that no triangle uses keeps a zero normal instead of being divided by zero.
    if (const float length = Length(sum); length > 0) sum /= length;
  }
  SetNormals(sums);
}

void Mesh::SetTriangles(std::span<const int> values) {
  Assign(indices, values);
  subMeshStarts.clear();
}

// The start is noted before the indices go in: adding 3 to a mesh of 6 records 6, and sub-mesh 1
// covers 6 to 8. On an empty mesh, sub-mesh 0 stays empty.
void Mesh::AddSubMesh(std::span<const int> values) {
  subMeshStarts.push_back(indices.size());
  indices.insert(indices.end(), values.begin(), values.end());
  uploaded = false;
}

std::span<const int> Mesh::Triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    throw std::out_of_range(fmt::format("sub-mesh {} of a mesh that has {}", subMesh, SubMeshCount()));
  }
  // With starts {6, 9} and 15 indices, sub-mesh 0 runs from 0 to 6, sub-mesh 1 from 6 to 9 and
  // sub-mesh 2 from 9 to 15, the ends excluded.
  const std::size_t start = subMesh == 0 ? 0 : subMeshStarts[subMesh - 1];
  const std::size_t end = subMesh + 1 == SubMeshCount() ? indices.size() : subMeshStarts[subMesh];
  return Triangles().subspan(start, end - start);
}

const Bounds& Mesh::GetBounds() const {
  if (!bounds) {
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies elsewhere.
    Vector3 min = vertices.empty() ? Vector3() : vertices.front();
    Vector3 max = min;
    for (const Vector3& vertex : vertices) {
      min = glm::min(min, vertex);
      max = glm::max(max, vertex);
    }
    bounds = Bounds::FromMinMax(min, max);
  }
  return *bounds;
}

int Mesh::Draw(std::optional<int> subMesh) const {
  const std::span<const int> range = subMesh ? Triangles(*subMesh) : Triangles();
  // Returning here spares an empty range any GL call.
  if (range.empty()) return 0;
  if (!uploaded || !vertexArray.Exists()) Upload();
  if (!drawable) return 0;

  glBindVertexArray(vertexArray.Name());
  // An attribute without an array takes a constant that belongs to the context, not to the vertex
  // array, so it is set again for each draw. White leaves a colour that is multiplied by it
  // unchanged.
  if (normals.empty()) glVertexAttrib3f(normal, 0, 0, -1);
  if (colors.empty()) glVertexAttrib4f(color, 1, 1, 1, 1);
  const auto count = static_cast<int>(range.size());
  // The offset is in bytes: a sub-mesh that starts at index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset((range.data() - indices.data()) * sizeof(int)));
  return count / 3;
}

bool Mesh::FitsTogether() const {
  const auto fits = [&](const auto& list) { return list.empty() || list.size() == vertices.size(); };
  // An index outside the vertices would make GL read past the buffer.
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
  return fits(normals) && fits(uvs) && fits(colors) && std::all_of(indices.begin(), indices.end(), isVertex);
}

void Mesh::Upload() const {
  glBindVertexArray(vertexArray.Name());
  // Set even when the check below fails, so a mismatch is logged once for each change and not at
  // every draw.
  uploaded = true;
  drawable = FitsTogether();
  if (!drawable) return Log::Error("the lists of mesh \"{}\" do not match its {} vertices", name, vertices.size());

  const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  const auto bytes = [](const auto& list) { return static_cast<GLsizeiptr>(std::span(list).size_bytes()); };
  // The vertex array must be bound by now, because it records this binding and the attribute
  // pointers below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(indices), indices.data(), usage);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, bytes(vertices) + bytes(normals) + bytes(uvs) + bytes(colors), nullptr, usage);

  GLintptr offset = 0;
  // The lists lie one after another in a single buffer. With 4 vertices and normals, positions
  // take bytes 0 to 47, normals 48 to 95, and texture coordinates start at 96. An empty list must
  // switch its attribute off, since an earlier upload may have left it on.
  const auto append = [&](Attribute attribute, int components, const auto& list) {
    if (list.empty()) return glDisableVertexAttribArray(attribute);
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes(list), list.data());
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
    glEnableVertexAttribArray(attribute);
    offset += bytes(list);
  };
  append(position, 3, vertices);
  append(normal, 3, normals);
  append(uv, 2, uvs);
  append(color, 4, colors);
}

}  // namespace platform
