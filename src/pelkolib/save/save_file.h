#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "pelkolib/save/serialized_containers.h"

namespace PelkoLib::DataManagement {

using namespace Pelko::PelkoLib::DataStructures;

/// A named document of typed values, stored as JSON in `backupNumber` files that take turns, in a folder of its own.
class SaveFile {
 public:
  using Key = const std::string&;

  /// A save is a few kilobytes: a file above this is neither read nor parsed, and counts as one that does not read
  /// whole.
  static constexpr std::size_t largestFile = 1 << 20;

  /// In the running engine's data folder.
  static std::filesystem::path SaveFolderPath();

  /// Throws for a `backupNumber` below 1.
  static SaveFile Empty(std::string fileName, int backupNumber);

  /// The newest file that reads whole: a regular file of at most `largestFile` bytes, every one of which went into the
  /// document, with each member and key given once and every value fitting its place. Failing that, what fits of the
  /// newest file that can be read in part (a JSON object with one of the document's tables at least): a missing table
  /// is empty and a value that does not fit its table is left out, which one error names. Failing that too, an empty
  /// document. Each file that does not read whole logs the error "File Corrupted", followed by a line that names the
  /// file and what does not fit where. Costs time and memory linear in the files' sizes.
  static SaveFile Load(const std::string& fileName, int backupNumber);

  std::filesystem::path DirectoryPath() const { return SaveFolderPath() / fileName; }

  /// Replaces the next file whole or not at all, and makes it the newest whatever the clock says. Throws, writing
  /// nothing, unless this game has the data folder to itself. A file there that does not read whole (a link or a FIFO
  /// among them, which are never written through) is first moved aside to the first free "NAME.unreadable-N", which an
  /// error names; when it cannot be moved, the save goes to the file after it instead. Throws when no file can be
  /// written or the write fails, leaving the document as it was, and, before any file is touched, for a float that is
  /// not finite or text that is not UTF-8.
  void Save();

  /// Indented, for people to read.
  std::string Dump() const;

  /// Deletes every file in the folder, the oldest first, and empties the document. Without a folder it does neither.
  /// Throws, deleting nothing, unless this game has the data folder to itself.
  void Reset();

  void SetInt(Key key, int val) { stringIntSerializedDic.Set(key, val); }
  void SetBool(Key key, bool val) { stringBoolSerializedDic.Set(key, val); }
  void SetLong(Key key, std::int64_t val) { stringLongSerializedDic.Set(key, val); }
  void SetFloat(Key key, float val) { stringFloatSerializedDic.Set(key, val); }
  void SetString(Key key, const std::string& val) { stringStringSerializedDic.Set(key, val); }

  // Reading a missing key stores the default under it.
  int GetInt(Key key, int val) { return stringIntSerializedDic.GetOrAdd(key, val); }
  bool GetBool(Key key, bool val) { return stringBoolSerializedDic.GetOrAdd(key, val); }
  std::int64_t GetLong(Key key, std::int64_t val) { return stringLongSerializedDic.GetOrAdd(key, val); }
  float GetFloat(Key key, float val) { return stringFloatSerializedDic.GetOrAdd(key, val); }
  std::string GetString(Key key, const std::string& val) { return stringStringSerializedDic.GetOrAdd(key, val); }

  // The document's own containers, made empty for a missing key. They are good until Reset, or until the document is
  // assigned to, as in `document = SaveFile::Load(...)`.
  SerializedList<std::string>& GetStringList(Key key) { return stringStringListSerializedDic.GetOrAdd(key); }
  SerializedList<int>& GetIntList(Key key) { return stringIntListSerializedDic.GetOrAdd(key); }
  SerializedList<float>& GetFloatList(Key key) { return stringFloatListSerializedDic.GetOrAdd(key); }
  SerializedList<std::int64_t>& GetLongList(Key key) { return stringLongListSerializedDic.GetOrAdd(key); }
  SerializedList<bool>& GetBoolList(Key key) { return stringBoolListSerializedDic.GetOrAdd(key); }
  StringStringSerializedDic& DicStringString(Key key) { return stringToStringStringSerializedDic.GetOrAdd(key); }
  StringIntSerializedDic& DicStringInt(Key key) { return stringToStringIntSerializedDic.GetOrAdd(key); }
  StringFloatSerializedDic& DicStringFloat(Key key) { return stringToStringFloatSerializedDic.GetOrAdd(key); }
  StringBoolSerializedDic& DicStringBool(Key key) { return stringToStringBoolSerializedDic.GetOrAdd(key); }

 private:
  struct Codec;

  SaveFile(std::string fileName, int backupNumber);

  void ResetData() { *this = Empty(fileName, backupNumber); }

  StringStringSerializedDic stringStringSerializedDic;
  StringIntSerializedDic stringIntSerializedDic;
  StringFloatSerializedDic stringFloatSerializedDic;
  StringBoolSerializedDic stringBoolSerializedDic;
  StringLongSerializedDic stringLongSerializedDic;
  StringStringListSerializedDic stringStringListSerializedDic;
  StringIntListSerializedDic stringIntListSerializedDic;
  StringFloatListSerializedDic stringFloatListSerializedDic;
  StringLongListSerializedDic stringLongListSerializedDic;
  StringBoolListSerializedDic stringBoolListSerializedDic;
  StringToStringStringSerializedDic stringToStringStringSerializedDic;
  StringToStringIntSerializedDic stringToStringIntSerializedDic;
  StringToStringFloatSerializedDic stringToStringFloatSerializedDic;
  StringToStringBoolSerializedDic stringToStringBoolSerializedDic;
  int fileIdx = -1;  // The file written last.
  std::string fileName;
  int backupNumber;
};

}  // namespace PelkoLib::DataManagement
