/*
 * Grows the text of a class line by line in `code`. The constructor opens the class body, and
 * CloseClass ends it in a copy.
 */
#include "pelkolib/core/class_generator.h"

#include <algorithm>

#include <fmt/core.h>

namespace Pelko::PelkoLib::Editor {

ClassGenerator::ClassGenerator(std::string_view className, bool isStatic)
    : code(fmt::format("public {}class {}\n{{\n", isStatic ? "static " : "", className)) {}

void ClassGenerator::Use(std::string_view libName) { code = fmt::format("using {};\n{}", libName, code); }

void ClassGenerator::DefineConstString(std::string_view variableName, std::string_view variableValue) {
  WriteLine(fmt::format("public const string {} = \"{}\";", variableName, variableValue));
}

void ClassGenerator::WriteLine(std::string_view line) {
  // A negative count would convert to a huge string length, so it is held at 0.
  code += fmt::format("{}{}\n", std::string(std::max(intendNumber, 0), '\t'), line);
}

void ClassGenerator::OpenCurlyBrackets() {
  WriteLine("{");
  ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
  // Lowered first, so that the bracket lines up with its opening partner.
  --intendNumber;
  WriteLine("}");
}

}  // namespace Pelko::PelkoLib::Editor
