/*
 * Exercises save documents against real files, pipes, links and killed processes. A document lives
 * in a folder of numbered files that take turns, so a save replaces the older one and the newer
 * stays as a backup. Loading tries the newest file first, falls back to one that reads whole, and
 * failing that keeps whatever fits of the newest usable one. A save moves a file that does not
 * read whole aside before taking its place. Tests forge file contents and modification times, then
 * check the values loaded, the messages logged and the files left behind.
 */
#include "pelkolib/save/save_file.h"

#include <csignal>
#include <functional>
#include <limits>
#include <random>

#include <fmt/core.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine_fixture.h"
#include "support/file_growth.h"

namespace PelkoLib::DataManagement {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

class Saves : public test::EngineFixture {
 protected:
  static SaveFile Load() { return SaveFile::Load("doc", 2); }
  static int StoredCount() { return Load().GetInt("count", 0); }

  static void SaveCount(SaveFile& document, int count) {
    document.SetInt("count", count);
    document.Save();
  }

  // Relative to the fixture's data folder; the index picks the slot, so 1 gives
  // Save/doc/doc_1.data.
  static fs::path File(int index) { return "Save/doc/doc_" + std::to_string(index) + ".data"; }

  /// Whatever the clock's resolution.
  void WriteNewest(const fs::path& file, std::string_view text) const {
    fs::last_write_time(data.Write(file, text), fs::file_time_type::clock::now() + 1h);
  }

  /// The first file's text with one piece replaced.
  std::string Edited(std::string_view from, std::string_view to) const {
    // Only the first occurrence is replaced. If the piece is not there, replace throws on the npos
    // position, so a change of format fails the test instead of leaving the text unspoilt.
    std::string text = data.Read(File(0));
    return text.replace(text.find(from), from.size(), to);
  }

  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::ranges::sort(names);
    return names;
  }

  SaveFile document = SaveFile::Empty("doc", 2);
};

TEST_F(Saves, TheStoredTextIsExactlyThisAndReadsBack) {
  document.SetString("s", "ç\"\n");
  document.SetInt("b", 0);
  document.SetInt("a", -1);
  // Setting a key again changes its value but not its place: the keys stay b, a while the values
  // become 2, -1.
  document.SetInt("b", 2);
  document.SetFloat("f", 0.5f);
  // Asking for a missing key stores the default given, which is why "read" appears in the file and
  // later loads as true although the default is then false. In the same way, merely fetching the
  // string list below creates an empty one.
  EXPECT_TRUE(document.GetBool("read", true));
  document.SetLong("l", std::numeric_limits<std::int64_t>::min());
  document.GetStringList("k");
  document.GetIntList("k") = {3, 4};
  document.GetBoolList("k") = {true, false};
  document.DicStringInt("k").Set("x", 1);
  document.Save();

  // Keys and values are parallel arrays, paired by position, and empty tables are written too. The
  // whole text is compared, so any change in member order or spacing breaks this test.
  const std::string expected =
      R"({"stringStringSerializedDic":{"keys":["s"],"values":["ç\"\n"]},)"
      R"("stringIntSerializedDic":{"keys":["b","a"],"values":[2,-1]},)"
      R"("stringFloatSerializedDic":{"keys":["f"],"values":[0.5]},)"
      R"("stringBoolSerializedDic":{"keys":["read"],"values":[true]},)"
      R"("stringLongSerializedDic":{"keys":["l"],"values":[-9223372036854775808]},)"
      R"("stringStringListSerializedDic":{"keys":["k"],"values":[{"values":[]}]},)"
      R"("stringIntListSerializedDic":{"keys":["k"],"values":[{"values":[3,4]}]},)"
      R"("stringFloatListSerializedDic":{"keys":[],"values":[]},)"
      R"("stringLongListSerializedDic":{"keys":[],"values":[]},)"
      R"("stringBoolListSerializedDic":{"keys":["k"],"values":[{"values":[true,false]}]},)"
      R"("stringToStringStringSerializedDic":{"keys":[],"values":[]},)"
      R"("stringToStringIntSerializedDic":{"keys":["k"],"values":[{"keys":["x"],"values":[1]}]},)"
      R"("stringToStringFloatSerializedDic":{"keys":[],"values":[]},)"
      R"("stringToStringBoolSerializedDic":{"keys":[],"values":[]},"fileIdx":0,"fileName":"doc"})";
  EXPECT_EQ(data.Read(File(0)), expected);
  EXPECT_EQ(Load().Dump(), document.Dump());
  EXPECT_TRUE(Load().GetBool("read", false));
}

