/*
 * Places shapes in the world through their parent transforms, and runs one overlap query or one
 * gizmo pass over a whole group. Both passes look up a definition by the shape's type and leave
 * the work to it.
 */
#include "pelkolib/shapes/shape_group.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/render/gizmos.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::Shapes {

using namespace platform;

template <int N>
void BasicShape<N>::Describe(TypeBuilder<BasicShape>& type) {
  type.Field("localPos", &BasicShape::localPos)
      .Field("size", &BasicShape::size)
      .Field("localRotation", &BasicShape::localRotation)
      .Field("parent", &BasicShape::parent)
      .Field("type", &BasicShape::type);
}

template <int N>
Vector3 BasicShape<N>::Center() const {
  return parent->TransformPoint(Widen(localPos));
}

template <int N>
Quaternion BasicShape<N>::Rotation() const {
  // The parent's rotation stands on the left, so localRotation is applied first, within the
  // parent's space.
  return parent->Rotation() * localRotation;
}

template <int N>
void BasicShapeGroup<N>::Describe(TypeBuilder<BasicShapeGroup>& type) {
  type.Field("shapes", &BasicShapeGroup::shapes);
}

template <int N>
int BasicShapeGroup<N>::Overlap(Hits resultBuffer, LayerMask mask) const {
  // Slots past the returned count stay null, so a reused buffer shows nothing from an earlier
  // query.
  std::ranges::fill(resultBuffer, nullptr);
  int total = 0;
  // Each shape writes behind the hits of those before it: in a buffer of 8, after 3 hits the next
  // shape gets the last 5 slots. A full buffer does not end the loop, so a later shape of an
  // unknown type still throws.
  for (const BasicShape<N>& shape : shapes)
    total += DefinitionOf(shape).Overlap(shape, resultBuffer.subspan(total), mask);
  // Only the filled front is reversed, which keeps the nulls behind it: A, B, C, null becomes C,
  // B, A, null.
  std::ranges::reverse(resultBuffer.first(total));
  return total;
}

template <int N>
void BasicShapeGroup<N>::DrawGizmos(const Color& color) const {
  Gizmos::SetColor(color);
  // Each shape replaces the matrix, so the caller's is kept here and put back after the loop.
  const Matrix4 outer = Gizmos::Matrix();
  for (const BasicShape<N>& shape : shapes) {
    if (!shape.parent) continue;
    Gizmos::SetMatrix(Trs(shape.Center(), shape.Rotation(), Vector3(1)));
    DefinitionOf(shape).DrawGizmosLocal(shape);
  }
  Gizmos::SetMatrix(outer);
}

template <int N>
const IBasicShapeDefinition<N>& BasicShapeGroup<N>::DefinitionOf(const BasicShape<N>& shape) {
  // They have no state, so all groups share them.
  static const BasicBoxDef<N> box;
  static const BasicSphereDef<N> sphere;
  static const BasicCapsuleDef<N> capsule;
  // Indexed by the enum's value, so the order must match both ShapeType3D and ShapeType2D: box 0,
  // sphere or circle 1, capsule 2.
  static const std::array<const IBasicShapeDefinition<N>*, 3> shapeDefinitions{&box, &sphere, &capsule};

  const auto index = static_cast<std::size_t>(shape.type);
  // A negative type becomes a huge unsigned index, so this one comparison catches both ends of the
  // range.
  if (index >= shapeDefinitions.size()) {
    throw std::out_of_range("there is no shape type " + std::to_string(static_cast<int>(shape.type)));
  }
  return *shapeDefinitions[index];
}

template struct BasicShape<2>;
template struct BasicShape<3>;
template class BasicShapeGroup<2>;
template class BasicShapeGroup<3>;

}  // namespace PelkoLib::Shapes
