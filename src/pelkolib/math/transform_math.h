#pragma once

#include "platform/scene/transform.h"

namespace Pelko::PelkoLib::Math::TransformMath {

/// The local pose that `child` would have under `parent`, wherever the two stand in the hierarchy.
inline void CalculateLocal(const platform::Transform& parent, const platform::Transform& child,
                           platform::Vector3& localPos, platform::Quaternion& localRotation) {
  localPos = parent.InverseTransformPoint(child.Position());
  localRotation = platform::Inverse(parent.Rotation()) * child.Rotation();
}

}  // namespace Pelko::PelkoLib::Math::TransformMath
