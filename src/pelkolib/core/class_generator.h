#pragma once

#include <string>
#include <string_view>

#include "pelkolib/namespaces.h"

namespace Pelko::PelkoLib::Editor {

/// Builds the text of a script class of string constants. Names and values go in as they are: nothing is escaped.
class ClassGenerator {
 public:
  ClassGenerator(std::string_view className, bool isStatic);

  /// Goes in front of everything so far.
  void Use(std::string_view libName);
  void UseEngineEngine() { Use("platform"); }

  void DefineConstString(std::string_view variableName, std::string_view variableValue);
  void WriteLine(std::string_view line = {});
  void OpenCurlyBrackets();
  void CloseCurlyBrackets();

  /// The finished text. `code` stays open.
  std::string CloseClass() const { return code + "\n}\n"; }

  std::string code;
  int intendNumber = 1;  ///< Tabs in front of the next line.
};

}  // namespace Pelko::PelkoLib::Editor