TEST_F(Saves, EveryFiniteFloatReadsBack) {
  using Limits = std::numeric_limits<float>;
  // Values that are easily lost in text: fractions without an exact binary form, both ends of the
  // range and the smallest denormal. They are compared for equality, so the text must carry enough
  // digits to restore each one exactly.
  document.GetFloatList("k") = {0.1f, 1 / 3.0f, 16777216, Limits::max(), Limits::lowest(), Limits::denorm_min()};
  document.Save();
  EXPECT_EQ(Load().GetFloatList("k"), document.GetFloatList("k"));
}

TEST_F(Saves, FilesTakeTurnsAndTheLastSaveLoadsWhateverTheClockSays) {
  EXPECT_EQ(StoredCount(), 0);
  SaveCount(document, 1);
  // Dates file 0 a day ahead, so that a second save stamped by the clock alone would look older
  // and count 1 would load again.
  fs::last_write_time(data.Path() / File(0), fs::file_time_type::clock::now() + 24h);
  for (int count = 2; count <= 6; ++count) {
    // Loading anew each time checks that the turn survives a restart: count 2 goes to file 1,
    // count 3 to file 0, and so on.
    document = Load();
    SaveCount(document, count);
    EXPECT_EQ(StoredCount(), count);
    EXPECT_THAT(data.Read(File((count - 1) % 2)), testing::HasSubstr("[" + std::to_string(count) + "]"));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(document.DirectoryPath()), {}), 2);
}

