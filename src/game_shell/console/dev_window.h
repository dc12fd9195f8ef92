#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/constants/resources_path.h"
#include "game_shell/console/console_settings.h"
#include "pelkolib/core/engine_singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace PelkoGame::DeveloperWindow {

/// The developer console. It asks for the password once on each device.
class DevWindow final : public PelkoLib::Core::EngineSingleton<DevWindow> {
 public:
  using Tokens = std::vector<std::string>;

  struct Command {
    Command(std::string name, std::string usage, std::function<void(const Tokens&)> execution)
        : name(std::move(name)), execute(std::move(execution)), usage(std::move(usage)) {}

    std::string name;
    std::function<void(const Tokens&)> execute;
    std::string usage;
  };

  static inline const PelkoLib::Core::EngineSingletonAttribute singletonAttribute{
      PelkoLib::Core::EngineSingletonAttribute::Type::LoadedFromResources, true, std::string(ResourcesPath::DevWindow)};

  static void Describe(platform::TypeBuilder<DevWindow>& type);

  /// Setting it does not save the preferences.
  static bool LoggedIn();
  static void SetLoggedIn(bool value);

  /// In upper-case hexadecimal. A character outside ASCII counts as '?'.
  static std::string CalculateMD5Hash(std::string_view input);

  void OnSendButtonClicked();
  void OnClearButtonClicked() { outputText->SetText(""); }
  void SendOutput(std::string_view output);
  void Help();
  /// A command that fails is logged, and the console carries on.
  void ExecuteCommand(const Tokens& tokens);
  std::vector<Command> LoadCommands();

  static inline bool DevWindowActive = false;

  platform::Ref<platform::Button> sendButton;
  platform::Ref<platform::Button> clearButton;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::InputField> commandField;
  platform::Ref<platform::Label> outputText;
  std::string password{ConsoleSettings::PasswordDigest()};  ///< Its digest, that is.

 private:
  void OnAwake() override;
  void OnEnable() override { DevWindowActive = true; }
  void OnDisable() override { DevWindowActive = false; }
  void TryPassword(const std::string& attempt);

  bool login = false;
  std::vector<Command> commands;
};

}  // namespace PelkoGame::DeveloperWindow
