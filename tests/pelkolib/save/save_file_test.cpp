#include "pelkolib/save/save_file.h"

#include <csignal>
#include <limits>
#include <random>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine_fixture.h"

namespace PelkoLib::DataManagement {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

class Saves : public test::EngineFixture {
 protected:
  static SaveFile Load() { return SaveFile::Load("doc", 2); }
  static int StoredCount() { return Load().GetInt("count", 0); }

  static void SaveCount(SaveFile& document, int count) {
    document.SetInt("count", count);
    document.Save();
  }

  static fs::path File(int index) { return "Save/doc/doc_" + std::to_string(index) + ".data"; }

  /// Whatever the clock's resolution.
  void WriteNewest(const fs::path& file, std::string_view text) const {
    fs::last_write_time(data.Write(file, text), fs::file_time_type::clock::now() + 1h);
  }

  /// The first file's text with one piece replaced.
  std::string Edited(std::string_view from, std::string_view to) const {
    std::string text = data.Read(File(0));
    return text.replace(text.find(from), from.size(), to);
  }

  SaveFile document = SaveFile::Empty("doc", 2);
};

TEST_F(Saves, TheStoredTextIsExactlyThisAndReadsBack) {
  document.SetString("s", "ç\"\n");
  document.SetInt("b", 0);
  document.SetInt("a", -1);
  document.SetInt("b", 2);
  document.SetFloat("f", 0.5f);
  EXPECT_TRUE(document.GetBool("read", true));
  document.SetLong("l", std::numeric_limits<std::int64_t>::min());
  document.GetStringList("k");
  document.GetIntList("k") = {3, 4};
  document.GetBoolList("k") = {true, false};
  document.DicStringInt("k").Set("x", 1);
  document.Save();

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
  document.GetFloatList("k") = {0.1f, 1 / 3.0f, 16777216, Limits::max(), Limits::lowest(), Limits::denorm_min()};
  document.Save();
  EXPECT_EQ(Load().GetFloatList("k"), document.GetFloatList("k"));
}

TEST_F(Saves, FilesTakeTurnsAndTheLastSaveLoadsWhateverTheClockSays) {
  EXPECT_EQ(StoredCount(), 0);
  SaveCount(document, 1);
  fs::last_write_time(data.Path() / File(0), fs::file_time_type::clock::now() + 24h);
  for (int count = 2; count <= 6; ++count) {
    document = Load();
    SaveCount(document, count);
    EXPECT_EQ(StoredCount(), count);
    EXPECT_THAT(data.Read(File((count - 1) % 2)), testing::HasSubstr("[" + std::to_string(count) + "]"));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(document.DirectoryPath()), {}), 2);
}

TEST_F(Saves, ANewerFileThatIsNoDocumentIsPassedOverAndThenOverwritten) {
  SaveCount(document, 5);
  const std::string spoilt[] = {
      "",
      "{}",
      "[]",
      data.Read(File(0)).substr(0, 300),
      std::string(100'000, '['),
      Edited("[5]", std::string(100'000, '[') + std::string(100'000, ']')),
      Edited("[5]", R"(["5"])"),
      Edited("[5]", "[5.5]"),
      Edited("[5]", "[4294967301]"),
      Edited("[5]", "[]"),
      Edited("[5]", "5"),
      Edited(R"(["count"],"values":[5])", R"(["count","count"],"values":[6,7])"),
      Edited(R"(FloatSerializedDic":{"keys":[],"values":[])", R"(FloatSerializedDic":{"keys":["f"],"values":[1e39])"),
      Edited(R"("fileIdx":0)", R"("fileIdx":-2)"),
  };
  for (const std::string& text : spoilt) {
    SCOPED_TRACE(&text - spoilt);
    WriteNewest(File(1), text);
    testing::internal::CaptureStdout();
    document = Load();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the log goes to standard error";
    EXPECT_EQ(document.GetInt("count", 0), 5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
    EXPECT_THAT(std::exchange(log.infos, {}), ElementsAre(testing::HasSubstr(File(1).string() + ": ")));
  }
  SaveCount(document, 6);
  EXPECT_EQ(StoredCount(), 6);
}

TEST_F(Saves, EveryFileIsTriedWhateverItsNameButNoSubfolder) {
  SaveCount(document, 5);
  const std::string sound = data.Read(File(0));
  data.Write(File(0), "spoilt");
  data.Write(File(1), "spoilt");
  data.Write("Save/doc/old/doc_0.data", sound);
  EXPECT_EQ(Load().Dump(), SaveFile::Empty("doc", 2).Dump());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted"));

  WriteNewest("Save/doc/copy.txt", sound);
  EXPECT_EQ(StoredCount(), 5);
}

TEST_F(Saves, OdditiesThatDoNoHarmAreAccepted) {
  SaveCount(document, 5);
  WriteNewest(File(1), Edited("[5]", "[6,7]"));
  EXPECT_EQ(StoredCount(), 6);

  WriteNewest(File(1), Edited(R"(0,"fileName":"doc")", R"(2147483647,"fileName":"../elsewhere")"));
  document = Load();
  SaveCount(document, 8);
  EXPECT_EQ(document.DirectoryPath(), data.Path() / "Save/doc");
  EXPECT_THAT(data.Read(File(0)), testing::HasSubstr("[8]"));
}

TEST_F(Saves, AValueThatWouldNotReadBackFailsBeforeAFileIsTouched) {
  SaveFile withNan = document, withBadText = document;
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
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THROW(SaveCount(document, 3), fs::filesystem_error);
  EXPECT_THROW(SaveCount(document, 4), fs::filesystem_error);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(Saves, AProcessKilledAtAnyMomentLeavesTheLastFinishedSaveOrTheOneUnderWay) {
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
        do SaveCount(document, ++finished);
        while (write(reports[1], &finished, sizeof finished) > 0);
        _exit(1);
      }();
    }
    close(reports[1]);
    const bool started = read(reports[0], &finished, sizeof finished) > 0;
    usleep(random() % 2000);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(reports[0], &finished, sizeof finished) > 0) continue;
    close(reports[0]);
    ASSERT_TRUE(started);
    ASSERT_THAT(StoredCount(), testing::AnyOf(finished, finished + 1));
  }
}

TEST_F(Saves, ResetEmptiesTheFolderAndTheDocumentUnlessThereIsNoFolder) {
  document.SetInt("count", 1);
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
  const int deletions = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(deletions, document.DirectoryPath().c_str(), IN_DELETE), 0);
  document.Reset();

  std::vector<std::string> deleted;
  alignas(inotify_event) char events[4096];
  const ssize_t size = read(deletions, events, sizeof events);
  for (ssize_t at = 0; at < size; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len) {
    deleted.emplace_back(reinterpret_cast<inotify_event*>(events + at)->name);
  }
  close(deletions);
  EXPECT_THAT(deleted, ElementsAre("doc_1.data", "doc_0.data"));
}

TEST(SerializedDictionary, KeepsItsOrderAndItsReferencesAndCopiesApart) {
  IntBoolSerializedDic dictionary;
  bool& first = dictionary.Add(900, false);
  for (int key = 0; key < 100; ++key) dictionary.Set(key, false);
  first = true;
  for (int key = 1; key < 100; ++key) dictionary.Remove(key);
  EXPECT_THROW(dictionary.Add(0, true), std::invalid_argument);
  EXPECT_THROW(dictionary.Get(1), std::out_of_range);

  IntBoolSerializedDic copy = dictionary;
  copy.Set(0, true);
  EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()), ElementsAre(Pair(900, true), Pair(0, false)));
}

}  // namespace
}  // namespace PelkoLib::DataManagement