TEST_F(Saves, ANewerFileThatDoesNotReadWholeIsPassedOverAndMovedAsideBeforeItIsSavedOver) {
  SaveCount(document, 5);
  const std::string sound = data.Read(File(0));
  // Each row is the text of the newer file and a piece of the reason logged for refusing it.
  // 4294967301 is 2^32 + 5, which would pass for 5 if cut to 32 bits, and 1e39 is beyond the
  // largest float. The s suffix keeps the text after the NUL, 20 bytes with it, and the padded row
  // is one byte over the limit.
  const std::pair<std::string, std::string> spoilt[] = {
      {"", "unexpected end of input"},
      {"{}", "stringStringSerializedDic: it is missing; stringIntSerializedDic: it is missing"},
      {"[]", "a stored array is no document"},
      {data.Read(File(0)).substr(0, 300), "unexpected end of input"},
      {std::string(100'000, '['), "unexpected end of input"},
      {Edited("[5]", std::string(100'000, '[') + std::string(100'000, ']')),
       "stringIntSerializedDic['count']: a stored array does not fit its place"},
      {Edited("[5]", R"(["5"])"), "stringIntSerializedDic['count']: a stored string does not fit its place"},
      {Edited("[5]", "[5.5]"), "stringIntSerializedDic['count']: a stored number does not fit its place"},
      {Edited("[5]", "[4294967301]"), "stringIntSerializedDic['count']: a stored number does not fit its place"},
      {Edited("[5]", "[]"), "stringIntSerializedDic['count']: no value is stored for it"},
      {Edited("[5]", "5"), "stringIntSerializedDic: a stored dictionary needs a \"keys\" and a \"values\" array"},
      {Edited(R"(["count"],"values":[5])", R"(["count","count"],"values":[6,7])"),
       "stringIntSerializedDic['count']: the key is stored more than once"},
      {Edited(R"(FloatSerializedDic":{"keys":[],"values":[])", R"(FloatSerializedDic":{"keys":["f"],"values":[1e39])"),
       "stringFloatSerializedDic['f']: a stored number does not fit its place"},
      {Edited(R"("fileIdx":0)", R"("fileIdx":-2)"), "fileIdx: it is below -1"},
      {sound + "\0{\"the rest\": \"...\"}"s,
       fmt::format("the document: a NUL byte stands at byte {} of {}, and what follows it is not read", sound.size(),
                   sound.size() + 20)},
      {Edited(R"("fileName":"doc")", R"("fileName":"doc","stringIntSerializedDic":{"keys":[],"values":[]})"),
       "stringIntSerializedDic: it is given more than once, and only the first is read"},
      {Edited(R"("values":[5])", R"("values":[5],"values":[6])"),
       R"(stringIntSerializedDic: a member "values" in it is given more than once)"},
      {sound + std::string(SaveFile::largestFile + 1 - sound.size(), ' '),
       "holds 1048577 bytes or more, more than the 1048576 that it may"},
      {"\xff\x01garbage", R"(last read: '\xff')"},
      {Edited(R"(["count"],)", R"(["count","é\n"],)"), R"(stringIntSerializedDic['é\x0a']: no value is stored)"},
  };
  for (const auto& [text, fault] : spoilt) {
    SCOPED_TRACE(text.substr(0, 40));
    // File 0 keeps its count of 5 throughout, so a load that refuses this newer file has something
    // to fall back on.
    WriteNewest(File(1), text);
    testing::internal::CaptureStdout();
    document = Load();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the log goes to standard error";
    EXPECT_EQ(document.GetInt("count", 0), 5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
    // Taking the messages out also empties the list, so each row sees just its own.
    EXPECT_THAT(std::exchange(log.infos, {}),
                ElementsAre(AllOf(StartsWith((data.Path() / File(1)).string() + ": "), HasSubstr(fault))));
  }
  // The document came from file 0, so its turn is file 1, which still holds the last row's text;
  // that text must turn up in the file moved aside.
  SaveCount(document, 6);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(EndsWith(File(1).string() + " does not read whole, so it is kept as " +
                                   (data.Path() / File(1)).string() + ".unreadable-1 before it is saved over")));
  EXPECT_EQ(data.Read(File(1).string() + ".unreadable-1"), std::prev(std::end(spoilt))->first);
  EXPECT_EQ(StoredCount(), 6);
}

// One row of the salvage test: the edit to make, a piece of the message about what was dropped,
// and the values that remain, as Values words them.
struct InPart {
  std::string from, to;  // In both files.
  std::string dropped;
  std::string reads;
};

// Starts each test with two files of the same content. The two saves are both needed: the first
// fills file 0, the second file 1, which is then the newer.
class SavesInPart : public Saves {
 protected:
  SavesInPart() {
    document.SetInt("level", 5);
    document.SetInt("currency", 1000);
    document.SetBool("sound_on", false);
    document.SetBool("music_on", false);
    document.GetIntList("stars") = {1, 2, 3};
    document.DicStringInt("k").Set("x", 1);
    document.Save();
    document.Save();
  }

  static constexpr std::string_view whole = "level 5, 1000 coins, sound 0, music 0, stars 1 2 3, x 1";

  /// What the document holds, as `whole` says it; a missing key counts as 0, the sound as 1.
  static std::string Values(SaveFile read) {
    // Works on a copy, because the getters add the keys they miss. The sound is stored as false
    // but defaults to true, so a dropped entry shows as 1 and cannot be mistaken for a kept one.
    std::string stars;
    for (const int star : read.GetIntList("stars")) stars += " " + std::to_string(star);
    return fmt::format("level {}, {} coins, sound {:d}, music {:d}, stars{}, x {}", read.GetInt("level", 0),
                       read.GetInt("currency", 0), read.GetBool("sound_on", true), read.GetBool("music_on", false),
                       stars, read.DicStringInt("k").GetOrAdd("x", 0));
  }

  /// Both files, keeping which is the newer.
  void Spoil(std::string_view from, std::string_view to) const {
    for (const int index : {0, 1}) {
      std::string text = data.Read(File(index));
      // Rewriting a file renews its time, so the old one is read before the write and put back
      // after it. Without this the order in which the files are tried could change.
      const auto written = fs::last_write_time(data.Path() / File(index));
      data.Write(File(index), text.replace(text.find(from), from.size(), to));
      fs::last_write_time(data.Path() / File(index), written);
    }
  }
};

TEST_F(SavesInPart, WhenNoFileReadsWholeWhatFitsOfTheNewestIsKept) {
  // Keys and values pair by position, and a misfit costs only its own entry. With 7 in place of
  // "level" the level is lost, yet "currency" still gets the second value, 1000. With "level"
  // twice the first keeps 5, the second is dropped, and "currency" is gone, so the coins count as
  // 0.
  const InPart cases[] = {
      {R"("values":[false,false])", R"("values":["yes",false])",
       "stringBoolSerializedDic['sound_on']: a stored string does not fit its place",
       "level 5, 1000 coins, sound 1, music 0, stars 1 2 3, x 1"},
      {R"("stringBoolListSerializedDic":{"keys":[],"values":[]},)", "", "stringBoolListSerializedDic: it is missing",
       std::string(whole)},
      {R"(["level","currency"])", R"(["level","currency","stars"])",
       "stringIntSerializedDic['stars']: no value is stored for it", std::string(whole)},
      {R"(["level","currency"])", R"(["level","level"])",
       "stringIntSerializedDic['level']: the key is stored more than once",
       "level 5, 0 coins, sound 0, music 0, stars 1 2 3, x 1"},
      {R"(["level","currency"])", R"([7,"currency"])", "stringIntSerializedDic key #0: a stored number does not fit",
       "level 0, 1000 coins, sound 0, music 0, stars 1 2 3, x 1"},
      {"[1,2,3]", R"([1,"2",3])", "stringIntListSerializedDic['stars'][1]: a stored string does not fit",
       "level 5, 1000 coins, sound 0, music 0, stars 1 3, x 1"},
      {R"({"keys":["stars"],"values":[{"values":[1,2,3]}]})", "[]",
       "stringIntListSerializedDic: a stored dictionary needs", "level 5, 1000 coins, sound 0, music 0, stars, x 1"},
      // The first of a member given twice is read, as the first of a key is: a table added later wipes out nothing.
      {R"("fileName":"doc")", R"("fileName":"doc","stringIntSerializedDic":{"keys":[],"values":[]})",
       "stringIntSerializedDic: it is given more than once", std::string(whole)},
      {R"("fileName":"doc"})", "\"fileName\":\"doc\"}\0{\"the rest\": \"...\"}"s, "a NUL byte stands at byte",
       std::string(whole)},
      {R"({"keys":["x"],"values":[1]})", R"({"keys":["x"],"values":[1e10]})",
       "stringToStringIntSerializedDic['k']['x']: a stored number does not fit",
       "level 5, 1000 coins, sound 0, music 0, stars 1 2 3, x 0"},
  };
  ASSERT_EQ(Values(Load()), whole);
  const std::string sound[] = {data.Read(File(0)), data.Read(File(1))};
  for (const InPart& row : cases) {
    SCOPED_TRACE(row.dropped);
    // Every row starts again from the sound texts, with file 1 dated newer, and then both files
    // get the same fault, so neither can be loaded whole.
    data.Write(File(0), sound[0]);
    WriteNewest(File(1), sound[1]);
    Spoil(row.from, row.to);

    const SaveFile read = Load();
    EXPECT_EQ(Values(read), row.reads);
    EXPECT_THAT(read.Dump(), HasSubstr(R"("fileIdx": 1)")) << "the newer file's";
    // One error for each file that fails to read whole, then one naming the file from which parts
    // were taken and what was dropped.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("File Corrupted", "File Corrupted",
                            AllOf(HasSubstr("what can be read of " + (data.Path() / File(1)).string()),
                                  HasSubstr(row.dropped))));
    EXPECT_THAT(std::exchange(log.infos, {}), testing::Each(HasSubstr(row.dropped)));
  }

  // A newer file of which nothing can be read does not stand in the way.
  WriteNewest(File(1), R"({"fileIdx":1})");
  EXPECT_EQ(Values(Load()), "level 5, 1000 coins, sound 0, music 0, stars 1 2 3, x 0");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted", HasSubstr(File(0).string())));
}

TEST_F(SavesInPart, NoSaveWritesOverAFileThatDoesNotReadWhole) {
  Spoil(R"(["level","currency"])", R"(["level","currency","stars"])");
  // File 0 yields nothing, so the document comes from what fits of file 1, and the next save
  // therefore goes to file 0.
  data.Write(File(0), "garbage");
  // Occupies the first name aside, so the garbage must be given number 2 and this file must stay
  // as it is.
  data.Write(File(0).string() + ".unreadable-1", "kept from before");
  const std::string spoilt = data.Read(File(1));
  document = Load();
  log.TakeErrors();

  const auto asideAs = [&](int index, int n) {
    return EndsWith(fmt::format("{} does not read whole, so it is kept as {}.unreadable-{} before it is saved over",
                                File(index).string(), (data.Path() / File(index)).string(), n));
  };
  document.Save();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(asideAs(0, 2)));
  document.Save();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(asideAs(1, 1)));
  // Both files have by now been replaced by sound ones, so the third save has nothing to move and
  // logs nothing.
  document.Save();
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_EQ(data.Read(File(0).string() + ".unreadable-1"), "kept from before");
  EXPECT_EQ(data.Read(File(0).string() + ".unreadable-2"), "garbage");
  EXPECT_EQ(data.Read(File(1).string() + ".unreadable-1"), spoilt);
  EXPECT_EQ(Load().GetInt("level", 0), 5);

  // Whether or not a load has tried it: here the newer file reads whole, so the older one was never read.
  const auto written = fs::last_write_time(data.Path() / File(1));
  data.Write(File(1), "spoilt later");
  fs::last_write_time(data.Path() / File(1), written);
  document = Load();
  document.Save();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(asideAs(1, 2)));
  EXPECT_EQ(data.Read(File(1).string() + ".unreadable-2"), "spoilt later");

  fs::remove(data.Path() / File(0));
  // A folder takes the place of file 0. It is moved aside with its contents, under number 3 since
  // 1 and 2 are in use.
  data.Write(File(0) / "inside", "a folder's file");
  document.Save();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(asideAs(0, 3)));
  EXPECT_EQ(data.Read(File(0).string() + ".unreadable-3/inside"), "a folder's file");
  EXPECT_EQ(Load().Dump(), document.Dump());
}

