/*
 * Computes positions over normalised time for straight moves, jumps, random shakes, point paths
 * and Bezier curves. Static factories store start values or points in a step, and Update derives
 * the position from them. FollowAndRotatePathTween also keeps state between calls: Position
 * records where on the path it stands, and Facing reads that record. Path steps share their list
 * of points with the caller, so its size is checked whenever it is read.
 */
#include "tween/steps/position_steps.h"

#include "pelkolib/easing/interpolations.h"
#include "pelkolib/math/bezier_math.h"
#include "pelkolib/math/path_math.h"
#include "platform/core/random.h"
#include "tween/steps/shake_samples.h"

namespace Pelko::Tween {

using namespace platform;
using namespace PelkoLib::Math;
using Easing::EasingFunction;

namespace {

// Rejects a null path as well as a short one. The reference stays valid only while the caller's
// Path keeps the list alive.
const std::vector<Vector3>& PointsOf(const Path& path, std::size_t fewest) {
  if (!path || path->size() < fewest) throw std::invalid_argument("a tween's path has too few points");
  return *path;
}

float LengthOf(const Path& path) {
  const std::vector<Vector3>& points = PointsOf(path, 2);
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

PathWalker WalkAlong(const Path& path, float distance) {
  PathWalker walker;
  PathMath::Walk(PointsOf(path, 2), walker, distance);
  return walker;
}

}  // namespace

std::shared_ptr<PositionTween> PositionTween::Move(const Vector3& currentPos, const Vector3& movement,
                                                   EasingFunction easingFunction) {
  return MoveTo(currentPos, currentPos + movement, std::move(easingFunction));
}

std::shared_ptr<PositionTween> PositionTween::MoveTo(const Vector3& currentPos, const Vector3& targetPos,
                                                     EasingFunction easingFunction) {
  auto step = std::make_shared<PositionTween>();
  step->startPos = currentPos;
  step->endPos = targetPos;
  step->easingFunction = std::move(easingFunction);
  return step;
}

// Unclamped, so an easing that overshoots carries through: an eased value of 1.1 on a move from 0
// to 10 gives 11.
Vector3 PositionTween::Update(float nTime) { return LerpUnclamped(startPos, endPos, easingFunction(nTime)); }

std::shared_ptr<JumpTween> JumpTween::Jump(const Vector3& currentPos, const Vector3& jumpMovement) {
  return JumpTo(currentPos, currentPos, jumpMovement);
}

std::shared_ptr<JumpTween> JumpTween::JumpTo(const Vector3& currentPos, const Vector3& targetPos,
                                             const Vector3& jumpMovement) {
  auto step = std::make_shared<JumpTween>();
  step->startPos = currentPos;
  step->endPos = targetPos;
  step->jumpMovement = jumpMovement;
  return step;
}

Vector3 JumpTween::Update(float nTime) {
  // Runs from 1 through 0 to -1, so one minus its square is 0 at both ends and 1 half-way. At
  // nTime 0.25 it is 0.5, which adds 0.75 of jumpMovement.
  const float fromPeak = 1 - 2 * nTime;
  return Lerp(startPos, endPos, nTime) + jumpMovement * (1 - fromPeak * fromPeak);
}

std::shared_ptr<ShakePosTween> ShakePosTween::Shake(const Vector3& currentPos, float minDistance, float maxDistance,
                                                    int nSamples) {
  auto step = std::make_shared<ShakePosTween>();
  // With 5 samples the lambda runs three times, for the places between the two rests; with 1 or 2
  // it does not run and nothing shakes.
  step->positions = ShakeSamples(currentPos, nSamples, [&] {
    // A statement of its own fixes the order of the random draws; within one expression C++ would
    // leave it open.
    const Vector3 direction = Random::OnUnitSphere();
    return currentPos + direction * Random::Range(minDistance, maxDistance);
  });
  return step;
}

Vector3 ShakePosTween::Update(float nTime) { return Interpolations::Sample(positions, nTime); }

std::shared_ptr<FollowPathTween> FollowPathTween::FollowPath(Path path, EasingFunction easingFunction) {
  auto step = std::make_shared<FollowPathTween>();
  // Has to come before the move below, which empties `path`. It also makes a path of fewer than
  // two points fail at creation.
  step->totalDistance = LengthOf(path);
  step->pathList = std::move(path);
  step->easingFunction = std::move(easingFunction);
  return step;
}

Vector3 FollowPathTween::Update(float nTime) {
  // Eased time becomes distance, not a point index, so uneven spacing of points does not alter the
  // speed. On a path of length 8, an eased 0.25 is 2 units along.
  return WalkAlong(pathList, easingFunction(nTime) * totalDistance).currentPosition;
}

std::shared_ptr<BezierTween> BezierTween::FollowBezierPath(Path points, EasingFunction easingFunction) {
  auto step = std::make_shared<BezierTween>();
  step->points = std::move(points);
  step->easingFunction = std::move(easingFunction);
  return step;
}

std::shared_ptr<BezierTween> BezierTween::FollowBezierPath(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                                           const Vector3& p3, EasingFunction easingFunction) {
  // The points go into a new list that no caller holds, so this curve stays as given.
  return FollowBezierPath(std::make_shared<std::vector<Vector3>>(std::vector{p0, p1, p2, p3}),
                          std::move(easingFunction));
}

Vector3 BezierTween::Update(float nTime) {
  // Checked at evaluation rather than in the factory, so a path of three points throws here.
  const std::vector<Vector3>& p = PointsOf(points, 4);
  return PelkoGame::Templates::Spline::BezierMath::GetPoint(p[0], p[1], p[2], p[3], easingFunction(nTime));
}

std::shared_ptr<FollowAndRotatePathTween> FollowAndRotatePathTween::FollowPathAndRotate(const Vector3& localUpVec,
                                                                                        Path path,
                                                                                        EasingFunction easingFunction) {
  auto step = std::make_shared<FollowAndRotatePathTween>();
  step->totalDistance = LengthOf(path);
  step->pathList = std::move(path);
  step->easingFunction = std::move(easingFunction);
  step->localUpVector = localUpVec;
  return step;
}

Vector3 FollowAndRotatePathTween::Position(float nTime) {
  const PathWalker walker = WalkAlong(pathList, easingFunction(nTime) * totalDistance);
  // Facing depends on this and the next field, so Position must run first. ChainPose::Follow keeps
  // that order by asking for the position before the rotation.
  pathLastIdx = walker.currentIdx;
  currentDistanceToIdx = walker.currentDistanceToIdx;
  return currentPos = walker.currentPosition;
}

Quaternion FollowAndRotatePathTween::Facing() const {
  const std::vector<Vector3>& path = PointsOf(pathList, 2);
  const float half = PathMath::GetSegmentLength(path, pathLastIdx) / 2;
  // 0 over the first half of the segment, then rising to 1 at its end. On a segment of length 10,
  // a distance of 7.5 gives 0.5. The comparison also avoids dividing by zero when segment and
  // distance are both 0.
  const float turned = currentDistanceToIdx > half ? (currentDistanceToIdx - half) / half : 0;
  const Vector3 direction =
      LerpUnclamped(PathMath::GetDirection(path, pathLastIdx), PathMath::GetDirection(path, pathLastIdx + 1), turned);
  return LookRotation(direction, localUpVector);
}

}  // namespace Pelko::Tween
