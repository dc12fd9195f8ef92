/*
 * Holds the names of loadable resources as compile-time text, so that code asking for a popup,
 * window, level list or translations shares one spelling of each.
 */
#pragma once

#include <string_view>

namespace ResourcesPath {

inline constexpr std::string_view LoadingPopup = "LoadingPopup";
inline constexpr std::string_view DevWindow = "DevWindow";
inline constexpr std::string_view FakeBannerAdPopup = "FakeBannerAdPopup";
inline constexpr std::string_view FakeInterAdPopup = "FakeInterAdPopup";
inline constexpr std::string_view FakeRewardAdPopup = "FakeRewardAdPopup";
inline constexpr std::string_view DefaultLevelList = "DefaultLevelList";
inline constexpr std::string_view Translations = "Translations";

}  // namespace ResourcesPath