TEST_F(Saves, AFileThatCannotBeMovedAsideIsNotSavedOver) {
  // Its own name fits a file name of 255 bytes, its name aside does not.
  const std::string name(240, 'd');
  const fs::path first = fs::path("Save") / name / (name + "_0.data");
  data.Write(first, "garbage");
  SaveFile twoFiles = SaveFile::Load(name, 2);
  log.TakeErrors();
  twoFiles.SetInt("count", 1);
  // Both saves end up in file 1: file 0 is next in turn each time, cannot be moved, and is skipped
  // with the same error.
  for (int save = 0; save < 2; ++save) {
    twoFiles.Save();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr(first.string() + " does not read whole and cannot be moved aside, so it is "
                                                             "not saved over and the save goes to the next file: "),
                                  HasSubstr("File name too long"))));
  }
  EXPECT_EQ(data.Read(first), "garbage");
  EXPECT_EQ(SaveFile::Load(name, 2).GetInt("count", 0), 1);

  // With a single file there is no next one to go to, so the save has to throw instead of
  // overwriting the garbage.
  SaveFile oneFile = SaveFile::Load(name, 1);
  EXPECT_THROW(oneFile.Save(), std::runtime_error);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("cannot be moved aside, so it is not saved over: ")));
  EXPECT_EQ(data.Read(first), "garbage");
}

