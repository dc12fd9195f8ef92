/*
 * Scales a layout made for a fixed resolution to the current screen and lets a callback draw in
 * it. Create puts the component on an object of its own. The scale is worked out anew in every
 * overlay pass, so it follows a change of screen size.
 */
#include "pelkolib/ui/imgui_scaler.h"

#include "platform/input/device.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"
#include "platform/ui/overlay.h"

namespace PelkoLib::Utils {

using namespace platform;

void IMGUIScaler::Describe(TypeBuilder<IMGUIScaler>& type) {
  type.Field("referenceResolutionX", &IMGUIScaler::referenceResolutionX)
      .Field("referenceResolutionY", &IMGUIScaler::referenceResolutionY);
}

IMGUIScaler& IMGUIScaler::Create(const std::string& name, int referenceResolutionX, int referenceResolutionY,
                                 OnGUICallback onGUICallback) {
  auto& scaler = Scene::Create("OnGUIHelper - " + name).Add<IMGUIScaler>();
  scaler.callback = std::move(onGUICallback);
  scaler.referenceResolutionX = referenceResolutionX;
  scaler.referenceResolutionY = referenceResolutionY;
  return scaler;
}

void IMGUIScaler::OnOverlay() {
  const Vector2 screen = Device::Get().ScreenSize();
  const Vector2 reference(referenceResolutionX, referenceResolutionY);
  const bool wider = screen.x / screen.y > reference.x / reference.y;
  // The smaller of the two ratios, so that nothing is cut off. With 450 by 720 on a 1600 by 900
  // screen, the scale is 900 / 720 = 1.25 and the area 1280 by 720.
  scale = wider ? screen.y / reference.y : screen.x / reference.x;
  const Vector2 area = wider ? Vector2(screen.x / scale, reference.y) : Vector2(reference.x, screen.y / scale);

  Overlay::SetMatrix(Overlay::Matrix() * Trs({}, {}, {scale, scale, 1}));
  Overlay::BeginArea({{}, area});
  const bool finished = callback(referenceResolutionX, referenceResolutionY);
  Overlay::EndArea();
  // Comes after EndArea, so that the area is closed in the last pass too.
  if (finished) Scene::Destroy(GetObject());
}

}  // namespace PelkoLib::Utils
