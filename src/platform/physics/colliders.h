#pragma once

#include "platform/physics/collider.h"

namespace platform {

template <int N>
class BasicBoxCollider : public BasicCollider<N> {
 public:
  static void Describe(TypeBuilder<BasicBoxCollider>& type);

  const Vector<N>& Size() const { return size; }
  void SetSize(const Vector<N>& value) { this->Change(size, value); }

 private:
  std::optional<Volume> ScaledVolume(const Vector3& scale) const final;

  Vector<N> size{1};
};

/// Stays round: the largest scale counts.
template <int N>
class BasicSphereCollider : public BasicCollider<N> {
 public:
  static void Describe(TypeBuilder<BasicSphereCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value) { this->Change(radius, value); }

 private:
  std::optional<Volume> ScaledVolume(const Vector3& scale) const final;

  float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

/// Stays round: the largest scale across its axis counts for the radius.
template <int N>
class BasicCapsuleCollider : public BasicCollider<N> {
 public:
  static void Describe(TypeBuilder<BasicCapsuleCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value) { this->Change(radius, value); }

  /// From tip to tip. A capsule no higher than it is wide is a sphere.
  float Height() const { return height; }
  void SetHeight(float value) { this->Change(height, value); }

  CapsuleAxis LongAxis() const { return longAxis; }
  void SetLongAxis(CapsuleAxis value) { this->Change(longAxis, value); }

 private:
  std::optional<Volume> ScaledVolume(const Vector3& scale) const final;

  float radius = 0.5f;
  float height = 2;
  CapsuleAxis longAxis = CapsuleAxis::Y;
};

// Classes, not aliases, so that files and error messages call them by these names.
class BoxCollider final : public BasicBoxCollider<3> {};
class SphereCollider final : public BasicSphereCollider<3> {};
class CapsuleCollider final : public BasicCapsuleCollider<3> {};
class BoxCollider2D final : public BasicBoxCollider<2> {};
class CircleCollider2D final : public BasicSphereCollider<2> {};
class CapsuleCollider2D final : public BasicCapsuleCollider<2> {};

}  // namespace platform
