/*
 * Checks rotations by what they do to the axes, with the degenerate directions and angles
 * included.
 */
#include "platform/math/quaternion.h"

#include "support/matchers.h"

namespace platform {
namespace {

using test::IsRotation;
using test::Near;

TEST(Quaternion, EulerAnglesApplyZThenXThenYInLeftHandedSpace) {
  EXPECT_THAT(Euler(0, 90, 0) * Axis::forward, Near(Axis::right));
  EXPECT_THAT(Euler(90, 0, 0) * Axis::forward, Near(Axis::down));
  EXPECT_THAT(Euler(0, 0, 90) * Axis::right, Near(Axis::up));
  // Step by step: Z turns right to up, X turns up to forward, and Y turns forward to right.
  EXPECT_THAT(Euler(90, 90, 90) * Axis::right, Near(Axis::right));
  // At x = 90 the y and z turns share one axis and cannot be told apart; z = 0 is expected there.
  for (const Vector3& angles : {Vector3(10, 200, 330), Vector3(300, 0, 45), Vector3(90, 30, 0)}) {
    EXPECT_THAT(EulerAngles(Euler(angles)), Near(angles, 0.01f));
  }
}

TEST(Quaternion, DirectionsThatGiveNoAxisStillGiveARotation) {
  // Up is parallel to the usual up vector, and back and forward lie on the line of the start, so
  // the cross products that would give an axis vanish.
  for (const Vector3& to : {Normalized(Vector3(1, 2, 3)), Axis::up, Axis::back, Axis::forward}) {
    EXPECT_THAT(LookRotation(to) * Axis::forward, Near(to));
    EXPECT_THAT(FromToRotation(Axis::forward, to) * Axis::forward, Near(to));
  }
  EXPECT_THAT(LookRotation({}), IsRotation(Quaternion()));
  EXPECT_THAT(AngleAxis(30, {}), IsRotation(Quaternion()));
}

TEST(Quaternion, RotateTowardsTakesTheShortWayAndStopsAtTheTarget) {
  // 270 degrees one way are 90 the other way, so the step goes to -30.
  EXPECT_THAT(RotateTowards({}, Euler(0, 270, 0), 30), IsRotation(Euler(0, -30, 0)));
  EXPECT_THAT(RotateTowards({}, Euler(0, 20, 0), 30), IsRotation(Euler(0, 20, 0)));
}

}  // namespace
}  // namespace platform
