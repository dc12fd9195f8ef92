/*
 * Runs a game from its command line to its exit code, either live in a window or from a script of
 * input. Run reads the script, builds Program with its engine and window, starts the application,
 * loads the first scene and then plays. Live frames are paced and timed by the clock, while
 * scripted ones follow each other without a wait and last a fixed time in the game. Exceptions
 * from any of this end in RunProgram, which logs them and returns the usage code.
 */
#include "platform/program/program.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <SDL.h>

#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/core/log.h"
#include "platform/program/frame_pacer.h"
#include "platform/program/options.h"
#include "platform/program/script.h"
#include "platform/program/system_language.h"
#include "platform/program/usage_error.h"
#include "platform/program/window_input.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int exitFailedCallback = 1;
constexpr int exitUsage = 2;
constexpr float scriptedFrameSeconds = 1 / 30.0f;

// SDL leaves the string to the caller to free. A null, its sign of failure, becomes an empty path.
fs::path TakePath(char* madeBySdl) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(madeBySdl, &SDL_free);
  return owned ? owned.get() : "";
}

/// Beside the program or above it, wherever it was started from.
fs::path FindAssets(const std::string& firstScene) {
  std::error_code ignored;
  // Climbs from the program's folder until one holds the first scene's file under assets. The root
  // has no relative path and ends the loop, as does an empty path at the start.
  for (fs::path folder = TakePath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path()) {
    // With an error code passed in, a folder that cannot be examined counts as a miss instead of
    // throwing.
    if (fs::exists(folder / "assets" / (firstScene + ".json"), ignored)) return folder / "assets";
  }
  // Relative to the working directory. If the scene is not there either, the constructor of
  // Program reports it.
  return "assets";
}

Engine::Folders ChooseFolders(const Options& options, const Application& application) {
  Engine::Folders folders{options.assets, options.dataDir};
  if (folders.assets.empty()) folders.assets = FindAssets(application.firstScene);
  if (folders.data.empty()) folders.data = TakePath(SDL_GetPrefPath("", application.name.c_str()));
  // Reached when no folder was named and SDL could not provide one.
  if (folders.data.empty())
    throw UsageError("there is no folder to keep the progress in; name one with --data-dir DIR");
  return folders;
}

