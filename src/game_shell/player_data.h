#pragma once

#include <string>
#include <utility>

#include "game/saturating.h"
#include "pelkolib/save/save_file.h"

namespace PelkoGame::PlayerData {

inline constexpr const char* fileName = "player_data";

/// The player's document, loaded on first use and kept across scenes.
PelkoLib::DataManagement::SaveFile& File();
inline void Load() { File(); }
/// Throws when the file cannot be written.
inline void Save() { File().Save(); }
inline void Reset() { File().Reset(); }
inline std::string Dump() { return File().Dump(); }

// No setter saves.

inline bool SoundOn() { return File().GetBool("sound_on", true); }
inline void SetSoundOn(bool value) { File().SetBool("sound_on", value); }

inline bool MusicOn() { return File().GetBool("music_on", true); }
inline void SetMusicOn(bool value) { File().SetBool("music_on", value); }

inline bool VibrationOn() { return File().GetBool("vibration_on", true); }
inline void SetVibrationOn(bool value) { File().SetBool("vibration_on", value); }

inline bool AdsRemoved() { return File().GetBool("ads_removed", false); }
inline void SetAdsRemoved(bool value) { File().SetBool("ads_removed", value); }

inline int Currency() { return File().GetInt("currency", 0); }
inline void SetCurrency(int value) { File().SetInt("currency", value); }
/// Moves the level's chest money into the currency, up to the largest int, and leaves it 0.
inline void Bank(int& chestMoney) { SetCurrency(TheGame::Saturating::Add(Currency(), std::exchange(chestMoney, 0))); }

}  // namespace PelkoGame::PlayerData
