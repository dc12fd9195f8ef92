/*
 * Turns the stored pointer positions into rays of the main camera, and into points where those
 * rays meet a plane. The point queries all build their ray first, through InputRay or
 * InputStartRay, and nothing is cached between calls.
 */
#include "ecs_engine_integration/input/input_data.h"

#include "pelkolib/math/vector_math.h"
#include "platform/render/camera.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using namespace PelkoLib::Math::VectorMath;

namespace {

// Only the distance is used, with no test for a hit in front: a negative one puts the point behind
// the ray's origin.
Vector3 RayToPlane(const Ray& ray, const Plane& plane) { return ray.GetPoint(plane.Raycast(ray).distance); }

}  // namespace

Ray InputData::InputRay() const { return Camera::Main()->ScreenPointToRay(inputScreenPos); }
Vector3 InputData::InputRayAtX(float x) const { return RayToPointAtX(InputRay(), x); }
Vector3 InputData::InputRayAtY(float y) const { return RayToPointAtY(InputRay(), y); }
Vector3 InputData::InputRayAtZ(float z) const { return RayToPointAtZ(InputRay(), z); }
Vector3 InputData::InputRayAtPlane(const Plane& plane) const { return RayToPlane(InputRay(), plane); }

// The stored pixel goes through the camera as it stands now, so after a camera move this is not
// the ray of the moment of the press.
Ray InputData::InputStartRay() const { return Camera::Main()->ScreenPointToRay(inputScreenPosStart); }
Vector3 InputData::InputStartRayAtX(float x) const { return RayToPointAtX(InputStartRay(), x); }
Vector3 InputData::InputStartRayAtY(float y) const { return RayToPointAtY(InputStartRay(), y); }
Vector3 InputData::InputStartRayAtZ(float z) const { return RayToPointAtZ(InputStartRay(), z); }
Vector3 InputData::InputStartRayAtPlane(const Plane& plane) const { return RayToPlane(InputStartRay(), plane); }

}  // namespace Pelko::PelkoEcsEngineIntegration