TEST_F(Saves, ASlotThatIsNoRegularFileIsPassedOverWithoutBlockingAndNeverWrittenThrough) {
  SaveCount(document, 5);
  // Older than what the test makes, and newer than the system's devices, which a link's own time must not stand for.
  fs::last_write_time(data.Path() / File(0), fs::file_time_type::clock::now() - 1min);
  const fs::path slot = data.Path() / File(1), aside = slot.string() + ".unreadable-1";
  // A sound save outside the folder: a link to it would load perfectly well if it were followed,
  // so it must be refused for being a link and not for its contents.
  const fs::path elsewhere = data.Write("elsewhere.data", data.Read(File(0)));
  struct Kind {
    const char* name;
    std::function<void()> make;
    fs::file_type keptAs;
    const char* fault;
  };
  // Opening a FIFO that has no writer blocks an ordinary read, and /dev/zero never ends, so a load
  // that simply opened and read either would hang.
  const Kind kinds[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0); }, fs::file_type::fifo, "is not a regular file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", slot); }, fs::file_type::symlink,
       "is a link, not a regular file"},
      {"a link to a save", [&] { fs::create_symlink(elsewhere, slot); }, fs::file_type::symlink,
       "is a link, not a regular file"},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.make();
    document = Load();
    EXPECT_EQ(document.GetInt("count", 0), 5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
    EXPECT_THAT(std::exchange(log.infos, {}), ElementsAre(AllOf(StartsWith(slot.string()), HasSubstr(kind.fault))));

    SaveCount(document, 6);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(EndsWith("so it is kept as " + aside.string() + " before it is saved over")));
    // symlink_status describes the link itself, where status would report on its target. It shows
    // that the link was renamed, not copied or followed.
    EXPECT_EQ(fs::symlink_status(aside).type(), kind.keptAs);
    EXPECT_EQ(fs::symlink_status(slot).type(), fs::file_type::regular);
    // File 0 still holds 5 while the save wrote 6, so the two texts differ if the save went
    // through the link.
    EXPECT_EQ(data.Read("elsewhere.data"), data.Read(File(0))) << "nothing was written through the link";
    EXPECT_EQ(StoredCount(), 6);
    log.TakeErrors();
    // Clears the slot and the name aside, so the next kind starts with file 0 alone and again gets
    // number 1.
    fs::remove(aside);
    fs::remove(slot);
  }
}

