/*
 * Registers a segment's two ends by name, and instantiates the template for the 2D and the 3D
 * vector.
 */
#include "pelkolib/math/line.h"

#include "platform/types/type_builder.h"

namespace Pelko::PelkoLib::Math {

template <class Point>
void BasicLine<Point>::Describe(platform::TypeBuilder<BasicLine>& type) {
  type.Field("p1", &BasicLine::p1).Field("p2", &BasicLine::p2);
}

template struct BasicLine<platform::Vector2>;
template struct BasicLine<platform::Vector3>;

}  // namespace Pelko::PelkoLib::Math
