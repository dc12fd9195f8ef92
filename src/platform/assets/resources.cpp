/*
 * Loads templates, assets, texts and scenes by path. Apart from LoadText, which lets the error
 * through, the loading functions log an asset fault and report failure by their result. A scene is
 * built completely before the running one is cleared, so a faulty file leaves the current scene in
 * place. Load does both steps at once, while SceneLoader spreads them over frames.
 */
#include "platform/assets/resources.h"

#include <deque>

#include "platform/assets/asset_library.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/tree_builder.h"
#include "platform/core/log.h"
#include "platform/scene/scene_runtime.h"

namespace platform {
namespace {

// Catches asset faults only; any other exception passes through.
template <class Result, class Load>
Result LoggingFaults(const Load& load) {
  try {
    return load();
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    return {};
  }
}

Ref<SceneObject> BuildScene(std::string_view path) {
  return LoggingFaults<Ref<SceneObject>>([&] { return &TreeBuilder(path).Finish(); });
}

void SwapIn(SceneObject& root) {
  SceneRuntime& runtime = Engine::Current().Runtime();
  runtime.ClearScene();
  runtime.Enter(root);
}

class SceneLoader final : public Service {
 public:
  std::shared_ptr<const SceneLoad> Request(std::string_view path) {
    requests.push_back({std::string(path), std::make_shared<SceneLoad>()});
    return requests.back().state;
  }

 private:
  struct Pending {
    std::string path;
    std::shared_ptr<SceneLoad> state;
    Ref<SceneObject> root;
  };

  // Takes one step a frame, for the oldest request only. The first frame builds the scene and
  // reports 0.5, the next swaps it in and reports 1, so two good requests take four frames. A
  // failed build is done at once, and the request behind it gets its turn in the next frame.
  void BeginFrame() override {
    if (requests.empty()) return;
    Pending& next = requests.front();
    if (next.root) {
      // The new scene may call Request from in here, so `next` must still be valid afterwards.
      SwapIn(*next.root);
      *next.state = {.progress = 1, .done = true};
    } else {
      next.root = BuildScene(next.path);
      *next.state = next.root ? SceneLoad{.progress = 0.5f} : SceneLoad{.done = true, .failed = true};
    }
    // Popped last, since `next` refers to the front. The caller shares the state and can still
    // read the outcome.
    if (next.state->done) requests.pop_front();
  }

  std::deque<Pending> requests;  // A deque keeps `next` in place when a new scene at once asks for another.
};

}  // namespace

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
  return LoggingFaults<Ref<SceneObject>>([&] { return &AssetLibrary::Get().Template(path); });
}

bool Resources::Exists(std::string_view path) { return !AssetLibrary::Get().WhyUnreadable(path); }

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
  return LoggingFaults<std::shared_ptr<Asset>>([&] { return AssetLibrary::Get().SharedAsset(path); });
}

std::string Resources::LoadText(std::string_view path) { return AssetLibrary::Get().Text(path, ".txt"); }

bool Scene::Load(std::string_view path) {
  const Ref<SceneObject> root = BuildScene(path);
  if (!root) return false;
  SwapIn(*root);
  return true;
}

// Only queues the request; building starts in BeginFrame, once those before it are done.
std::shared_ptr<const SceneLoad> Scene::LoadAsync(std::string_view path) {
  return Engine::Get<SceneLoader>().Request(path);
}

}  // namespace platform
