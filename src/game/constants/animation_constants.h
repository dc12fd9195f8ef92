/*
 * Pairs the text name of an animator state with the integer that platform::Animator::Hash makes of
 * it. The name is a compile-time constant and the hash is initialised from that constant, so both
 * come from one literal and cannot drift apart. Code that plays or compares states can pass the
 * ready int and need not hash a string at each call.
 */
#pragma once

#include <string_view>

#include "platform/animation/animator.h"

namespace AnimationConstants {

inline constexpr std::string_view Running_StateName = "Running";
// Hashing the constant, not a second literal, means that a renamed state needs one edit. The name
// has to stay above its hash, because the initialiser reads it.
inline const int Running_State = platform::Animator::Hash(Running_StateName);
inline constexpr std::string_view RunningL_StateName = "RunningL";
inline const int RunningL_State = platform::Animator::Hash(RunningL_StateName);
inline constexpr std::string_view RunningR_StateName = "RunningR";
inline const int RunningR_State = platform::Animator::Hash(RunningR_StateName);
inline constexpr std::string_view Walking_StateName = "Walking";
inline const int Walking_State = platform::Animator::Hash(Walking_StateName);
inline constexpr std::string_view WalkingL_StateName = "WalkingL";
inline const int WalkingL_State = platform::Animator::Hash(WalkingL_StateName);
inline constexpr std::string_view WalkingR_StateName = "WalkingR";
inline const int WalkingR_State = platform::Animator::Hash(WalkingR_StateName);
inline constexpr std::string_view Idle_StateName = "Idle";
inline const int Idle_State = platform::Animator::Hash(Idle_StateName);
inline constexpr std::string_view Dance_StateName = "Dance";
inline const int Dance_State = platform::Animator::Hash(Dance_StateName);
// The suffix is part of the hashed text, so Idle_F is a separate state from Idle and neither id
// can stand in for the other.
inline constexpr std::string_view Idle_F_StateName = "Idle_F";
inline const int Idle_F_State = platform::Animator::Hash(Idle_F_StateName);
inline constexpr std::string_view Dance_F_StateName = "Dance_F";
inline const int Dance_F_State = platform::Animator::Hash(Dance_F_StateName);
inline constexpr std::string_view Dance_M_StateName = "Dance_M";
inline const int Dance_M_State = platform::Animator::Hash(Dance_M_StateName);
inline constexpr std::string_view Idle_Bounce_StateName = "Idle_Bounce";
inline const int Idle_Bounce_State = platform::Animator::Hash(Idle_Bounce_StateName);
// From here on the state names are in lower case. The literal is what gets hashed, so a change of
// case for style would ask for a different name.
inline constexpr std::string_view turntable_StateName = "turntable";
inline const int turntable_State = platform::Animator::Hash(turntable_StateName);
inline constexpr std::string_view hammer_StateName = "hammer";
inline const int hammer_State = platform::Animator::Hash(hammer_StateName);
inline constexpr std::string_view saw_StateName = "saw";
inline const int saw_State = platform::Animator::Hash(saw_StateName);
inline constexpr std::string_view saw_horizontal_StateName = "saw_horizontal";
inline const int saw_horizontal_State = platform::Animator::Hash(saw_horizontal_StateName);

}  // namespace AnimationConstants
