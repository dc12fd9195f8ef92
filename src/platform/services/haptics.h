#pragma once

/// Stands in for a phone's haptic feedback: it only logs.
namespace platform::Haptics {

enum class Impact { Light, Medium, Heavy };

void Play(Impact impact);

}  // namespace platform::Haptics