TEST_F(Saves, EachWriteGoesThroughANewTemporaryFileThatFollowsNoLink) {
  // Where the temporary file once had a name of its own: a link there, and a leftover that no one can write.
  const fs::path victim = data.Write("victim", "untouched");
  fs::create_directories(SaveFile::SaveFolderPath());
  fs::create_symlink(victim, SaveFile::SaveFolderPath() / "doc.tmp");
  data.Write("Save/doc.tmp-000000/inside", "a folder");
  for (int count = 1; count <= 3; ++count) SaveCount(document, count);
  EXPECT_EQ(data.Read("victim"), "untouched");
  EXPECT_EQ(fs::symlink_status(data.Path() / File(0)).type(), fs::file_type::regular);
  EXPECT_EQ(StoredCount(), 3);
  // Besides the document's folder only the two planted entries remain, so the three saves left no
  // temporary files of their own.
  EXPECT_THAT(Names(SaveFile::SaveFolderPath()), ElementsAre("doc", "doc.tmp", "doc.tmp-000000"));
}

TEST_F(Saves, AFileOfManyMisfitsUnderALongNameCostsNoMoreThanItsSize) {
  // Each misfit's place holds the name of its list, here of 400,000 bytes.
  SaveCount(document, 5);
  std::string values;
  // 140,000 entries of three bytes and a name of 400,000 come to about 820,000 bytes, which is
  // within the limit. Writing out the full name for each misfit would instead take some 56 GB.
  for (int i = 0; i < 140'000; ++i) values += R"("",)";
  values.pop_back();
  const std::string name(400'000, 'k');
  WriteNewest(File(1), Edited(R"("stringIntListSerializedDic":{"keys":[],"values":[]})",
                              R"("stringIntListSerializedDic":{"keys":[")" + name + R"("],"values":[{"values":[)" +
                                  values + "]}]}"));
  ASSERT_LT(fs::file_size(data.Path() / File(1)), SaveFile::largestFile);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(StoredCount(), 5);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
  // Twenty misfits are spelt out, indices 0 to 19, and the other 140,000 - 20 are only counted.
  // The name is cut to its first 60 bytes, which keeps the message short whatever the file holds.
  ASSERT_THAT(log.infos, ElementsAre(HasSubstr("; and 139980 more")));
  EXPECT_THAT(log.infos[0], HasSubstr("stringIntListSerializedDic['" + name.substr(0, 60) +
                                      "... (400000 bytes)'][19]: a stored string does not fit its place; and"));
  EXPECT_LT(log.infos[0].size(), 4'000u);

  // The parser's own words quote what it read last, here a string of 900,000 bytes.
  log.infos.clear();
  WriteNewest(File(1), R"({"stringStringSerializedDic":{"keys":[")" + std::string(900'000, 'x'));
  EXPECT_EQ(StoredCount(), 5);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
  ASSERT_THAT(log.infos, ElementsAre(HasSubstr("last read")));
  EXPECT_THAT(log.infos[0], EndsWith(" bytes in all)"));
  EXPECT_LT(log.infos[0].size(), 10'100u);
}

TEST_F(Saves, AKillBetweenTheMoveAsideAndTheSaveLosesNothing) {
  for (const int files : {1, 2}) {
    SCOPED_TRACE(files);
    const std::string name = "kill" + std::to_string(files);
    document = SaveFile::Empty(name, files);
    SaveCount(document, 5);
    // With two files the second save fills the other slot; with one it replaces the first.
    SaveCount(document, 5);
    for (int index = 0; index < files; ++index) {
      const fs::path file = document.DirectoryPath() / fmt::format("{}_{}.data", name, index);
      std::string text = data.Read(file);
      const auto written = fs::last_write_time(file);
      // Adds a key that has no value, so no file reads whole but the count can still be recovered.
      // The 9 is the length of ["count"] with its brackets and quotes.
      data.Write(file, text.replace(text.find(R"(["count"])"), 9, R"(["count","stars"])"));
      fs::last_write_time(file, written);
    }
    // No file may grow, so the save's first write after the move aside kills the process.
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // noexcept turns an escaping exception into termination, so the child can never unwind into
      // its copy of the test runner. _exit likewise skips the runner's exit handlers, and is
      // reached only if the save was not killed.
      [&]() noexcept {
        test::KillAtTheFirstFileGrowth();
        document = SaveFile::Load(name, files);
        document.Save();
        _exit(1);
      }();
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    // With two files the document comes from file 1, the newer, so the save under way was for file
    // 0; with one file it is file 0 in any case.
    const fs::path aside = document.DirectoryPath() / fmt::format("{}_0.data.unreadable-1", name);
    ASSERT_TRUE(fs::exists(aside));

    document = SaveFile::Load(name, files);
    EXPECT_EQ(document.GetInt("count", 0), 5);
    // With one file, the copy moved aside is the only one left, so loading must read it under that
    // name. With two, file 1 was not yet touched and serves instead.
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(files == 1 ? aside.string() : "_1.data")));
    SaveCount(document, 6);
    SaveCount(document, 7);
    log.TakeErrors();
    EXPECT_EQ(SaveFile::Load(name, files).GetInt("count", 0), 7);
  }
}

TEST_F(Saves, EveryFileIsTriedWhateverItsNameButNoSubfolder) {
  SaveCount(document, 5);
  const std::string sound = data.Read(File(0));
  data.Write(File(0), "spoilt");
  data.Write(File(1), "spoilt");
  // A sound save in a subfolder must not be picked up: the load below has to equal an empty
  // document.
  data.Write("Save/doc/old/doc_0.data", sound);
  EXPECT_EQ(Load().Dump(), SaveFile::Empty("doc", 2).Dump());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted"));

  // A copy directly in the folder is tried under any name, here with another extension as well.
  WriteNewest("Save/doc/copy.txt", sound);
  EXPECT_EQ(StoredCount(), 5);
}

TEST_F(Saves, OdditiesThatDoNoHarmAreAccepted) {
  SaveCount(document, 5);
  // A value beyond the last key is ignored, so 6 is read and 7 dropped. The reverse, a key without
  // a value, makes a file unreadable.
  WriteNewest(File(1), Edited("[5]", "[6,7]"));
  EXPECT_EQ(StoredCount(), 6);
  const std::string largest = Edited("[5]", "[9]");
  // Padded to exactly the largest size allowed, the counterpart of the row elsewhere that is one
  // byte over.
  WriteNewest(File(1), largest + std::string(SaveFile::largestFile - largest.size(), ' '));
  EXPECT_EQ(StoredCount(), 9);

  // The index is the greatest int, so adding one to it to find the next slot would overflow, and
  // the stored name points out of the folder. The save must still land in file 0 of the folder
  // asked for.
  WriteNewest(File(1), Edited(R"(0,"fileName":"doc")", R"(2147483647,"fileName":"../elsewhere")"));
  document = Load();
  SaveCount(document, 8);
  EXPECT_EQ(document.DirectoryPath(), data.Path() / "Save/doc");
  EXPECT_THAT(data.Read(File(0)), testing::HasSubstr("[8]"));
}

TEST_F(Saves, AValueThatWouldNotReadBackFailsBeforeAFileIsTouched) {
  SaveFile withNan = document, withBadText = document;
  // JSON has no NaN, and the byte below is not valid UTF-8. The document must be turned into text
  // before anything is created, as the missing save folder shows.
  withNan.DicStringFloat("k").Set("x", std::numeric_limits<float>::quiet_NaN());
  withBadText.SetString("k", "\xff");
  EXPECT_ANY_THROW(withNan.Save());
  EXPECT_ANY_THROW(withBadText.Save());
  EXPECT_FALSE(fs::exists(SaveFile::SaveFolderPath()));
}

TEST_F(Saves, AFullDiskCostsNoEarlierSave) {
  SaveCount(document, 1);
  SaveCount(document, 2);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which kills the process by default. It is ignored
  // before the limit is set, so that the write fails with an error instead, and restored only
  // after the limit is lifted.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  // A failed save must not use up its turn. If each of the three did, the later save of 6 would go
  // to file 1 and overwrite count 2, the last finished save.
  EXPECT_THROW(SaveCount(document, 3), fs::filesystem_error);
  EXPECT_THROW(SaveCount(document, 4), fs::filesystem_error);
  EXPECT_THROW(SaveCount(document, 5), fs::filesystem_error);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_EQ(StoredCount(), 2);
  EXPECT_THAT(Names(SaveFile::SaveFolderPath()), ElementsAre("doc")) << "no temporary file is left";

  // The next save takes the place of the older file, and the last finished one stays as the backup.
  SaveCount(document, 6);
  EXPECT_EQ(StoredCount(), 6);
  EXPECT_THAT(data.Read(File(1)), HasSubstr(R"("keys":["count"],"values":[2])"));
}

TEST_F(Saves, AProcessKilledAtAnyMomentLeavesTheLastFinishedSaveOrTheOneUnderWay) {
  // A fixed seed repeats the same series of delays in each run, though not the exact moment at
  // which the saver is stopped.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    int finished = StoredCount();
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      [&]() noexcept {
        close(reports[0]);
        document = Load();
        // The count is reported only after its save has returned, so each number in the pipe
        // stands for a finished save.
        do SaveCount(document, ++finished);
        while (write(reports[1], &finished, sizeof finished) > 0);
        _exit(1);
      }();
    }
    // The parent must close its writing end, or the loop that drains the pipe would never see the
    // end of it.
    close(reports[1]);
    // Waits for the first finished save, so that the random delay of under 2 ms falls among saves
    // and not in the child's start.
    const bool started = read(reports[0], &finished, sizeof finished) > 0;
    usleep(random() % 2000);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(reports[0], &finished, sizeof finished) > 0) continue;
    close(reports[0]);
    ASSERT_TRUE(started);
    // The kill can fall after a save is in place but before its report, so one more than the last
    // reported count is also right.
    ASSERT_THAT(StoredCount(), testing::AnyOf(finished, finished + 1));
  }
}

