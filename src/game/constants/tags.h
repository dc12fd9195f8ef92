/*
 * Holds the scene tag names as compile-time text, so that code which looks up or compares a tag
 * shares one spelling.
 */
#pragma once

#include <string_view>

namespace Tags {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";

}  // namespace Tags
