#include "pelkolib/save/save_file.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <sys/stat.h>

#include "pelkolib/save/container_json.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace PelkoLib::DataManagement {
namespace {

namespace fs = std::filesystem;
using platform::Log::Quoted;

struct StoredFile {
  fs::path path;
  fs::file_time_type written;
};

/// The entry's own write time, a link's too and not its target's; the earliest for one without.
fs::file_time_type WrittenAt(const fs::path& entry) {
  struct stat status {};
  if (lstat(entry.c_str(), &status) != 0) return fs::file_time_type::min();
  const auto since = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since));
}

/// Whatever is in the folder but its subfolders, links and FIFOs too, so that they are reported and set aside.
/// None when there is no folder.
std::vector<StoredFile> FilesNewestFirst(const fs::path& folder) {
  std::vector<StoredFile> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code ignored;
    if (entry.symlink_status(ignored).type() == fs::file_type::directory) continue;
    files.push_back({entry.path(), WrittenAt(entry.path())});
  }
  std::ranges::stable_sort(files, std::greater(), &StoredFile::written);
  return files;
}

/// JSON has no form for the others: they would be written as null.
bool AllNumbersAreFinite(const WrittenJson& json) {
  if (json.is_structured()) return std::all_of(json.begin(), json.end(), AllNumbersAreFinite);
  return !json.is_number_float() || std::isfinite(json.get<double>());
}

}  // namespace

struct SaveFile::Codec {
  /// In the order of the stored form.
  static void ForEachStoredMember(auto& document, const auto& visit) {
    visit("stringStringSerializedDic", document.stringStringSerializedDic);
    visit("stringIntSerializedDic", document.stringIntSerializedDic);
    visit("stringFloatSerializedDic", document.stringFloatSerializedDic);
    visit("stringBoolSerializedDic", document.stringBoolSerializedDic);
    visit("stringLongSerializedDic", document.stringLongSerializedDic);
    visit("stringStringListSerializedDic", document.stringStringListSerializedDic);
    visit("stringIntListSerializedDic", document.stringIntListSerializedDic);
    visit("stringFloatListSerializedDic", document.stringFloatListSerializedDic);
    visit("stringLongListSerializedDic", document.stringLongListSerializedDic);
    visit("stringBoolListSerializedDic", document.stringBoolListSerializedDic);
    visit("stringToStringStringSerializedDic", document.stringToStringStringSerializedDic);
    visit("stringToStringIntSerializedDic", document.stringToStringIntSerializedDic);
    visit("stringToStringFloatSerializedDic", document.stringToStringFloatSerializedDic);
    visit("stringToStringBoolSerializedDic", document.stringToStringBoolSerializedDic);
    visit("fileIdx", document.fileIdx);
    visit("fileName", document.fileName);
  }

  static WrittenJson Write(const SaveFile& document) {
    WrittenJson json;
    ForEachStoredMember(document,
                        [&]<class T>(const char* name, const T& member) { json[name] = StoredForm<T>::Write(member); });
    return json;
  }

  struct Reading {
    SaveFile document;
    Misfits misfits;  // None when the file reads whole.
    int tablesRead = 0;
  };

  /// Keeps whatever fits. Throws for text that is no JSON object.
  static Reading Read(const std::string& text, const SaveFile& blank) {
    Reading reading{blank, {}};
    const ReadJson json = ParseStored(text, reading.misfits);
    if (!json.is_object()) throw std::invalid_argument(std::string("a stored ") + json.type_name() + " is no document");
    ForEachStoredMember(reading.document, [&]<class T>(const char* name, T& member) {
      const auto found = json.find(name);
      if (found == json.end()) return reading.misfits.Add(name, "it is missing");
      if (auto value = StoredForm<T>::Read(
              *found, [&] { return std::string(name); }, reading.misfits)) {
        member = std::move(*value);
        if constexpr (!std::is_scalar_v<T> && !std::same_as<T, std::string>) ++reading.tablesRead;
      }
    });
    if (reading.document.fileIdx < -1) {
      reading.misfits.Add("fileIdx", "it is below -1");
      reading.document.fileIdx = -1;
    }
    reading.document.fileName = blank.fileName;  // A file must not steer where Save writes and Reset deletes.
    return reading;
  }

  static bool ReadsWhole(const fs::path& file, const SaveFile& blank) {
    try {
      return Read(platform::ReadFile(file, largestFile), blank).misfits.None();
    } catch (const std::exception&) {
      return false;
    }
  }
};

