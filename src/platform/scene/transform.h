#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/scene/behaviour.h"

namespace platform {

enum class KeepPose { World, Local };

/// An object's pose and its place in the hierarchy. Every object has exactly one.
/// Rotations are normalised as they are set; an all-zero one counts as none.
class Transform : public Behaviour {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Vector3 LocalPosition() const { return offset + Origin(); }
  const Quaternion& LocalRotation() const { return localRotation; }
  const Vector3& LocalScale() const { return localScale; }
  void SetLocalPosition(const Vector3& position) { SetOffset(position - Origin()); }
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const;
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetPose(const Vector3& position, const Quaternion& rotation);

  /// The scale in the world, as nearly as three numbers can say it under a turned and stretched parent.
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * Axis::right; }
  Vector3 Up() const { return Rotation() * Axis::up; }
  Vector3 Forward() const { return Rotation() * Axis::forward; }

  const Matrix4& LocalToWorld() const {
    if (stale) Refresh();
    return localToWorld;
  }

  Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
  /// An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(const Vector3& world) const;

  /// Differs from its earlier values whenever the pose in the world may have changed.
  std::uint32_t Version() const {
    if (stale) Refresh();
    return version;
  }

  /// Empty at the scene's root.
  Ref<Transform> Parent() const { return parent; }
  /// Becomes the last child. Throws when that would make the object its own ancestor, or cross between a template
  /// and the scene.
  void SetParent(Ref<Transform> newParent, KeepPose keep = KeepPose::World);

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws for an index out of range.
  Transform& Child(int index) const;
  /// A copy, so that the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const;

  /// The descendant at a path of names such as "Body/Socket"; empty when there is none.
  Ref<Transform> Find(std::string_view path) const;
  /// True for the transform itself too.
  bool IsUnder(const Transform& ancestor) const;

 protected:
  /// Where in the parent's space the offset counts from.
  virtual Vector3 Origin() const { return {}; }

  const Vector3& Offset() const { return offset; }
  void SetOffset(const Vector3& value);
  void MarkStale();

 private:
  friend class SceneObject;
  friend class SceneRuntime;

  void Refresh() const;

  Vector3 offset;
  Quaternion localRotation;
  Vector3 localScale{1};

  // The runtime unlinks a transform before it dies.
  Transform* parent = nullptr;
  std::vector<Transform*> children;

  mutable Matrix4 localToWorld;
  mutable std::uint32_t version = 0;
  mutable bool stale = true;  // Whatever lies under a stale transform is stale too.
};

}  // namespace platform