std::vector<Script::Command> ReadScript(const fs::path& path) {
  std::error_code ignored;
  const std::ifstream file(path);
  // Some systems open a folder as if it were a file, hence the second test.
  if (!file || fs::is_directory(path, ignored)) {
    throw UsageError(fmt::format("cannot read the script {}; check the name given to --script", path.string()));
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Script::Parse(text.str());
}

class Program {
 public:
  Program(const Options& options, const Application& application)
      : title(application.title), engine(ChooseFolders(options, application)) {
    // Checked before OpenWindow, so a wrong folder gives a message and no window.
    if (!Resources::Exists(application.firstScene)) {
      throw UsageError(fmt::format("the game's assets are not in {}; name their folder with --assets DIR",
                                   engine.GetFolders().assets.string()));
    }
    Device::Get().screenWidth = options.width;
    Device::Get().screenHeight = options.height;
    Device::Get().language = DetectSystemLanguage();
    if (!options.headless) OpenWindow(options);
  }

  void PlayInWindow() {
    using Clock = FramePacer::Clock;
    FramePacer pacer(Clock::now());
    while (window->Poll()) {
      if (!display->Shown()) {
        // Put away, the game stands still, as on a phone, and goes on where it stood: the time away is not played.
        if (!window->SleepWhileHidden()) return;
        pacer.Resume(Clock::now());
        continue;
      }
      engine.RunFrame(pacer.StartFrame(Clock::now()));
      Show();
      // When the frame has overrun, NextDue returns the present moment and there is no wait.
      std::this_thread::sleep_until(pacer.NextDue(Clock::now(), Time::TargetFrameRate()));
    }
  }

  void Play(const std::vector<Script::Command>& script) {
    for (const Script::Command& command : script) {
      // The visit picks the Perform overload for the command's type. Once the window is closed,
      // the remaining commands are passed over.
      if (!closed) std::visit([&](const auto& step) { Perform(step); }, command);
    }
  }

  int FailedCallbacks() const { return engine.FailedCallbacks(); }

  /// Only a window shows the title, so only a window asks for it.
  void TranslateTitle(const Application& application) {
    if (!window || !application.translatedTitle) return;
    // An empty translation leaves the original title in place.
    if (std::string translated = application.translatedTitle(); !translated.empty()) {
      title = std::move(translated);
      display->SetTitle(title);
    }
  }

 private:
  void OpenWindow(const Options& options) {
    try {
      display.emplace(Display::Options{.title = title, .size = {options.width, options.height}});
    } catch (const DisplayError& error) {
      throw UsageError(fmt::format("{}; start it on a desktop, or use --headless --script FILE", error.what()));
    }
    window.emplace(*display);
    if (options.script.empty()) return;
    // A script's pixels are those of --size, whatever became of the window.
    Device::Get().screenWidth = options.width;
    Device::Get().screenHeight = options.height;
  }

  void Show() {
    display->Draw();
    display->Present();
  }

  void RunScriptedFrame() {
    // Game time moves by 1/30 s however long the frame really takes, so a wait of 90 frames is 3 s
    // of play.
    engine.RunFrame(scriptedFrameSeconds);
    if (!window) return;
    Show();
    closed = !window->PollWithoutInput();
  }

  static void PointAt(const Vector2& fromTopLeft) {
    // A script measures y down from the top, the input up from the bottom: on a screen 960 high,
    // 100 becomes 860.
    Input::Get().MovePointer({fromTopLeft.x, Device::Get().ScreenSize().y - fromTopLeft.y});
  }

  void Perform(const Script::Wait& wait) {
    // Tested before each frame, so closing the window cuts a long wait short.
    for (int i = 0; i < wait.frames && !closed; ++i) RunScriptedFrame();
  }

  void Perform(const Script::Press& press) {
    // No frame runs until the move below, so the game sees the press and its point together.
    Input::Get().SetPointerHeld(true);
    Perform(Script::Move{press.point});
  }

  void Perform(const Script::Move& move) {
    PointAt(move.point);
    RunScriptedFrame();
  }

  void Perform(const Script::Release&) {
    Input::Get().SetPointerHeld(false);
    RunScriptedFrame();
  }

  void Perform(const Script::TapKey& tap) {
    Input::Get().SetKeyHeld(tap.key, true);
    RunScriptedFrame();
    // Runs no frame of its own; the key is up from the next frame that runs.
    Input::Get().SetKeyHeld(tap.key, false);
  }

  void Perform(const Script::Type& type) {
    Input::Get().Type(type.text);
    RunScriptedFrame();
  }

  void Perform(const Script::Shot& shot) {
    // Without a window, the first shot makes a hidden display and later shots reuse it.
    if (!display) display.emplace(Display::Options{.title = title, .visible = false});
    // No frame runs here, so the picture shows the game as the last command left it.
    display->Draw();
    display->SavePng(shot.file);
  }

  std::string title;
  Engine engine;
  // Members are destroyed in reverse order: the window input goes before the display it was built
  // on, and both go before the engine.
  std::optional<Display> display;
  std::optional<WindowInput> window;
  bool closed = false;
};

int Run(const Options& options, const Application& application) {
  const bool scripted = !options.script.empty();
  // Read before the engine and the window are made, so an unreadable script ends the run early.
  const auto script = scripted ? ReadScript(options.script) : std::vector<Script::Command>();

  Program program(options, application);
  application.start();
  program.TranslateTitle(application);
  if (!Scene::Load(application.firstScene)) return exitUsage;

  if (!scripted) {
    program.PlayInWindow();
    return 0;
  }
  program.Play(script);
  // Failed callbacks show in the exit code of a scripted run; play in a window returns 0
  // regardless.
  return program.FailedCallbacks() > 0 ? exitFailedCallback : 0;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const Application& application) {
  try {
    const std::optional<Options> options = ParseOptions(argc, argv, application.title);
    // No options means that the help was printed, which counts as success.
    return options ? Run(*options, application) : 0;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return exitUsage;
  }
}

}  // namespace platform