SaveFile::SaveFile(std::string fileName, int backupNumber) : fileName(std::move(fileName)), backupNumber(backupNumber) {
  if (backupNumber < 1) throw std::invalid_argument("a save document needs at least one file");
}

fs::path SaveFile::SaveFolderPath() { return platform::Engine::Current().GetFolders().data / "Save"; }

SaveFile SaveFile::Empty(std::string fileName, int backupNumber) { return {std::move(fileName), backupNumber}; }

SaveFile SaveFile::Load(const std::string& fileName, int backupNumber) {
  const SaveFile blank = Empty(fileName, backupNumber);
  std::vector<StoredFile> files;
  try {
    files = FilesNewestFirst(blank.DirectoryPath());
  } catch (const fs::filesystem_error& failure) {  // Save fails alike, so what is in there is not written over.
    platform::Log::Error("The saves cannot be listed: {}", Quoted{failure.what()});
  }
  std::optional<std::pair<fs::path, Codec::Reading>> newestInPart;
  for (const StoredFile& file : files) {
    std::string fault;
    try {
      Codec::Reading reading = Codec::Read(platform::ReadFile(file.path, largestFile), blank);
      if (reading.misfits.None()) return std::move(reading.document);
      fault = reading.misfits.Describe();
      if (!newestInPart && reading.tablesRead > 0) newestInPart.emplace(file.path, std::move(reading));
    } catch (const std::exception& failure) {
      fault = failure.what();
    }
    platform::Log::Error("File Corrupted");
    platform::Log::Info("{}: {}", Quoted{file.path.native()}, Quoted{fault});
  }
  if (!newestInPart) return blank;
  auto& [path, reading] = *newestInPart;
  platform::Log::Error("No save reads whole, so what can be read of {} is used, without: {}", Quoted{path.native()},
                       Quoted{reading.misfits.Describe()});
  return std::move(reading.document);
}

void SaveFile::Save() {
  platform::RequireDataFolder();
  WrittenJson json = Codec::Write(*this);
  if (!AllNumbersAreFinite(json)) throw std::invalid_argument(fileName + " holds a float that is not finite");
  static_cast<void>(json.dump());  // Throws for text that is not UTF-8, before a file is touched.

  const fs::path folder = DirectoryPath();
  const std::vector<StoredFile> earlier = FilesNewestFirst(folder);
  const SaveFile blank = Empty(fileName, backupNumber);
  for (int step = 1; step <= backupNumber; ++step) {
    const int index = static_cast<int>((std::int64_t{fileIdx} + step) % backupNumber);
    const fs::path file = folder / fmt::format("{0}_{1}.data", fileName, index);
    std::error_code unknown;
    const bool nothingThere = fs::symlink_status(file, unknown).type() == fs::file_type::not_found;
    if (!nothingThere && !Codec::ReadsWhole(file, blank)) {
      // It may hold the player's progress: no save writes over what could not be read.
      try {
        const fs::path aside = platform::MoveAside(file);
        platform::Log::Error("{} does not read whole, so it is kept as {} before it is saved over",
                             Quoted{file.native()}, Quoted{aside.native()});
      } catch (const std::exception& failure) {
        platform::Log::Error("{} does not read whole and cannot be moved aside, so it is not saved over{}: {}",
                             Quoted{file.native()}, step < backupNumber ? " and the save goes to the next file" : "",
                             Quoted{failure.what()});
        continue;
      }
    }
    json["fileIdx"] = index;
    // The temporary files lie beside the folder, because Load tries everything inside it.
    platform::ReplaceFile(file, json.dump(), folder.string() + ".tmp",
                          earlier.empty() ? fs::file_time_type::min() : earlier.front().written);
    fileIdx = index;  // Only once written: a save that failed must not turn the next one onto the newest file.
    return;
  }
  throw std::runtime_error("No file of " + fileName +
                           " is saved, for none can be written without losing one that "
                           "does not read whole");
}

std::string SaveFile::Dump() const {
  return Codec::Write(*this).dump(4, ' ', false, WrittenJson::error_handler_t::replace);
}

void SaveFile::Reset() {
  if (!fs::is_directory(DirectoryPath())) return;
  platform::RequireDataFolder();
  // Oldest first: a reset cut short then leaves the newest save, never an older one to load as the player's progress.
  const std::vector<StoredFile> files = FilesNewestFirst(DirectoryPath());
  for (auto file = files.rbegin(); file != files.rend(); ++file) fs::remove(file->path);
  ResetData();
}

}  // namespace PelkoLib::DataManagement
