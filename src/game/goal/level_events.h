#pragma once

#include "game/vocabulary.h"

namespace TheGame {

// `delay` is the seconds until the end screen shows.

struct LevelCompleteEvent : IEvent {
  float delay = 0;
};

struct LevelFailedEvent : IEvent {
  float delay = 0;
};

}  // namespace TheGame
