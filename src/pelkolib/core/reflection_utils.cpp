/*
 * Looks up a type's methods and fields by name at run time, then calls, reads or writes them on an
 * instance. Two private finders do the searching and return null for an unknown name. The public
 * functions differ in what they make of that null: false, an empty value or an exception.
 */
#include "pelkolib/core/reflection_utils.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace PelkoLib::Utils::ReflectionUtils {

using namespace platform;

namespace {

const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name) {
  const MethodInfo* found = nullptr;
  for (const MethodInfo* method : type.Methods()) {
    if (method->name != name) continue;
    // The scan goes on after the first hit because a second one means that the name alone cannot
    // tell which method is wanted.
    if (found) throw std::invalid_argument(fmt::format("{} has several methods named {}", type.name, name));
    found = method;
  }
  return found;
}

const FieldInfo* FindField(const TypeInfo& type, std::string_view name) {
  // Fields are searched in a first pass and properties in a second, so a property listed earlier
  // still loses to a field of the same name.
  for (const bool isProperty : {false, true}) {
    for (const FieldInfo* field : type.Fields()) {
      if (field->name == name && field->isProperty == isProperty) return field;
    }
  }
  return nullptr;
}

}  // namespace

bool PelHasMethod(const TypeInfo& type, std::string_view functionName) { return FindMethod(type, functionName); }

std::any PelCall(const TypeInfo& type, Instance instance, std::string_view functionName,
                 std::span<const std::any> parameters) {
  const MethodInfo* method = FindMethod(type, functionName);
  if (!method) throw std::invalid_argument(fmt::format("{} has no method {}", type.name, functionName));
  return method->call(instance, parameters);
}

bool PelHas(const TypeInfo& type, std::string_view fieldOrPropertyName) { return FindField(type, fieldOrPropertyName); }

std::any PelGet(const TypeInfo& type, Instance instance, std::string_view fieldOrPropertyName) {
  const FieldInfo* field = FindField(type, fieldOrPropertyName);
  return field ? field->Get(instance) : std::any();
}

bool PelSet(const TypeInfo& type, Instance instance, std::string_view fieldOrPropertyName, const std::any& value) {
  const FieldInfo* field = FindField(type, fieldOrPropertyName);
  if (field) field->Set(instance, value);
  return field;
}

void CallOrLog(const TypeInfo& type, const MethodInfo& method, Instance instance, std::span<const std::any> objects) {
  try {
    method.call(instance, objects);
  } catch (...) {
    // The exception ends here, which lets PelCallWithAttribute go on to the next method.
    Log::Error("{}-{}", type.name, method.name);
  }
}

}  // namespace PelkoLib::Utils::ReflectionUtils
