#pragma once

#include "game/device/device_comps.h"
#include "game/level/level_settings.h"
#include "game/level/level_state.h"
#include "game/power/power_state.h"

namespace TheGame::Scripts::Tutorial {

/// A hand that shows a drag over and over. The entity's own transform moves; `finger` is scaled, shown and hidden.
struct DragTutorialFingerComp : IComponent {
  static void Describe(TypeBuilder<DragTutorialFingerComp>& type);

  Vector3 startPos;
  Vector3 endPos;
  Timer timer;
  Ref<SceneObject> finger;
};

struct DragTutorialFingerSerialized final : SerializedComponent<DragTutorialFingerComp> {};

/// Teaches plugging in, merging two sources and merging two devices, and then gives the level its real goal. The level
/// must bring the second source and the second device out of its chest.
class TutorialSystem final : public System {
 public:
  void Wire(Wiring& wiring) override {
    wiring(levelSettings, levelState, deviceFilter, outletFilter, tutorialFingerFilter, inputFilter, powerState);
  }
  void Start() override;
  void Update() override;

  /// A gesture lasts as many seconds as it is units long.
  void SetupTutorialFinger(const Vector3& startPos, const Vector3& endPos);
  void UpdateTutorialFingerPositions(const Vector3& startPos, const Vector3& endPos);
  void ShowFinger(bool show);

 private:
  const char* FindWhatIsMissing();
  Coroutine CTutorial();
  bool PointFromSecondToFirst(const std::vector<Entity>& pair);
  Vector3 GetPlugPos();
  Vector3 GetSourceOutletPos();

  Injected<PelkoGame::LevelSettings> levelSettings;
  Injected<PelkoGame::LevelState> levelState;
  Filter<Device::DeviceComp> deviceFilter;
  Filter<Outlet::OutletComp> outletFilter;
  Filter<DragTutorialFingerComp, TransformComp> tutorialFingerFilter;
  Filter<InputListenerComp> inputFilter;
  bool lockInput = false;
  Injected<Power::PowerState> powerState;
};

}  // namespace TheGame::Scripts::Tutorial
