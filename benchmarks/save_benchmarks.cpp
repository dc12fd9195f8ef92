// What reading a save costs when it is of the worst shape for its size: one list under a key that fills half the file,
// and every item of it a string that does not fit. Time and memory must grow as the size does. A file above the
// largest size that a save may have (1 MiB) is refused unread, which the 4 MB case shows. peakKiB is how much higher
// the resident memory of a child process that reads the file peaks than that of one that reads such a file of 1 kB,
// which runs the same code.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pelkolib/save/save_file.h"
#include "platform/scene/engine.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

using PelkoLib::DataManagement::SaveFile;

std::string WorstShape(std::size_t bytes, std::string_view name = "doc") {
  const std::size_t items = bytes / 2 / 3;
  std::string values;
  values.reserve(items * 3);
  for (std::size_t i = 0; i < items; ++i) values += R"("",)";
  values.pop_back();
  return R"({"stringIntListSerializedDic":{"keys":[")" + std::string(bytes / 2, 'k') + R"("],"values":[{"values":[)" +
         values + R"(]}]},"fileIdx":0,"fileName":")" + std::string(name) + R"("})";
}

/// Of a child process that runs `work` and ends.
long PeakKilobytes(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return usage.ru_maxrss;
}

void LoadWorstShape(benchmark::State& state) {
  const test::TempDir data;
  const platform::Engine engine({data.Path(), data.Path()});
  const std::string text = WorstShape(static_cast<std::size_t>(state.range(0)) * 1000);
  data.Write("Save/doc/doc_0.data", text);
  data.Write("Save/small/small_0.data", WorstShape(1000, "small"));
  test::LogCapture log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SaveFile::Load("doc", 2));
    log.errors.clear();
    log.infos.clear();
  }
  const long baseline = PeakKilobytes([] { benchmark::DoNotOptimize(SaveFile::Load("small", 2)); });
  const long peak = PeakKilobytes([] { benchmark::DoNotOptimize(SaveFile::Load("doc", 2)); });
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["peakKiB"] = static_cast<double>(peak - baseline);
  state.counters["logBytes"] = 0;
  SaveFile::Load("doc", 2);
  for (const auto* lines : {&log.errors, &log.infos}) {
    for (const std::string& line : *lines) state.counters["logBytes"] += static_cast<double>(line.size());
  }
}
BENCHMARK(LoadWorstShape)->Arg(250)->Arg(500)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// The player's document as the game keeps it, with two files.
struct TypicalSave {
  TypicalSave() {
    SaveFile document = SaveFile::Empty("doc", 2);
    for (const char* flag : {"sound_on", "music_on", "vibration_on", "ads_removed"}) document.SetBool(flag, true);
    document.SetInt("currency", 12345);
    document.SetInt("last_unlocked_level", 17);
    document.Save();
    document.Save();
  }

  test::TempDir data;
  platform::Engine engine{{data.Path(), data.Path()}};
};

void LoadTypicalSave(benchmark::State& state) {
  const TypicalSave save;
  for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Load("doc", 2));
}
BENCHMARK(LoadTypicalSave)->Unit(benchmark::kMicrosecond);

void SaveTypicalSave(benchmark::State& state) {
  const TypicalSave save;
  SaveFile document = SaveFile::Load("doc", 2);
  for (auto _ : state) document.Save();
}
BENCHMARK(SaveTypicalSave)->Unit(benchmark::kMicrosecond);

}  // namespace
