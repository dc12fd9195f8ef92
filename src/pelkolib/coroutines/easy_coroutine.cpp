/*
 * Starts an engine routine on a scene object created just for it, which can be kept across scenes,
 * and returns the routine's handle.
 */
#include "pelkolib/coroutines/easy_coroutine.h"

#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::Utils {

using namespace platform;

RoutineHandle EasyCoroutine::Run(Coroutine routine, bool dontDestroyOnLoad) {
  auto& host = Scene::Create("EasyCoroutine").Add<EasyCoroutine>();
  if (dontDestroyOnLoad) Scene::KeepAcrossScenes(host.GetObject());
  return host.StartRoutine(std::move(routine));
}

}  // namespace PelkoLib::Utils
