/*
 * Moves each player forward at its own speed and lets the keys turn the path sideways.
 */
#include "game_shell/collectibles/player_move.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/types/type_builder.h"

namespace PelkoGame::Collectibles {

using namespace platform;

void PlayerMoveSerialized::Describe(TypeBuilder<PlayerMoveSerialized>& type) {
  type.Base<SerializedComponent<PlayerMoveComp>>().Field("playerSpeed", &PlayerMoveSerialized::playerSpeed);
}

void PlayerSimpleMoveSystem::Update() {
  const Input& input = Input::Get();
  // D is tested first, so holding both keys steers right.
  const Vector3 steering = input.KeyHeld(Key::D) ? Axis::right : input.KeyHeld(Key::A) ? Axis::left : Vector3();
  // Normalizing keeps the speed the same when steering: at speed 10, right plus forward gives
  // about 7.07 along each axis.
  const Vector3 move = Normalized(steering + Axis::forward);
  filterPlayerComp.ForEach([&](const TransformComp& view, const PlayerMoveComp& player) {
    view.transform->SetPosition(view.transform->Position() + move * player.speed * Time::DeltaTime());
  });
}

}  // namespace PelkoGame::Collectibles
