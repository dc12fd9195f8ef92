#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace PelkoLib::Utils {

/// Lets a callback lay the overlay out for a fixed resolution, which is scaled until it just fits the screen. The
/// callback's area spans the whole screen, so it is larger than that resolution in one direction.
class IMGUIScaler final : public platform::Behaviour {
 public:
  /// Is given the reference resolution. True destroys the scaler's object.
  using OnGUICallback = std::function<bool(int width, int height)>;

  static void Describe(platform::TypeBuilder<IMGUIScaler>& type);

  static IMGUIScaler& Create(const std::string& name, int referenceResolutionX, int referenceResolutionY,
                             OnGUICallback onGUICallback);

  /// Pixels for each layout unit, as of the last pass.
  float Scale() const { return scale; }

  int referenceResolutionX = 450;
  int referenceResolutionY = 720;
  OnGUICallback callback;

 private:
  void OnOverlay() override;

  float scale = 0;
};

}  // namespace PelkoLib::Utils
