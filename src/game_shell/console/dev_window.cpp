/*
 * Runs a text console that first asks for a password and then takes commands. The send button
 * leads either to TryPassword or, once login is true, to ExecuteCommand, which looks the first
 * word up in the list built by LoadCommands. Replies go through SendOutput, which adds to the text
 * on show. The login flag is read from the preferences on awaking and stored there after a correct
 * password, so later windows skip the question.
 */
#include "game_shell/console/dev_window.h"

#include <algorithm>
#include <cctype>

#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/text_parsing.h"
#include "platform/storage/md5.h"
#include "platform/storage/preferences.h"
#include "platform/types/type_builder.h"

namespace PelkoGame::DeveloperWindow {

using namespace platform;

namespace {

void OpenLevel(const DevWindow::Tokens& tokens) {
  // tokens[0] is the command's own name. A missing number and an unreadable one both end as
  // nullopt, and the exception is then logged by ExecuteCommand.
  const std::optional<int> levelNo = tokens.size() > 1 ? ParseInt(tokens[1]) : std::nullopt;
  if (!levelNo) throw std::invalid_argument("level needs a whole number that fits 32 bits");
  SceneManagement::CustomSceneManager::LoadLevelScene(*levelNo);
}

}  // namespace

void DevWindow::Describe(TypeBuilder<DevWindow>& type) {
  type.Field("sendButton", &DevWindow::sendButton)
      .Field("clearButton", &DevWindow::clearButton)
      .Field("closeButton", &DevWindow::closeButton)
      .Field("commandField", &DevWindow::commandField)
      .Field("outputText", &DevWindow::outputText);
}

// A device with nothing stored reads 0, and so counts as logged out.
bool DevWindow::LoggedIn() { return Preferences::GetInt("pelko_login", 0) == 1; }
void DevWindow::SetLoggedIn(bool value) { Preferences::SetInt("pelko_login", value ? 1 : 0); }

std::string DevWindow::CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  for (const unsigned char byte : input) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them gives one
    // '?' for each character: é is C3 A9, where C3 adds the '?' and A9 adds nothing.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  std::string digest;
  // Two digits with a leading zero keep the length at 32: a byte of 10 becomes 0A, not A.
  for (const std::uint8_t byte : Md5(ascii)) digest += fmt::format("{:02X}", byte);
  return digest;
}

void DevWindow::OnAwake() {
  login = LoggedIn();
  const Ref<DevWindow> self = *this;
  sendButton->AddClickListener([self] { self->OnSendButtonClicked(); });
  clearButton->AddClickListener([self] { self->OnClearButtonClicked(); });
  closeButton->AddClickListener([self] { Scene::Destroy(self->GetObject()); });
  commands = LoadCommands();
  outputText->SetText(login ? "Logged In" : "Enter password");
}

std::vector<DevWindow::Command> DevWindow::LoadCommands() {
  const Ref<DevWindow> self = *this;
  const auto reset = [self](const Tokens&) {
    self->SendOutput("reset data");
    PlayerData::Reset();
  };
  const auto data = [self](const Tokens&) { self->SendOutput(PlayerData::Dump()); };
  return {{"reset", "reset - resets the user data", reset},
          {"data", "data - shows player data", data},
          {"level", "level <levelNo> - opens spesified level", OpenLevel}};
}

void DevWindow::OnSendButtonClicked() {
  std::string line = commandField->Text();
  commandField->SetText("");
  // Only the first word is tried as the password, and before the lower-casing below, so its case
  // counts.
  if (!login) return TryPassword(Split(line, ' ').front());

  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ExecuteCommand(Split(line, ' '));
}

void DevWindow::TryPassword(const std::string& attempt) {
  // The comparison is exact, so the configured digest must be in upper case, as CalculateMD5Hash
  // writes it.
  login = CalculateMD5Hash(attempt) == password;
  OnClearButtonClicked();
  SendOutput(login ? "Welcome" : "Wrong Password");
  if (!login) return;
  SetLoggedIn(true);
  // SetLoggedIn does not save, hence this call. If saving fails, the failure is logged and this
  // window stays logged in.
  LoggingFailure("Saving the preferences", Preferences::Save);
}

void DevWindow::SendOutput(std::string_view output) {
  outputText->SetText(fmt::format("{}{}\n", outputText->Text(), output));
}

void DevWindow::Help() {
  SendOutput("--Help--");
  for (const Command& command : commands) SendOutput(command.usage);
}

void DevWindow::ExecuteCommand(const Tokens& tokens) {
  // An empty line and an unknown name both give end(), and so show the help. "Level 12" arrives as
  // "level" and "12", and reaches OpenLevel.
  const auto command = tokens.empty() ? commands.end() : std::ranges::find(commands, tokens.front(), &Command::name);
  if (command == commands.end()) return Help();
  LoggingFailure("The command", [&] { command->execute(tokens); });
}

}  // namespace PelkoGame::DeveloperWindow
