/*
 * Fills a bar with the player's chest money and, once it is full and paid for, brings the next
 * item onto the board. Start checks what the later steps rely on and switches the chest off if
 * something is lacking. Update moves the bar, takes the price and starts RevealItem, a coroutine
 * that spreads the camera's glide and the item's flight over many frames. Until it ends,
 * revealItemAnimPlaying holds back another reveal, and itemIdx, which picks both item and price,
 * stays put.
 */
#include "game/chest/chest_system.h"

#include <algorithm>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/constants/physics_layers.h"
#include "pelkolib/coroutines/wait.h"
#include "pelkolib/math/vector_math.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/types/type_builder.h"
#include "tween/tween_extensions.h"

namespace TheGame::Scripts::Chest {

using namespace platform;
using Pelko::PelkoEcsEngineIntegration::GetTransform;
using Pelko::Tween::Tween;
using Pelko::Tween::TweenComp;
using PelkoGame::States;
namespace Easing = Pelko::Tween::Easing;
namespace Wait = PelkoLib::Coroutines::Wait;

namespace {

constexpr float fullBar = 0.99f;
constexpr float cameraSpeed = 10;
constexpr float flyInDistance = 5;
constexpr float flyInSeconds = 0.5f;
constexpr float restSeconds = 0.5f;
constexpr float gapAroundItem = 0.25f;
constexpr float searchDepth = 5;

/// Dead when there is no main camera, or it has no entity.
Entity CameraEntity() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<GameObjectEntity> view = camera ? camera->GetObject().Get<GameObjectEntity>() : nullptr;
  return view ? view->entity : Entity::Null;
}

}  // namespace

void ItemScriptable::Describe(TypeBuilder<ItemScriptable>& type) {
  type.Field("prefab", &ItemScriptable::prefab)
      .Field("operationType", &ItemScriptable::operationType)
      .Field("number", &ItemScriptable::number);
}

void ChestBarComp::Describe(TypeBuilder<ChestBarComp>& type) { type.Field("bar", &ChestBarComp::bar); }

ChestSystem::ChestSystem() : movableMask(Layers::Mask({PhysicsLayers::Movable})) {}

void ChestSystem::Awake() {
  chestBarFilter.ForEach([](const ChestBarComp& chest) { chest.bar->SetFillAmount(0); });
}

void ChestSystem::Start() {
  const std::optional<std::string> missing = FindWhatIsMissing();
  if (!missing) return;
  active = false;
  // A level without a bar simply has no chest.
  if (!chestBarFilter.IsEmpty()) Log::Error("The chest is switched off: {}", *missing);
}

// Returns the first lack found, or nothing when the chest can run. The box collider gives
// GetEmptySpawnPos its cell size, and the camera's entity carries the tween in RevealItem.
std::optional<std::string> ChestSystem::FindWhatIsMissing() const {
  if (levelSettings->items.empty()) return "the level lists no items";
  if (levelSettings->prices.empty()) return "the level lists no prices";
  for (const auto& item : levelSettings->items) {
    if (!item || !item->prefab) return "an item has no template";
    if (!item->prefab->Get<BoxCollider>()) return item->prefab->name + " has no box collider";
  }
  if (!CameraEntity().IsAlive()) return "the main camera has no entity";
  return {};
}

int ChestSystem::GetPrice() const {
  const std::vector<int>& prices = levelSettings->prices;
  // Items beyond the end of the price list cost the last price: with prices 10 and 20, the third
  // item costs 20 too. The list must not be empty, or size() - 1 wraps round and at() throws.
  return std::max(prices.at(std::min(itemIdx, prices.size() - 1)), 0);
}