TEST_F(Saves, ResetEmptiesTheFolderAndTheDocumentUnlessThereIsNoFolder) {
  document.SetInt("count", 1);
  // No folder exists yet, so nothing is reset and the unsaved count stays. After a save, the same
  // call clears the document and deletes even files that are not its own.
  document.Reset();
  EXPECT_EQ(document.GetInt("count", 0), 1);

  document.Save();
  data.Write("Save/doc/notes.txt", "anything");
  document.Reset();
  EXPECT_TRUE(fs::is_empty(document.DirectoryPath()));
  EXPECT_EQ(document.Dump(), SaveFile::Empty("doc", 2).Dump());
}

TEST_F(Saves, ResetDeletesTheOldestFileFirst) {
  // Cut short, it must leave the newest save: an older one would load as the player's progress.
  for (int count = 1; count <= 3; ++count) SaveCount(document, count);
  // The watch is set before the reset and queues deletions in order. Nonblocking mode makes the
  // read below return even if nothing was deleted; its -1 then leaves the loop unentered and the
  // list empty.
  const int deletions = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(deletions, document.DirectoryPath().c_str(), IN_DELETE), 0);
  document.Reset();

  std::vector<std::string> deleted;
  alignas(inotify_event) char events[4096];
  const ssize_t size = read(deletions, events, sizeof events);
  // Records vary in length: each header is followed by len bytes of name, so the step is the
  // header's size plus that.
  for (ssize_t at = 0; at < size; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len) {
    deleted.emplace_back(reinterpret_cast<inotify_event*>(events + at)->name);
  }
  close(deletions);
  EXPECT_THAT(deleted, ElementsAre("doc_1.data", "doc_0.data"));
}

TEST(SerializedDictionary, KeepsItsOrderAndItsReferencesAndCopiesApart) {
  IntBoolSerializedDic dictionary;
  bool& first = dictionary.Add(900, false);
  // A hundred more entries force the storage to grow while a reference to the first is held.
  // Writing through it afterwards must still reach the dictionary, even once 99 of them are
  // removed.
  for (int key = 0; key < 100; ++key) dictionary.Set(key, false);
  first = true;
  for (int key = 1; key < 100; ++key) dictionary.Remove(key);
  EXPECT_THROW(dictionary.Add(0, true), std::invalid_argument);
  EXPECT_THROW(dictionary.Get(1), std::out_of_range);

  // The copy's entry for 0 becomes true while the original's stays false, so the two share no
  // values.
  IntBoolSerializedDic copy = dictionary;
  copy.Set(0, true);
  EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()), ElementsAre(Pair(900, true), Pair(0, false)));
}

}  // namespace
}  // namespace PelkoLib::DataManagement
