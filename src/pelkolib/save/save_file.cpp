#include "pelkolib/save/save_file.h"

#include <algorithm>

#include "pelkolib/save/container_json.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace PelkoLib::DataManagement {
namespace {

namespace fs = std::filesystem;

struct StoredFile {
  fs::path path;
  fs::file_time_type written;
};

/// None when there is no folder.
std::vector<StoredFile> FilesNewestFirst(const fs::path& folder) {
  std::vector<StoredFile> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code ignored;  // A file without a readable time comes last.
    if (entry.is_regular_file(ignored)) files.push_back({entry.path(), entry.last_write_time(ignored)});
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

  /// Throws unless every member is there and sound.
  static SaveFile Read(const std::string& text, const SaveFile& blank) {
    const ReadJson json = ReadJson::parse(text);
    SaveFile document = blank;
    ForEachStoredMember(document,
                        [&]<class T>(const char* name, T& member) { member = StoredForm<T>::Read(json.at(name)); });
    if (document.fileIdx < -1) throw std::out_of_range("fileIdx is below -1");
    document.fileName = blank.fileName;  // A file must not steer where Save writes and Reset deletes.
    return document;
  }
};

SaveFile::SaveFile(std::string fileName, int backupNumber) : fileName(std::move(fileName)), backupNumber(backupNumber) {
  if (backupNumber < 1) throw std::invalid_argument("a save document needs at least one file");
}

fs::path SaveFile::SaveFolderPath() { return platform::Engine::Current().GetFolders().data / "Save"; }

SaveFile SaveFile::Empty(std::string fileName, int backupNumber) { return {std::move(fileName), backupNumber}; }

SaveFile SaveFile::Load(const std::string& fileName, int backupNumber) {
  SaveFile blank = Empty(fileName, backupNumber);
  std::vector<StoredFile> files;
  try {
    files = FilesNewestFirst(blank.DirectoryPath());
  } catch (const fs::filesystem_error& failure) {  // Save fails alike, so what is in there is not written over.
    platform::Log::Error("The saves cannot be listed: {}", failure.what());
  }
  for (const StoredFile& file : files) {
    try {
      return Codec::Read(platform::ReadFile(file.path), blank);
    } catch (const std::exception& failure) {
      platform::Log::Error("File Corrupted");
      platform::Log::Info("{}: {}", file.path.string(), failure.what());
    }
  }
  return blank;
}

void SaveFile::Save() {
  fileIdx = static_cast<int>((std::int64_t{fileIdx} + 1) % backupNumber);
  const WrittenJson json = Codec::Write(*this);
  if (!AllNumbersAreFinite(json)) throw std::invalid_argument(fileName + " holds a float that is not finite");
  const std::string text = json.dump();

  const fs::path folder = DirectoryPath();
  const std::vector<StoredFile> earlier = FilesNewestFirst(folder);
  // The temporary file lies beside the folder, because Load tries everything inside it.
  platform::ReplaceFile(folder / fmt::format("{0}_{1}.data", fileName, fileIdx), text, folder.string() + ".tmp",
                        earlier.empty() ? fs::file_time_type::min() : earlier.front().written);
}

std::string SaveFile::Dump() const {
  return Codec::Write(*this).dump(4, ' ', false, WrittenJson::error_handler_t::replace);
}

void SaveFile::Reset() {
  if (!fs::is_directory(DirectoryPath())) return;
  // Oldest first: a reset cut short then leaves the newest save, never an older one to load as the player's progress.
  const std::vector<StoredFile> files = FilesNewestFirst(DirectoryPath());
  for (auto file = files.rbegin(); file != files.rend(); ++file) fs::remove(file->path);
  ResetData();
}

}  // namespace PelkoLib::DataManagement
