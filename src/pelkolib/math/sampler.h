#pragma once

#include <functional>
#include <span>
#include <utility>

#include "pelkolib/core/checked.h"

namespace Pelko::PelkoLib::Math {

/// A cursor on a path of values that the caller knows how to measure and blend. It does not keep the path: every call
/// takes it anew, and throws when the cursor's segment is not in it. Movements should not be negative.
template <class T>
class Sampler {
 public:
  using DistanceFunc = std::function<float(const T& t1, const T& t2)>;
  using LerpFunc = std::function<T(const T& t1, const T& t2, float t)>;

  Sampler(DistanceFunc distanceFunc, LerpFunc lerpFunc)
      : distanceFunc(std::move(distanceFunc)), lerpFunc(std::move(lerpFunc)) {}

  /// True when the path's end stopped it.
  bool Move(std::span<const T> path, float movement) {
    float distance = currentDistanceToIdx + movement;
    for (; currentIdx < LastIdx(path); ++currentIdx) {
      const float length = distanceFunc(At(path, currentIdx + 1), At(path, currentIdx));
      if (distance < length) {
        StandAt(path, distance, length);
        return false;
      }
      distance -= length;
    }
    StandAtEnd(path, SegmentLength(path, LastIdx(path) - 1));
    return true;
  }

  /// False when the path's start stopped it: the opposite sense to Move's.
  bool MoveBack(std::span<const T> path, float movement) {
    float distance = currentDistanceToIdx - movement;
    while (distance < 0 && --currentIdx >= 0) distance += SegmentLength(path, currentIdx);
    if (currentIdx < 0) {
      MoveToStart(path);
      return false;
    }
    StandAt(path, distance, SegmentLength(path, currentIdx));
    return true;
  }

  void MoveToStart(std::span<const T> path) {
    currentValue = At(path, 0);
    currentIdx = 0;
    currentDistanceToIdx = 0;
    t = 0;
  }

  void MoveToEnd(std::span<const T> path) {
    StandAtEnd(path, distanceFunc(At(path, LastIdx(path)), At(path, LastIdx(path) - 1)));
  }

  DistanceFunc distanceFunc;
  LerpFunc lerpFunc;
  float currentDistanceToIdx = 0;  ///< From the start of the cursor's segment.
  int currentIdx = 0;              ///< The segment from this value to the next holds the cursor.
  T currentValue{};
  float t = 0;  ///< The fraction of the segment that lies behind.

 private:
  static const T& At(std::span<const T> path, int idx) { return ::PelkoLib::At(path, idx); }
  static int LastIdx(std::span<const T> path) { return ::PelkoLib::Count(path) - 1; }

  float SegmentLength(std::span<const T> path, int idx) const { return distanceFunc(At(path, idx), At(path, idx + 1)); }

  void StandAt(std::span<const T> path, float distance, float segmentLength) {
    currentDistanceToIdx = distance;
    t = distance / segmentLength;
    currentValue = lerpFunc(path[currentIdx], path[currentIdx + 1], t);
  }

  void StandAtEnd(std::span<const T> path, float lastSegmentLength) {
    currentValue = path.back();
    currentIdx = LastIdx(path) - 1;
    currentDistanceToIdx = lastSegmentLength;
    t = 1;
  }
};

}  // namespace Pelko::PelkoLib::Math