void ChestSystem::Update() {
  bool inputActive = false;
  inputFilter.ForEach([&](const InputListenerComp& listener) { inputActive = !listener.input.isFingerDown; });

  int& money = levelState->nChestCurrency;
  const int price = GetPrice();
  // Never lowered: what is above the price is the player's, and is banked at the level's end.
  if (Input::Get().KeyPressed(Key::Space)) money = std::max(money, price);

  chestBarFilter.ForEach([&](const ChestBarComp& chest) {
    const float target = price == 0 ? 1 : Clamp01(static_cast<float>(money) / static_cast<float>(price));
    // The farther the bar lags, the faster it moves: 0.5 short gives 2 a second. The added 1 makes
    // it arrive rather than creep.
    const float speed = 2 * std::abs(target - chest.bar->FillAmount()) + 1;
    const float fill = MoveTowards(chest.bar->FillAmount(), target, DTime::deltaTime * speed);
    chest.bar->SetFillAmount(fill);

    const bool idle = inputActive && mergeFilter.IsEmpty() && !revealItemAnimPlaying;
    // The fill alone is not enough, since 199 of 200 already shows as more than 0.99.
    if (fill < fullBar || money < price || !idle) return;
    revealItemAnimPlaying = true;
    StartCoroutine(RevealItem());
    // Only the price is taken from the level's state, so a surplus counts toward the next item:
    // 130 at a price of 100 leaves 30.
    money -= price;
    chest.bar->SetFillAmount(0);
  });
}

Coroutine ChestSystem::RevealItem() {
  const std::shared_ptr<ItemScriptable> itemInfo = levelSettings->items[itemIdx % levelSettings->items.size()];
  manager->ChangeState(States::Chest);

  Vector3 spawnPos;
  Vector3 cameraPos;
  GetEmptySpawnPos(*itemInfo->prefab, spawnPos, cameraPos);

  const Entity camera = CameraEntity();
  const float glideSeconds = Distance(GetTransform(camera).Position(), cameraPos) / cameraSpeed;
  Tween(camera).MoveTo(glideSeconds, cameraPos, Easing::SmoothStop2).Start();
  while (camera.HasComponent<TweenComp>()) co_yield nextFrame;

  const Entity item = GameObjectEntity::CreateEntitiesRecursive(*world, *itemInfo->prefab).front();
  GetTransform(item).SetPosition(spawnPos + Axis::back * flyInDistance);
  Tween(item).MoveTo(flyInSeconds, spawnPos, Easing::SmoothStart2).Start();
  SetupItem(item, *itemInfo);
  while (item.HasComponent<TweenComp>()) co_yield nextFrame;
  co_yield nextFrame;

  manager->ChangeState(States::Game);
  co_yield Wait::Seconds(restSeconds);

  // Cleared after the rest, so a bar that is already full again cannot start the next reveal
  // during the pause.
  revealItemAnimPlaying = false;
  if (++itemIdx >= levelSettings->items.size()) {
    active = false;
    chestBarFilter.DestroyAll();
  }
}

void ChestSystem::GetEmptySpawnPos(const SceneObject& itemPrefab, Vector3& spawnPos, Vector3& cameraPos) const {
  const Camera& camera = *Camera::Main();
  const Vector3 viewCentre = PelkoLib::Math::VectorMath::RayToPointAtZ(camera.ViewportPointToRay({0.5f, 0.5f}), 0);
  const Vector2 cell = Vector2(itemPrefab.Get<BoxCollider>()->Size()) + gapAroundItem;

  // Goes through the columns of one row before moving up to the next, starting level with the
  // view's centre, and ends only at a cell clear of movable objects.
  for (int row = 0;; ++row) {
    for (const float column : xSearchOffsets) {
      spawnPos = viewCentre + Vector3(Vector2(column, row) * cell, 0);
      if (Physics::CheckBox(spawnPos, Vector3(cell / 2.0f, searchDepth), Quaternion(), movableMask)) continue;
      // Keeps the camera's offset from the point it looks at, so the chosen place comes to the
      // middle of the view at an unchanged distance.
      cameraPos = spawnPos + (camera.GetTransform().Position() - viewCentre);
      return;
    }
  }
}

void ChestSystem::SetupItem(Entity entity, const ItemScriptable& itemInfo) {
  if (!entity.HasComponent<Outlet::MultiOutletComp>()) return;
  auto& multi = entity.GetComponent<Outlet::MultiOutletComp>();
  multi.operationType = itemInfo.operationType;
  multi.ChangeNumber(itemInfo.number);
}

}  // namespace TheGame::Scripts::Chest
