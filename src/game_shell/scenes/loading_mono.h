#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace PelkoGame::UI {

/// On the root of the loading popup.
class LoadingMono final : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<LoadingMono>& type);

  platform::Ref<platform::Image> bar;
  platform::Ref<platform::Canvas> canvas;

 private:
  void OnCreate() override { bar->SetFillAmount(0); }
};

}  // namespace PelkoGame::UI
