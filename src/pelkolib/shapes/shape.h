#pragma once

#include <type_traits>

#include "platform/fwd.h"
#include "platform/math/quaternion.h"
#include "platform/types/ref.h"

namespace PelkoLib::Shapes {

enum class ShapeType3D { Box, Sphere, Capsule };
enum class ShapeType2D { Box2D, Circle2D, Capsule2D };

/// A query volume that a transform carries. The parent's scale moves it but does not resize it.
template <int N>
struct BasicShape {
  using Type = std::conditional_t<N == 3, ShapeType3D, ShapeType2D>;

  static void Describe(platform::TypeBuilder<BasicShape>& type);

  // In the world. Both throw without a parent.
  platform::Vector3 Center() const;
  platform::Quaternion Rotation() const;

  platform::Vector<N> localPos;
  platform::Vector<N> size{1};  ///< Each definition says how it reads this.
  platform::Quaternion localRotation;
  platform::Ref<platform::Transform> parent;
  Type type{};
};

using Shape = BasicShape<3>;
using Shape2D = BasicShape<2>;

}  // namespace PelkoLib::Shapes
