/*
 * Leads three strengths of impact through one private method, which asks PlayHaptic before it
 * calls the platform.
 */
#pragma once

#include "pelkolib/core/timer.h"
#include "platform/services/haptics.h"

/// The impacts are wired to the platform, but switched off.
class VibrationManager {
 public:
  // The single switch for the impacts: while it is false, Play returns without doing anything.
  static bool PlayHaptic() { return false; }

  static void PlayLightImpact() { Play(platform::Haptics::Impact::Light); }
  static void PlayMediumImpact() { Play(platform::Haptics::Impact::Medium); }
  static void PlayHeavyImpact() { Play(platform::Haptics::Impact::Heavy); }

 private:
  static void Play(platform::Haptics::Impact impact) {
    if (PlayHaptic()) platform::Haptics::Play(impact);
  }

  static inline PelkoLib::Utils::Timer hapticTimer{0.1f};
};
